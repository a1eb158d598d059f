#pragma once

namespace engine {
struct Shader;
}

namespace Pravix {

/// The texture of a batch, which the renderer hands to every shader.
inline constexpr std::string_view SHADER_PROPERTY_ATLAS_TEXTURE = "_AtlasTexture";
/// Makes the shaders encode their linear colour for the screen.
inline constexpr std::string_view KEYWORD_GAMMA_CORRECTION = "APPLY_GAMMA_CORRECTION";

inline constexpr std::string_view SHADER_BLIT_COLOR = "Pravix/Blit-Color";
inline constexpr std::string_view SHADER_BLIT_TEXTURE = "Pravix/Blit-Texture";

/// Any shader that the engine knows, the UI's own included; null when there is none of that name.
const engine::Shader* FindShader(std::string_view name);

}  // namespace Pravix
