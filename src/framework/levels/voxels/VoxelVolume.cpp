/*
 * Holds the merged terrain of a volume and shows it through one entity for each chunk layer with a
 * surface. Changed layers are marked dirty, listed once each in the order of marking. When a
 * generated mesh arrives, `Show` creates, refills or destroys the matching entity, which is
 * instantiated from a prefab made in the constructor. `Dispose` gives up the entities and the
 * bytes together.
 */
#include "framework/levels/voxels/VoxelVolume.h"

#include "engine/entities/MeshRendering.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/PhysicsComponents.h"
#include "framework/app/App.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/physics/NarrowphaseContacts.h"
#include "framework/levels/meshing/GeneratedChunkData.h"
#include "framework/levels/meshing/TerrainShader.h"
#include "framework/levels/voxels/VoxelFeatureData.h"

namespace Tolvex {
namespace {

// Counted in chunk layers, not bytes. The store can grow beyond it, at the cost of moving its
// bytes.
constexpr int INITIAL_LAYER_CAPACITY = 3000;

}  // namespace

// Members are initialised in the order of their declaration. `CreateChunkPrefab` runs before the
// voxel data exists, so it may use `m_entities` but not `Id()` or `Description()`.
VoxelVolume::VoxelVolume(engine::EntityManager& entities, const VoxelFeatureDescription& description)
    : m_entities(entities),
      m_chunkPrefab(CreateChunkPrefab()),
      m_voxelData(description),
      m_defaultMaterial(New<engine::Material>(TerrainShader())),
      m_entity(entities.Create("mc_" + description.id)) {
    InitVoxelData(INITIAL_LAYER_CAPACITY);
}

std::vector<engine::Entity> VoxelVolume::GetFeatureDataEntities() const {
    return m_entities.Query<VoxelFeatureDataId, engine::LocalToWorld>()
        .Without<DestroyTag, DisabledTag>()
        .Where(VoxelVolumeId{Id()})
        .Entities();
}

void VoxelVolume::MarkLayerDirty(LayerKey key, bool cleanLayers) {
    // The set decides whether the layer is new, and the vector keeps the order. Returning here
    // also protects bytes written since the first mark: a second call with `cleanLayers` does not
    // wipe them.
    if (!m_dirtyLookup.insert(key).second) return;
    m_dirtyLayers.push_back(key);
    if (!cleanLayers) return;
    // A layer without a slot has no bytes to empty, but it stays listed.
    if (const auto slot = m_voxelData.GetLayer(key, key.w)) std::ranges::fill(m_voxelData.Slot(*slot), uint8_t(0));
}

void VoxelVolume::ClearDirty() {
    m_dirtyLayers.clear();
    m_dirtyLookup.clear();
}

void VoxelVolume::Show(const GeneratedChunkData& generated) {
    if (!generated.HasSurface()) return DestroyEntityAndMesh(generated.m_coordinate, generated.m_layer);

    const auto [entity, mesh] = GetEntityAndMesh(generated.m_coordinate, generated.m_layer);
    generated.CopyTo(mesh);
    if (generated.m_collider) {
        m_entities.Add(entity, engine::PhysicsCollider{generated.m_collider, entity});
        m_entities.Add<engine::PhysicsWorldIndex>(entity);
    } else {
        // The entity is reused between meshes, so a collider from an earlier one has to go when
        // the new one brings none.
        m_entities.Remove<engine::PhysicsCollider>(entity);
        m_entities.Remove<engine::PhysicsWorldIndex>(entity);
    }
}

std::pair<engine::Entity, engine::Mesh&> VoxelVolume::GetEntityAndMesh(int3 chunkCoordinate, int layer) {
    // A missing key gets an empty handle, which fails the check below just like an entity
    // destroyed elsewhere. Since this is a reference into the map, assigning to it also records
    // the new entity.
    engine::Entity& entity = m_chunkGraphicsEntities[{chunkCoordinate, layer}];
    if (!m_entities.Exists(entity)) entity = CreateChunkEntity(chunkCoordinate, layer);

    engine::Mesh& mesh = *m_entities.Get<engine::MeshRendering>(entity).mesh;
    mesh.Clear();
    return {entity, mesh};
}

void VoxelVolume::DestroyEntityAndMesh(int3 chunkCoordinate, int layer) {
    // Extracting takes the entry out of the map and yields its entity in one lookup; a layer that
    // is not shown is left at that.
    if (const auto shown = m_chunkGraphicsEntities.extract({chunkCoordinate, layer}))
        m_entities.Destroy(shown.mapped());
}

void VoxelVolume::DestroyEntities() {
    // The map is emptied before the first entity is destroyed, so it never lists one that is
    // already gone.
    for (const auto& [key, entity] : std::exchange(m_chunkGraphicsEntities, {})) m_entities.Destroy(entity);
}

void VoxelVolume::Dispose() {
    DestroyEntities();
    ClearDirty();
    m_voxelData.Clear();
    m_entities.Destroy(std::exchange(m_chunkPrefab, {}));
    // Clearing this handle is what makes `IsDestroyed` answer true.
    m_entities.Destroy(std::exchange(m_entity, {}));
}

engine::Entity VoxelVolume::CreateChunkPrefab() {
    const engine::Entity prefab =
        m_entities.CreateWith(engine::Template(), NarrowphaseContactsTag(), VoxelLayerIdComponent(),
                              VoxelChunkComponent(), engine::LocalToWorld());
    m_entities.SetName(prefab, "mc_chunk_prefab");
    return prefab;
}

// The components added here replace the blank ones from the prefab. Each entity gets a mesh of its
// own, because `GetEntityAndMesh` clears and refills it in place.
engine::Entity VoxelVolume::CreateChunkEntity(int3 chunk, int layer) {
    const engine::Entity entity = m_entities.Instantiate(m_chunkPrefab);
    m_entities.SetName(entity, fmt::format("mc_{}_{}_{}_{}_{}", Id(), chunk.x, chunk.y, chunk.z, layer));
    m_entities.Add(entity, VoxelLayerIdComponent{static_cast<uint32_t>(layer)});
    m_entities.Add(entity, VoxelChunkComponent{chunk});
    m_entities.Add(entity, engine::LocalToWorld{engine::TRS(Description().ChunkCenter(chunk), {})});
    // Culled by the mesh's own bounds, since it reaches a little beyond its chunk.
    m_entities.Add(entity, engine::MeshRendering{.mesh = New<engine::Mesh>(), .materials = {MaterialOf(layer)}});
    return entity;
}

// The default also steps in when the manager has no material for the id. Throws for a layer that
// the grid lacks.
Ptr<engine::Material> VoxelVolume::MaterialOf(int layer) const {
    const BatchMaterialID id = Description().GetLayerDescription(layer).m_batchMaterialID;
    const Ptr<engine::Material> chosen =
        id == BatchMaterialID::NONE ? nullptr : App::MaterialMeshManager().GetMaterial(id);
    return chosen ? chosen : m_defaultMaterial;
}

}  // namespace Tolvex
