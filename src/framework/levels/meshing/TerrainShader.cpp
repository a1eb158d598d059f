/*
 * Assembles the terrain's surface shader from two pieces of GLSL and a table of default colours,
 * and registers it on first use. For each pixel the body picks the material with the greatest
 * weight, chooses the two axes its pattern runs along, and multiplies its colour by the tiling and
 * the mottling. The uniform names, the colours and the weights in the body all follow the order of
 * the enum and must change together.
 */
#include "framework/levels/meshing/TerrainShader.h"

namespace Tolvex {
namespace {

// Hash depends on the cell alone, so a pattern stays put from frame to frame. Consider takes only
// a greater weight, so a tie goes to the earlier material. Tiling measures the distance to the
// nearest joint in world units: for tiles of 0.7 by 0.3 with a shift of 0.5, the point (1.0, 0.4)
// is in row 1, its tile.x becomes 1.43 + 0.5 = 1.93, and it lies 0.05 and 0.1 from the joints.
// Tiling also divides by the pixel size, which must therefore be above zero.
constexpr std::string_view DECLARATIONS = R"(
uniform vec4 _Sand, _Wood, _Concrete, _Asphalt, _Brick, _Metal, _Grass, _Roofing, _Soil;

struct Look {
    float weight;
    vec4 color;
    vec4 tiles;  // their length and breadth, the shift of every other row, and how much they differ
    vec2 marks;  // how dark the joints are, and how strong the mottling
};

void Consider(inout Look best, Look look) {
    if (look.weight > best.weight) best = look;
}

float Hash(vec2 cell) {
    vec2 mixed = fract(cell * vec2(0.3183099, 0.3678794) + vec2(0.71, 0.113)) * 41.0;
    return fract(mixed.x * mixed.y * (mixed.x + mixed.y) * 0.0137);
}

float Noise(vec2 at) {
    vec2 cell = floor(at);
    vec2 t = smoothstep(0.0, 1.0, at - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

// Both patterns fade where a pixel covers too much of them, so that distant ground does not shimmer.
float Tiling(Look look, vec2 at, vec2 pixel) {
    vec2 size = look.tiles.xy;
    vec2 tile = at / size;
    tile.x += look.tiles.z * floor(tile.y);
    vec2 toJoint = (0.5 - abs(fract(tile) - 0.5)) * size;
    vec2 clarity = 1.0 - smoothstep(0.2, 0.6, pixel / size);
    vec2 joint = (1.0 - smoothstep(vec2(0.012), 0.02 + pixel, toJoint)) * clarity * min(0.05 / pixel, 1.0);
    float shade = (Hash(floor(tile)) - 0.5) * look.tiles.w * min(clarity.x, clarity.y);
    return 1.0 + shade - max(joint.x, joint.y) * look.marks.x;
}

float Mottling(Look look, vec2 at, vec2 pixel) {
    float blur = max(pixel.x, pixel.y);
    float noise = Noise(at * vec2(0.55, 0.9));
    float patches = smoothstep(-0.01 - blur * 0.4, 0.01 + blur * 0.4, noise - 0.55) - 0.4;
    vec2 grain = at * 2.5;
    float chance = Hash(floor(grain));
    float fleck = 1.0 - smoothstep(0.07, 0.1 + blur * 2.5, distance(fract(grain), 0.2 + 0.6 * fract(chance * vec2(7, 31))));
    return 1.0 + look.marks.y * (patches + fleck * (chance - 0.6) * 4.0 * (1.0 - smoothstep(0.05, 0.2, blur)));
}
)";

// Sand comes first without a comparison, so there is a look even when the weights are all zero. A
// tile size of 900 leaves practically no joints along that axis, and the negative mark of brick
// makes its joints lighter instead of darker. Grass turns fully to soil where normal.y falls to
// 0.3. The 1e-4 keeps the pixel size above zero on a face where a coordinate does not change.
constexpr std::string_view BODY = R"(
    vec3 normal = Normal();
    vec3 facing = abs(normal);
    vec4 turf = mix(_Soil, _Grass, smoothstep(0.3, 0.4, normal.y));

    Look look = Look(v_color.x, _Sand, vec4(900.0, 0.8, 0.0, 0.05), vec2(0.0, 0.05));
    Consider(look, Look(v_color.y, _Wood, vec4(0.42, 3.4, 0.0, 0.16), vec2(0.35, 0.0)));
    Consider(look, Look(v_color.z, _Concrete, vec4(2.5, 2.5, 0.0, 0.07), vec2(0.25, 0.02)));
    Consider(look, Look(v_color.w, _Asphalt, vec4(7.0, 900.0, 0.0, 0.08), vec2(0.15, 0.08)));
    Consider(look, Look(v_uv1.x, _Brick, vec4(0.7, 0.3, 0.5, 0.2), vec2(-0.3, 0.0)));
    Consider(look, Look(v_uv1.y, _Metal, vec4(1.25, 2.5, 0.0, 0.1), vec2(0.35, 0.0)));
    Consider(look, Look(v_uv1.z, turf, vec4(2.0, 900.0, 0.0, 0.05), vec2(0.0, 0.08)));
    Consider(look, Look(v_uv1.w, _Roofing, vec4(0.9, 0.6, 0.5, 0.14), vec2(0.3, 0.0)));

    // On a face along the track, planks lie across it and courses of brick lie level.
    vec3 pixel = fwidth(v_position) + 1e-4;
    ivec2 axes = facing.z > 0.7 ? ivec2(0, 1) : facing.y > 0.45 ? ivec2(0, 2) : look.tiles.x < look.tiles.y ? ivec2(1, 2) : ivec2(2, 1);
    vec2 at = vec2(v_position[axes.x], v_position[axes.y]) + 0.139;
    vec2 blur = vec2(pixel[axes.x], pixel[axes.y]);
    // Asphalt is laid in strips across the road, whose joints show on the road alone: on a side they would stand as
    // dark lines up the wall, like seams.
    if (axes.y != 2 && look.tiles.y > 100.0) look.marks.x = 0.0;

    // Sides are darker, so that the ground to ride on stands out.
    float shade = Tiling(look, at, blur) * Mottling(look, at, blur) * (1.0 - 0.12 * facing.z);
    return vec4(look.color.rgb * _BaseColor.rgb * shade, 1.0);
)";

/// By material, in the order of `TerrainMaterial`.
constexpr std::array<std::string_view, 8> MATERIAL_UNIFORMS{"_Sand",  "_Wood",  "_Concrete", "_Asphalt",
                                                            "_Brick", "_Metal", "_Grass",    "_Roofing"};
// Both the shader's defaults and TerrainMaterialColor read this table, so a picture and the drawn
// terrain agree.
constexpr std::array<float3, 8> MATERIAL_COLORS{{{0.90f, 0.70f, 0.44f},
                                                 {0.80f, 0.55f, 0.31f},
                                                 {0.76f, 0.75f, 0.73f},
                                                 {0.31f, 0.32f, 0.37f},
                                                 {0.74f, 0.35f, 0.27f},
                                                 {0.45f, 0.60f, 0.70f},
                                                 {0.43f, 0.70f, 0.28f},
                                                 {0.42f, 0.39f, 0.52f}}};

engine::Shader MakeShader() {
    engine::Shader shader = engine::Shader::Surface(TERRAIN_SHADER, BODY, DECLARATIONS);
    for (size_t i = 0; i < MATERIAL_COLORS.size(); ++i) {
        shader.values.push_back({std::string(MATERIAL_UNIFORMS[i]), float4(MATERIAL_COLORS[i], 1)});
    }
    // Soil is no material of its own, so it has no place in the table and is added by itself.
    shader.values.push_back({"_Soil", {0.58f, 0.41f, 0.28f, 1}});
    return shader;
}

}  // namespace

float3 TerrainMaterialColor(TerrainMaterial material) {
    // A value outside the enum's eight throws std::out_of_range.
    return MATERIAL_COLORS.at(static_cast<size_t>(material));
}

const engine::Shader& TerrainShader() {
    // A local static is initialized once, even when several threads call at the same time, so the
    // shader is not registered twice.
    static const engine::Shader& registered = engine::Shader::Register(MakeShader());
    return registered;
}

}  // namespace Tolvex
