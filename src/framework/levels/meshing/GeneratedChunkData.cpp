/*
 * Turns stored voxel layers into meshes with colliders, one job for each key that has both a slot
 * and a layer description. GenerateChunks first collects the jobs, then sizes the result and runs
 * them in parallel. Within a job the order is fixed: contouring, splitting at creases, normals,
 * then the collider, each step working on the mesh that the one before it left.
 */
#include "framework/levels/meshing/GeneratedChunkData.h"

#include "engine/graphics/Mesh.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "framework/levels/meshing/DualContouringJob.h"
#include "framework/levels/meshing/MeshOptimizationJob.h"
#include "framework/levels/meshing/MeshUtils.h"

namespace Tolvex {
namespace {

GeneratedChunkData GenerateChunk(const VoxelFeatureDescription& grid, LayerKey key, ByteSpan voxels) {
    const LayerDescription& layer = grid.GetLayerDescription(key.w);
    const float3 offset = -grid.ChunkCenter(key);

    ChunkMesh mesh = DualContouringJob{.m_densities = voxels,
                                       .m_offset = offset,
                                       .m_chunkResolution = grid.chunkResolution,
                                       .m_chunkCoordinate = key,
                                       .m_chunkSize = grid.chunkSize,
                                       .m_pointSpacing = grid.pointSpacing,
                                       .m_hardEdgeMaterials = layer.m_hardEdgeMaterials}
                         .Execute();
    MeshOptimizationJob{offset}.Execute(mesh);
    // The split has to come first: the two sides of a crease then have separate vertices, and so
    // normals of their own. This also replaces the normals that the split gave to its copies.
    mesh.m_normals = engine::CalculateNormals(mesh.m_vertices, mesh.m_triangles);

    const GenerateColliderJob colliderJob{layer.m_colliderType, layer.m_collisionFilter, layer.m_physicsMaterial};
    engine::ColliderPtr collider = colliderJob.Execute(mesh);
    return {std::move(mesh), std::move(collider), key, static_cast<uint8_t>(key.w)};
}

}  // namespace

engine::ColliderPtr GenerateColliderJob::Execute(const ChunkMesh& mesh) const {
    if (m_colliderType == VoxelMeshColliderType::None) return nullptr;

    std::vector<int3> triangles = engine::IndexTriples(mesh.m_triangles);
    if (m_colliderType == VoxelMeshColliderType::Stripped) {
        std::erase_if(triangles, [&](int3 triangle) {
            const auto [near, far] = std::minmax(
                {mesh.m_vertices[triangle.x].z, mesh.m_vertices[triangle.y].z, mesh.m_vertices[triangle.z].z});
            // Keeps the triangles that reach strictly to both sides of z = 0. Depths of -0.5, 0.5
            // and 0.5 stay, while 0, 1 and 1 go, since they only touch the plane.
            return near >= 0 || far <= 0;
        });
    }
    if (triangles.empty()) return nullptr;
    // The taken triangles share the mesh's vertices: the same surface as a copy of three corners for each, in less
    // room.
    return std::make_shared<engine::MeshCollider>(mesh.m_vertices, triangles, m_collisionFilter, m_physicsMaterial);
}

std::vector<GeneratedChunkData> GenerateChunks(const VoxelVolumeData& volume, std::span<const LayerKey> keys) {
    const VoxelFeatureDescription& grid = volume.Description();
    std::vector<GeneratedChunkData> generated;
    std::vector<Action> jobs;
    for (const LayerKey& key : keys) {
        const std::optional<VoxelLayerInfo> slot = volume.GetLayer(key, key.w);
        if (!slot || !grid.HasLayer(key.w)) continue;
        // The index counts jobs and not keys, so skipped keys leave no gaps in the result and no
        // two jobs write to the same element.
        jobs.push_back([&, key, index = jobs.size(), voxels = volume.Slot(*slot)] {
            generated[index] = GenerateChunk(grid, key, voxels);
        });
    }
    // The jobs assign to existing elements, so the vector must have its final size before the
    // first of them runs.
    generated.resize(jobs.size());
    DotsUtils::CombineDependencies(std::move(jobs))();
    return generated;
}

}  // namespace Tolvex
