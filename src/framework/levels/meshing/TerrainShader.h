#pragma once

#include "engine/graphics/Shader.h"

namespace Tolvex {

/// What the eight materials of a voxel look like.
enum class TerrainMaterial : uint8_t { SAND, WOOD, CONCRETE, ASPHALT, BRICK, METAL, GRASS, ROOFING };

/// The colour in which the shader draws a material, unless a material file sets another: what a picture of the terrain
/// paints it with, too.
float3 TerrainMaterialColor(TerrainMaterial material);

/// The name by which a material file asks for the shader.
inline constexpr std::string_view TERRAIN_SHADER = "Terrain";

/// Draws a chunk's mesh in the material of the greatest weight: a colour with joints and mottling, which go by the
/// place in the world and so run on across chunks. A material may set the colours "_Sand", "_Wood", "_Concrete",
/// "_Asphalt",
/// "_Brick", "_Metal", "_Grass", "_Roofing" and, for the sides of grass, "_Soil". The first call registers it.
const engine::Shader& TerrainShader();

}  // namespace Tolvex
