/*
 * Assembles the UI's shaders from text and registers them with the engine the first time one is
 * looked up. Most share one vertex stage and one fragment library, and differ in a single colour
 * expression, their blend mode and their textures. The two blit shaders are built as engine
 * effects instead. `FindShader` is the way in, and it registers the whole set before it searches.
 */
#include "ui/core/engine/UIShaders.h"

#include "engine/graphics/Shader.h"

namespace Pravix {
namespace {

using engine::BlendMode;
using engine::Shader;

// Only the position is transformed. The second texture coordinate carries the glyph distances and
// the fourth the outline colour, so the mesh has to fill them in that way.
constexpr std::string_view VERTEX = R"(
out vec2 v_uv;
out vec4 v_color;
out vec4 v_field;
out vec4 v_outlineColor;

void main() {
    v_uv = a_uv0;
    v_color = a_color;
    v_field = a_uv1;
    v_outlineColor = a_uv3;
    gl_Position = u_matrix * a_position;
}
)";

constexpr std::string_view FRAGMENT_LIBRARY = R"(
in vec2 v_uv;
in vec4 v_color;
in vec4 v_field;  // whether this is a glyph; then the distances of its edge, of its softness and of its fill
in vec4 v_outlineColor;
uniform sampler2D _AtlasTexture;
uniform sampler2D _Texture;
uniform vec4 _Frame;

vec4 Image() {
    return texture(_AtlasTexture, v_uv) * v_color;
}

vec4 Premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

vec4 ImageOrGlyph() {
    vec4 texel = texture(_AtlasTexture, v_uv);
    vec2 beyond = clamp((texel.a - v_field.yw) / max(v_field.z, 0.0001), 0.0, 1.0);
    // Mixed by their alphas, so that a clear outline or fill does not tint the other.
    float fill = v_field.w > v_field.y + 0.0001 ? beyond.y : beyond.x;
    vec4 glyph = Premultiplied(v_color) * fill + Premultiplied(v_outlineColor) * (beyond.x - fill);
    return v_field.x > 0.5 ? vec4(glyph.rgb / max(glyph.a, 0.0001), glyph.a) : texel * v_color;
}

vec4 Pattern() {
    vec2 wrapped = _Frame.xy + fract((v_uv - _Frame.xy) / max(_Frame.zw, 0.000001)) * _Frame.zw;
    return textureLod(_AtlasTexture, wrapped, 0.0) * v_color;
}

vec4 Gray(vec4 color) {
    return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}

vec4 ForScreen(vec4 color) {
#ifdef APPLY_GAMMA_CORRECTION
    color.rgb = pow(color.rgb, vec3(1.0 / 2.2));
#endif
    return color;
}
)";

Shader UIShader(std::string name, std::string_view color, BlendMode blend = BlendMode::ALPHA) {
    // Multiply and screen blending ignore source alpha unless the colour is already scaled by it.
    // Scaling comes after the gamma step, which has to see the plain colour.
    const bool premultiplied = blend == BlendMode::MULTIPLY || blend == BlendMode::SCREEN;
    // The library is passed as an argument, so its braces stay single; only those in the format
    // string are doubled. For `Image()` the body becomes `o_color = (ForScreen(Image()));`, where
    // the bare parentheses are harmless.
    return {.name = std::move(name),
            .vertex = std::string(VERTEX),
            .fragment = fmt::format("{}void main() {{ o_color = {}(ForScreen({})); }}", FRAGMENT_LIBRARY,
                                    premultiplied ? "Premultiplied" : "", color),
            .textures = {std::string(SHADER_PROPERTY_ATLAS_TEXTURE)},
            .blend = blend};
}

Shader RawImageShader(std::string name, std::string_view color) {
    Shader shader = UIShader(std::move(name), color);
    // Replaces the atlas in the list, as these shaders sample `_Texture` instead.
    shader.textures = {"_Texture"};
    return shader;
}

void RegisterShaders() {
    Shader::Register(UIShader("Pravix/UI", "Image()"));
    Shader::Register(UIShader("Pravix/UI-SDF", "ImageOrGlyph()"));
    Shader::Register(UIShader("Pravix/UI-GrayScale-SDF", "Gray(ImageOrGlyph())"));
    Shader::Register(UIShader("Pravix/UI-Additive", "Image()", BlendMode::ADDITIVE));
    Shader::Register(UIShader("Pravix/UI-Multiply", "Image()", BlendMode::MULTIPLY));
    Shader::Register(UIShader("Pravix/UI-Screen", "Image()", BlendMode::SCREEN));
    Shader::Register(RawImageShader("Pravix/UI-Texture", "texture(_Texture, v_uv) * v_color"));
    Shader::Register(RawImageShader("Pravix/UI-TextureRGB", "vec4(texture(_Texture, v_uv).rgb, 1.0) * v_color"));

    Shader pattern = UIShader("Pravix/UI-Pattern", "Pattern()");
    // By default the frame is the whole texture, so the pattern repeats at each whole coordinate.
    pattern.values = {{"_Frame", {0, 0, 1, 1}}};
    Shader::Register(pattern);

    // These two replace what is in the target, alpha included.
    Shader::Register(
        Shader::Effect(SHADER_BLIT_TEXTURE, "void main() { o_color = texture(_MainTex, v_uv) * v_color; }"));
    Shader color = Shader::Effect(SHADER_BLIT_COLOR, "uniform vec4 _BaseColor;\nvoid main() { o_color = _BaseColor; }");
    color.values = {{std::string(engine::BASE_COLOR), engine::float4(1)}};
    Shader::Register(color);
}

}  // namespace

const Shader* FindShader(std::string_view name) {
    // This shader is registered last, so finding it means that the whole set is there. Anything
    // added to `RegisterShaders` belongs before it.
    if (!Shader::Find(SHADER_BLIT_COLOR)) RegisterShaders();
    return Shader::Find(name);
}

}  // namespace Pravix
