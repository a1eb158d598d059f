#pragma once

#include "engine/physics/colliders/Collider.h"
#include "framework/levels/meshing/ChunkMesh.h"
#include "framework/levels/voxels/VoxelVolumeData.h"

namespace Tolvex {

/// The surface of one chunk layer, around the chunk's centre.
struct GeneratedChunkData : ChunkMesh {
    /// Null when no triangle collides.
    engine::ColliderPtr m_collider;
    int3 m_coordinate;
    uint8_t m_layer = 0;
};

/// Makes the collider of a chunk layer's mesh.
struct GenerateColliderJob {
    /// Null when it takes no triangle.
    engine::ColliderPtr Execute(const ChunkMesh& mesh) const;

    VoxelMeshColliderType m_colliderType = VoxelMeshColliderType::None;
    engine::CollisionFilter m_collisionFilter = {};
    engine::PhysicsMaterial m_physicsMaterial = {};
};

/// Meshes, sharpens and gives colliders to those of the chunk layers that have a slot, in parallel. Needs no engine.
std::vector<GeneratedChunkData> GenerateChunks(const VoxelVolumeData& volume, std::span<const LayerKey> keys);

}  // namespace Tolvex
