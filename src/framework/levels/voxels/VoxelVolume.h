#pragma once

#include "engine/entities/EntityManager.h"
#include "framework/levels/voxels/VoxelVolumeData.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace Tolvex {

struct GeneratedChunkData;

// On the entity that shows one layer of one chunk.

struct VoxelChunkComponent {
    int3 m_coordinate;
};

struct VoxelLayerIdComponent {
    uint32_t m_layerId = 0;

    bool operator==(const VoxelLayerIdComponent&) const = default;
};

/// Lets an entity name a volume by number.
struct VoxelVolumeIdComponent {
    uint32_t m_volumeId = 0;

    bool operator==(const VoxelVolumeIdComponent&) const = default;
};

/// The merged terrain of the placed levels: its bytes, which of them need meshing, and an entity for each chunk layer
/// that has a surface. The voxel volume system makes and disposes it.
class VoxelVolume : public Object {
public:
    VoxelVolume(engine::EntityManager& entities, const VoxelFeatureDescription& description);

    const std::string& Id() const { return Description().id; }
    const VoxelFeatureDescription& Description() const { return m_voxelData.Description(); }
    VoxelVolumeData& VoxelData() { return m_voxelData; }
    void InitVoxelData(int layerCapacity) { m_voxelData.InitArrays(layerCapacity); }
    engine::Entity Entity() const { return m_entity; }
    /// The terrain handles of the levels that are merged into it.
    std::vector<engine::Entity> GetFeatureDataEntities() const;

    /// In the order of their marking.
    const std::vector<LayerKey>& DirtyLayers() const { return m_dirtyLayers; }
    bool IsDirty() const { return !m_dirtyLayers.empty(); }
    bool IsLayerDirty(LayerKey key) const { return m_dirtyLookup.contains(key); }
    /// Lists a chunk layer and, when asked, empties it. Nothing happens to one that is listed already.
    void MarkLayerDirty(LayerKey key, bool cleanLayers);
    void ClearDirty();

    /// Gives a chunk layer its new mesh and collider, or removes its entity when it has no surface any more.
    void Show(const GeneratedChunkData& generated);
    const LayerMap<engine::Entity>& ChunkEntities() const { return m_chunkGraphicsEntities; }
    /// The entity of a chunk layer, made when there is none, and its mesh, emptied.
    std::pair<engine::Entity, engine::Mesh&> GetEntityAndMesh(int3 chunkCoordinate, int layer);
    void DestroyEntityAndMesh(int3 chunkCoordinate, int layer);
    void DestroyEntities();

    void Dispose();
    bool IsDestroyed() const override { return !m_entity; }

private:
    engine::Entity CreateChunkPrefab();
    engine::Entity CreateChunkEntity(int3 chunkCoordinate, int layer);
    Ptr<engine::Material> MaterialOf(int layer) const;

    engine::EntityManager& m_entities;
    LayerMap<engine::Entity> m_chunkGraphicsEntities;
    std::vector<LayerKey> m_dirtyLayers;
    LayerSet m_dirtyLookup;
    engine::Entity m_chunkPrefab;
    VoxelVolumeData m_voxelData;
    Ptr<engine::Material> m_defaultMaterial;
    engine::Entity m_entity;
};

}  // namespace Tolvex
