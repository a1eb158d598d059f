#pragma once

namespace engine {

/// How a fragment is combined with what is there. Fragments have straight alpha, except where noted.
enum class BlendMode {
    OPAQUE,
    ALPHA,
    ADDITIVE,
    /// These two take a fragment whose colour is multiplied by its alpha.
    MULTIPLY,
    SCREEN,
};

/// The names of the engine's own shaders. Those for the scene show vertex colour × `BASE_COLOR` × `MAIN_TEXTURE`.
namespace shaders {
inline constexpr std::string_view LIT = "Lit";
inline constexpr std::string_view LIT_TRANSPARENT = "Lit/Transparent";
inline constexpr std::string_view UNLIT = "Unlit";
inline constexpr std::string_view UNLIT_TRANSPARENT = "Unlit/Transparent";
/// See-through as a whole: its own surfaces do not show through each other.
inline constexpr std::string_view TRANSPARENT_NO_OVERLAP = "Custom/TransparentNoOverlap";
// For blits.
inline constexpr std::string_view COPY = "Copy";
inline constexpr std::string_view GRAYSCALE = "Grayscale";
/// Spreads each pixel by about "_BlurSize" pixels; repeated, it tends to a Gaussian.
inline constexpr std::string_view GAUSSIAN_BLUR = "GaussianBlur";
}  // namespace shaders

inline constexpr std::string_view BASE_COLOR = "_BaseColor";
inline constexpr std::string_view MAIN_TEXTURE = "_MainTex";

/// A GLSL ES 3 program with its render state, found by name. docs/engine.md tells what the sources may use.
struct Shader {
    static constexpr size_t MAX_TEXTURES = 4;

    /// A uniform of type float or vec4 that a material sets.
    struct Value {
        std::string name;
        float4 fallback;
    };

    std::string name;
    std::string vertex;
    std::string fragment;
    std::vector<Value> values;
    /// Its sampler2D uniforms. One that nothing is bound to is white.
    std::vector<std::string> textures;

    /// In a scene, anything but OPAQUE is drawn last, from far to near, without writing depth.
    BlendMode blend = BlendMode::OPAQUE;
    /// In a scene: whether faces whose corners run counter-clockwise on the screen are drawn too.
    bool twoSided = false;
    /// In a scene: lays down its depth first, so that only the nearest surface is blended.
    bool nearestSurfaceOnly = false;

    /// A scene shader from the body of `vec4 Surface()`, which gives the colour that the engine then lights and fogs.
    /// `declarations` come before it. It has `BASE_COLOR` and `MAIN_TEXTURE`; add any others to the result.
    static Shader Surface(std::string_view name, std::string_view body, std::string_view declarations = {});
    /// A shader for blits from its fragment source, which has `v_uv`, `_MainTex` and `o_color`.
    static Shader Effect(std::string_view name, std::string_view fragment);

    /// Keeps a shader for the life of the process. A name that is taken keeps its first shader, which is returned.
    static const Shader& Register(Shader shader);
    static const Shader* Find(std::string_view name);

    bool HasProperty(std::string_view property) const;
};

}  // namespace engine
