#pragma once

#include "engine/physics/colliders/CollisionFilter.h"
#include "engine/physics/colliders/PhysicsMaterial.h"
#include "framework/app/utilities/MaterialMeshManager.h"

namespace Tolvex {

/// Which triangles of a layer collide: none, all, or those that cross their chunk's middle depth plane.
enum class VoxelMeshColliderType { None, Full, Stripped };

/// How one layer of a grid is meshed, drawn and collided with.
struct LayerDescription {
    int m_layer = 0;
    /// The density at the surface, from 0 to 1, for meshers that ask. Dual contouring always takes one half.
    float m_surface = 0;
    VoxelMeshColliderType m_colliderType = VoxelMeshColliderType::None;
    engine::PhysicsMaterial m_physicsMaterial = {};
    engine::CollisionFilter m_collisionFilter = {};
    /// Without one, the layer is drawn in the terrain shader's own palette.
    BatchMaterialID m_batchMaterialID = BatchMaterialID::NONE;
    /// A bit for each material whose corners are kept square.
    uint8_t m_hardEdgeMaterials = 0;
};

/// The layout of a voxel grid. Chunk c is centred at c × `chunkSize`, and its last `chunkPointOverlap` planes of points
/// are the first ones of the next chunk. Copies share the layers' settings.
struct VoxelFeatureDescription {
    /// With this overlap, the meshes of neighbouring chunks meet.
    static constexpr int SEAMLESS_OVERLAP = 2;

    VoxelFeatureDescription(std::string id, int3 chunkSize, int3 chunkResolution, uint8_t layerCount, int chunkOverlap);

    /// Both throw `std::out_of_range` for a layer that the grid lacks.
    void SetLayerDescription(int layer, const LayerDescription& settings) const {
        layerDescriptions->at(layer) = settings;
    }
    const LayerDescription& GetLayerDescription(int layer) const { return layerDescriptions->at(layer); }
    bool HasLayer(int layer) const { return layer >= 0 && layer < layerCount; }

    float3 ChunkCenter(int3 chunk) const { return float3(chunk) * float3(chunkSize); }
    float3 PointPosition(int3 chunk, int3 point) const;

    // Points are also numbered across the whole grid, with 0 just below the middle of chunk 0.

    /// From a point of one chunk to the same point of the next.
    int3 ChunkStride() const { return chunkResolution - chunkPointOverlap; }
    int3 FirstPointOf(int3 chunk) const { return chunk * ChunkStride() - chunkResolution / 2 + 1; }

    std::string id;
    int3 chunkSize;
    int3 chunkResolution;
    float3 pointSpacing;
    int chunkPointCount;
    int chunkPointOverlap;
    uint8_t layerCount;
    std::shared_ptr<std::vector<LayerDescription>> layerDescriptions;
};

}  // namespace Tolvex
