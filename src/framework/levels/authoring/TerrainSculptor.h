#pragma once

#include "framework/levels/meshing/GeneratedChunkData.h"
#include "framework/levels/meshing/TerrainShader.h"
#include "framework/levels/voxels/VoxelFeatureData.h"

namespace Tolvex {

/// A solid, as the distance from its surface: negative inside. It need be true only within a cell of the surface.
struct TerrainShape {
    static TerrainShape Box(float3 min, float3 max);
    static TerrainShape Sphere(float3 center, float radius);
    /// A polygon in the xy plane, drawn out from one depth to another: the way to make ground and ramps. Its sides in
    /// depth are sharp.
    static TerrainShape Profile(std::vector<float2> outline, float nearZ, float farZ);

    engine::Aabb bounds;
    std::function<float(float3)> distance;
};

/// Makes a level's terrain from shapes. It needs no engine, so a content step may use one in each of its jobs.
class TerrainSculptor {
public:
    explicit TerrainSculptor(VoxelFeatureDescription grid) : m_terrain(std::move(grid)) {}

    /// Where it is as dense as what is there, its material wins.
    void Add(const TerrainShape& shape, TerrainMaterial material, uint8_t layer = 0);
    void Cut(const TerrainShape& shape, uint8_t layer = 0);
    /// A surface takes the material of the points just below it, so let the shape reach a cell or two deep.
    void Paint(const TerrainShape& shape, TerrainMaterial material, uint8_t layer = 0);

    const VoxelFeatureData& Terrain() const { return m_terrain; }

    /// The meshes and colliders that a volume would give the terrain at its origin.
    std::vector<GeneratedChunkData> Generate() const;

private:
    /// Replaces each voxel near the shape, given the shape's own density there.
    void Sculpt(const TerrainShape& shape, uint8_t layer,
                const std::function<uint8_t(uint8_t voxel, int density)>& change);

    VoxelFeatureData m_terrain;
};

}  // namespace Tolvex
