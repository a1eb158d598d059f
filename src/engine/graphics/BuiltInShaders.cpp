/*
 * Assembles GLSL source from shared text pieces and pairs it with the values, textures and blend
 * mode that each `Shader` needs. Surfaces share one vertex stage and a fragment frame around a
 * caller's `Surface()` body. Effects share a flat vertex stage, and the sky and outline share a
 * full-screen one. The pieces rely on names that other pieces declare, so their order in the
 * joined text matters. `#ifdef` switches select the variants of a piece.
 */
#include "engine/graphics/BuiltInShaders.h"

namespace engine {
namespace {

// Both stages of a surface include this same text, as a uniform block must match between them.
// Under std140 its two matrices and seven vectors pack without gaps into 2 * 64 + 7 * 16 = 240
// bytes, and the buffer behind it has to follow this order.
constexpr std::string_view SCENE_BLOCK = R"(
layout(std140) uniform Scene {
    mat4 u_viewProjection;
    mat4 u_shadowView;
    vec4 u_cameraPosition;
    vec4 u_toSun;
    vec4 u_sunColor;
    vec4 u_skyAmbient;
    vec4 u_groundAmbient;
    vec4 u_fogColor;
    vec4 u_fogAndShadow;  // where fog starts, its growth per unit, and the size of a shadow texel
};
)";

// The bone array takes 256 * 64 = 16384 bytes, the smallest uniform block limit that OpenGL
// guarantees, so it cannot grow portably. Bone weights must add up to 1, because the position is
// used without dividing by w. As for normals, an axis stretched by 2 multiplies by 2 after the
// division by 4, which leaves the needed factor of one half; the small floor avoids dividing by
// zero on a flattened axis. Without normals the shadow lookup is lifted towards the sun alone.
constexpr std::string_view SURFACE_VERTEX = R"(
#ifdef SKINNED
layout(std140) uniform Bones { mat4 u_bones[256]; };
#endif
out vec3 v_position;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out vec4 v_uv1;
out vec3 v_shadow;

void main() {
    mat4 model = u_matrix;
#ifdef SKINNED
    ivec4 bones = ivec4(a_boneIndices);
    model *= u_bones[bones.x] * a_boneWeights.x + u_bones[bones.y] * a_boneWeights.y +
             u_bones[bones.z] * a_boneWeights.z + u_bones[bones.w] * a_boneWeights.w;
#endif
    v_position = (model * a_position).xyz;
    v_color = a_color;
    v_uv = a_uv0;
    v_uv1 = a_uv1;
    v_normal = vec3(0.0);
#ifdef HAS_NORMALS
    // Dividing by the squared scale of each axis keeps normals upright on a stretched mesh.
    mat3 axes = mat3(model);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    v_normal = normalize(axes * (a_normal / max(squaredScale, 1e-12)));
#endif
    // Looked up a little off the surface, which so does not shadow itself.
    vec3 lifted = v_position + (v_normal + u_toSun.xyz) * u_fogAndShadow.z;
    v_shadow = (u_shadowView * vec4(lifted, 1.0)).xyz;
    gl_Position = u_viewProjection * vec4(v_position, 1.0);
}
)";

// A back face turns its normal round, so both sides of a thin mesh are lit correctly. A mesh
// without normals gets one from the screen derivatives of its position, constant across each
// triangle and so faceted.
constexpr std::string_view SURFACE_INPUTS = R"(
in vec3 v_position;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
in vec4 v_uv1;
in vec3 v_shadow;
uniform vec4 _BaseColor;
uniform sampler2D _MainTex;
uniform highp sampler2DShadow u_shadowMap;

vec3 Normal() {
#ifdef HAS_NORMALS
    return normalize(gl_FrontFacing ? v_normal : -v_normal);
#else
    return normalize(cross(dFdy(v_position), dFdx(v_position)));
#endif
}

vec4 BaseColor() {
#ifdef HAS_MAIN_TEXTURE
    return v_color * _BaseColor * texture(_MainTex, v_uv);
#else
    return v_color * _BaseColor;
#endif
}
)";

// Shadows fade out over the outer fifth of the map: at 0.9 of its reach `fade` is 0.5, so a shadow
// is at most half dark, and from 1.0 on all is sunlit, whatever the lookup gives. Ambient light
// blends from ground to sky as the normal turns upwards. Fog eases in: with a start of 100 and a
// growth of 0.01, a distance of 150 gives 0.5, then 0.5 * 1.5 = 0.75. `DEPTH_ONLY` never calls
// `Surface()`, so a `discard` in a body has no effect there.
constexpr std::string_view SURFACE_LIGHTING = R"(
float Sunlight() {
#ifdef SHADOWED
    float fade = smoothstep(0.8, 1.0, max(max(abs(v_shadow.x), abs(v_shadow.y)), abs(v_shadow.z)));
    return max(texture(u_shadowMap, v_shadow * 0.5 + 0.5), fade);
#else
    return 1.0;
#endif
}

void main() {
#ifdef DEPTH_ONLY
    o_color = vec4(0.0);
#else
    o_color = Surface();
#ifndef UNLIT
    vec3 normal = Normal();
    vec3 ambient = mix(u_groundAmbient.rgb, u_skyAmbient.rgb, normal.y * 0.5 + 0.5);
    o_color.rgb *= ambient + u_sunColor.rgb * max(dot(normal, u_toSun.xyz), 0.0) * Sunlight();
#endif
    float fog = clamp((distance(v_position, u_cameraPosition.xyz) - u_fogAndShadow.x) * u_fogAndShadow.y, 0.0, 1.0);
    o_color.rgb = mix(o_color.rgb, u_fogColor.rgb, fog * (2.0 - fog));
#ifndef SEE_THROUGH
    o_color.a = 1.0;
#endif
#endif
}
)";

// Needs no `Scene` block: `u_matrix` alone must take the position to clip space.
constexpr std::string_view FLAT_VERTEX = R"(
out vec2 v_uv;
out vec4 v_color;

void main() {
    v_uv = a_uv0;
    v_color = a_color;
    gl_Position = u_matrix * a_position;
}
)";

// Makes one triangle from the vertex index alone, with corners (-1, -1), (3, -1) and (-1, 3),
// which covers the whole viewport without a diagonal seam. With z equal to w it lies at depth 1,
// behind everything nearer.
constexpr std::string_view FULL_SCREEN_VERTEX = R"(
out vec3 v_direction;

void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
    v_direction = (u_matrix * gl_Position).xyz;
}
)";

// The cube keeps the horizon's colour in a narrow band: at height 0.5 its share is only 0.125. At
// height 0 the share is 1, which hides the switch between zenith and nadir.
constexpr std::string_view SKY_FRAGMENT = R"(
in vec3 v_direction;
uniform vec4 u_zenith;
uniform vec4 u_horizon;
uniform vec4 u_nadir;

void main() {
    float height = normalize(v_direction).y;
    float nearHorizon = 1.0 - abs(height);
    o_color = mix(height > 0.0 ? u_zenith : u_nadir, u_horizon, nearHorizon * nearHorizon * nearHorizon);
}
)";

// Across a flat face depth changes evenly from pixel to pixel, so its second difference is zero there. It is large on
// the near side of a silhouette, and small but not zero on a ridge.
constexpr std::string_view OUTLINE_FRAGMENT = R"(
uniform sampler2D u_depth;
uniform vec4 u_color;
uniform vec4 u_scaleAndWidth;
uniform vec4 u_fog;

float Bend(ivec2 pixel, ivec2 reach, float depth) {
    ivec2 before = pixel - reach;
    ivec2 after = pixel + reach;
    bool inside = all(greaterThanEqual(before, ivec2(0))) && all(lessThan(after, textureSize(u_depth, 0)));
    return inside ? texelFetch(u_depth, before, 0).r + texelFetch(u_depth, after, 0).r - 2.0 * depth : 0.0;
}

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    int width = int(u_scaleAndWidth.w);
    float depth = texelFetch(u_depth, pixel, 0).r;
    float bend = max(Bend(pixel, ivec2(width, 0), depth), Bend(pixel, ivec2(0, width), depth));
    float range = 1.0 / (u_scaleAndWidth.x + u_scaleAndWidth.y * depth);
    float edge = smoothstep(0.004, 0.03, bend * u_scaleAndWidth.z * range);
    float clarity = 1.0 - clamp((range - u_fog.x) * u_fog.y, 0.0, 1.0);
    o_color = vec4(u_color.rgb, u_color.a * edge * clarity * clarity * clarity);
}
)";

// The weights add up to 1, so white stays white, while pure green becomes 0.587. `_MainTex` and
// `v_uv` come from the lines that `Shader::Effect` puts in front.
constexpr std::string_view GRAYSCALE_FRAGMENT = R"(
void main() {
    vec4 color = texture(_MainTex, v_uv);
    o_color = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
)";

// Four filtered samples on a turned square: no two share a row or a column, so repeating it leaves no grid.
constexpr std::string_view BLUR_FRAGMENT = R"(
uniform float _BlurSize;

void main() {
    vec2 texel = _BlurSize / vec2(textureSize(_MainTex, 0));
    vec2 along = vec2(1.0, 0.35) * texel;
    vec2 across = vec2(-0.35, 1.0) * texel;
    o_color = 0.25 * (texture(_MainTex, v_uv + along) + texture(_MainTex, v_uv - along) +
                      texture(_MainTex, v_uv + across) + texture(_MainTex, v_uv - across));
}
)";

// `UNLIT` travels in the declarations, which precede the lighting code that tests it.
Shader PlainSurface(std::string_view name, bool lit, BlendMode blend) {
    Shader shader = Shader::Surface(name, "return BaseColor();", lit ? "" : "#define UNLIT");
    shader.blend = blend;
    return shader;
}

}  // namespace

// The body may call `Normal()` and `BaseColor()`, which stand before it, and the lighting's `main`
// calls the `Surface()` made here. The line break after the declarations ends a trailing
// `#define`. Doubled braces are `fmt`'s escape for single ones; braces inside the body need none,
// since it is an argument.
Shader Shader::Surface(std::string_view name, std::string_view body, std::string_view declarations) {
    return {.name = std::string(name),
            .vertex = fmt::format("{}{}", SCENE_BLOCK, SURFACE_VERTEX),
            .fragment = fmt::format("{}{}{}\nvec4 Surface() {{\n{}\n}}\n{}", SCENE_BLOCK, SURFACE_INPUTS, declarations,
                                    body, SURFACE_LIGHTING),
            .values = {{std::string(BASE_COLOR), float4(1)}},
            .textures = {std::string(MAIN_TEXTURE)}};
}

// The fragment must not declare the two inputs and the sampler again, and has to bring its own
// `main`.
Shader Shader::Effect(std::string_view name, std::string_view fragment) {
    return {.name = std::string(name),
            .vertex = std::string(FLAT_VERTEX),
            .fragment = fmt::format("in vec2 v_uv;\nin vec4 v_color;\nuniform sampler2D _MainTex;\n{}", fragment),
            .textures = {std::string(MAIN_TEXTURE)}};
}

std::vector<Shader> MakeBuiltInShaders() {
    Shader noOverlap = PlainSurface(shaders::TRANSPARENT_NO_OVERLAP, true, BlendMode::ALPHA);
    noOverlap.nearestSurfaceOnly = true;
    Shader blur = Shader::Effect(shaders::GAUSSIAN_BLUR, BLUR_FRAGMENT);
    // At 1 each sample lies about 1.06 texels from the centre, the length of (1, 0.35).
    blur.values = {{"_BlurSize", float4(1)}};

    return {PlainSurface(shaders::LIT, true, BlendMode::OPAQUE),
            PlainSurface(shaders::LIT_TRANSPARENT, true, BlendMode::ALPHA),
            PlainSurface(shaders::UNLIT, false, BlendMode::OPAQUE),
            PlainSurface(shaders::UNLIT_TRANSPARENT, false, BlendMode::ALPHA),
            noOverlap,
            Shader::Effect(shaders::COPY, "void main() { o_color = texture(_MainTex, v_uv); }"),
            Shader::Effect(shaders::GRAYSCALE, GRAYSCALE_FRAGMENT),
            blur};
}

// Built on the first call and kept until the program ends, so the reference stays valid.
const Shader& DebugShader() {
    static const Shader SHADER{.name = "Debug",
                               .vertex = std::string(FLAT_VERTEX),
                               .fragment = "in vec4 v_color;\nvoid main() { o_color = v_color; }",
                               .blend = BlendMode::ALPHA};
    return SHADER;
}

const Shader& SkyShader() {
    static const Shader SHADER{.name = "Sky",
                               .vertex = std::string(FULL_SCREEN_VERTEX),
                               .fragment = std::string(SKY_FRAGMENT),
                               .values = {{"u_zenith"}, {"u_horizon"}, {"u_nadir"}}};
    return SHADER;
}

// `u_scaleAndWidth` holds the two terms that turn depth into distance, then the edge's strength
// and its width in pixels. Lines fade faster than fog thickens: halfway through it only 0.125 of
// their opacity is left. The depth texture is read by pixel position, so it must match the
// target's pixels. A pixel whose neighbour would lie outside it gets no line in that direction.
const Shader& OutlineShader() {
    static const Shader SHADER{.name = "Outline",
                               .vertex = std::string(FULL_SCREEN_VERTEX),
                               .fragment = std::string(OUTLINE_FRAGMENT),
                               .values = {{"u_color"}, {"u_scaleAndWidth"}, {"u_fog"}},
                               .textures = {"u_depth"},
                               .blend = BlendMode::ALPHA};
    return SHADER;
}

}  // namespace engine
