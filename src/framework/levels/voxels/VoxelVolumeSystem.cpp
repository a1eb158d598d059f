/*
 * Keeps each volume's bytes and meshes in step with its features and with brush strokes. An update
 * turns the tags on feature handles into emptied, dirty chunk layers, merges back the features
 * that reach them, and meshes what changed. A stroke takes a shorter path: it writes into the
 * slots it overlaps and meshes them at once. Both paths share the volume's dirty list, which tells
 * merging what to refill and then meshing what to rebuild, so its contents change meaning within
 * an update and it is cleared at the end of both.
 */
#include "framework/levels/voxels/VoxelVolumeSystem.h"

#include "engine/Engine.h"
#include "engine/graphics/Graphics.h"
#include "framework/app/Log.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/BridgeSystems.h"
#include "framework/app/entities/Ecs.h"
#include "framework/levels/brushes/BrushJobs.h"
#include "framework/levels/meshing/GeneratedChunkData.h"
#include "framework/levels/meshing/TerrainShader.h"
#include "framework/levels/voxels/ArrayUtils.h"

namespace Tolvex {
namespace {

using engine::Entity;

constexpr float4 DIRTY_OUTLINE_COLOR{1, 0, 0, 1};

/// The terrain handles of a volume that a query selects. Their number is logged when there are any.
std::vector<Entity> TakeHandles(engine::EntityQuery query, const VoxelVolume& volume, std::string_view what) {
    if (query.IsEmpty()) return {};  // as it is in most frames, which then need no filter
    // The handles are copied into a vector, so callers may add and remove tags on them while they
    // loop.
    const std::vector<Entity> handles = query.Where(VoxelVolumeId{volume.Id()}).Entities();
    if (!handles.empty()) Log::Info(fmt::format("blocks {}: {}", what, handles.size()));
    return handles;
}

/// A level's chunk may reach into the volume's chunks around the one nearest to it. So whatever supplies an emptied
/// chunk is nearest to that chunk or to one of its neighbours.
void ExpandDirtyLayersWithOne(VoxelVolume& volume, const LayerSet& marked) {
    for (const LayerKey& key : marked) {
        ArrayUtils::ForEachPoint(int3(key) - 1, int3(key) + 1, [&](int3 chunk) {
            // The layer index is kept, since features fill a layer only from the same layer. These
            // neighbours are listed but not emptied: false keeps their bytes.
            volume.MarkLayerDirty({chunk, key.w}, false);
        });
    }
}

void OutlineDirtyLayers(const VoxelVolume& volume) {
    engine::DebugDraw& debug = engine::Engine::Current().Graphics().Debug();
    const float3 size = volume.Description().chunkSize;
    for (const LayerKey& key : volume.DirtyLayers()) {
        // Chunks are cubes, so one edge length serves all three axes: with size 10, chunk (2, 0,
        // -1) is drawn at (20, 0, -10). The layer index plays no part, so dirty layers of one
        // chunk share an outline.
        debug.WireRectangle(float3(key) * size.x, {}, size, DIRTY_OUTLINE_COLOR);
    }
}

/// Gives slots to the chunk layers that are overlapped, and lists them as dirty.
std::vector<SlotIntersections> CreateVolumeBytesAndLinkStartIndicesToCoordinates(
    VoxelVolume& volume, const LayerIntersections& intersections) {
    // False keeps the bytes of earlier strokes, to which this one is added.
    for (const auto& [key, overlaps] : intersections) volume.MarkLayerDirty(key, false);
    return LinkSlots(volume.VoxelData(), intersections);
}

void LogTime(std::string_view what, const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // Dividing the durations gives whole milliseconds, cut off: 1.9 ms is logged as 1.
    const auto elapsed = std::chrono::steady_clock::now() - start;
    Log::Info(fmt::format("{} time: {}", what, elapsed / std::chrono::milliseconds(1)));
}

}  // namespace

VoxelVolumeSystem& VoxelVolumeSystem::Current() {
    return Ecs::World().GetSystem<VoxelVolumeSystem>();
}

VoxelVolumeSystem& VoxelVolumeSystem::GetOrAdd(engine::World& world) {
    if (VoxelVolumeSystem* system = world.FindSystem<VoxelVolumeSystem>()) return *system;
    return world.AddSystem<VoxelVolumeSystem, VoxelVolumeGroup>();
}

VoxelVolume& VoxelVolumeSystem::CreateVoxelVolume(const std::string& id, int chunkSize, int chunkResolution,
                                                  uint8_t layerCount) {
    // Checked before anything is built, because `emplace` would keep the old entry and hand back
    // the volume that already has the id.
    if (m_voxelVolumes.contains(id)) throw std::invalid_argument("There is a voxel volume already with the id " + id);

    const VoxelFeatureDescription description(id, int3(chunkSize), int3(chunkResolution), layerCount,
                                              VoxelFeatureDescription::SEAMLESS_OVERLAP);
    return *m_voxelVolumes.emplace(id, New<VoxelVolume>(Entities(), description)).first->second;
}

VoxelVolume& VoxelVolumeSystem::GetVoxelVolume(const std::string& id) const {
    if (VoxelVolume* volume = FindVoxelVolume(id)) return *volume;
    throw std::out_of_range("There is no voxel volume with the id " + id);
}

VoxelVolume* VoxelVolumeSystem::FindVoxelVolume(const std::string& id) const {
    const auto found = m_voxelVolumes.find(id);
    return found == m_voxelVolumes.end() ? nullptr : found->second.Get();
}

void VoxelVolumeSystem::DestroyVoxelVolumes() {
    // The map is emptied before the first volume is disposed of. A lookup made meanwhile finds
    // none, and a second call, as from `Dispose` and then `OnDestroy`, has nothing to do.
    for (const auto& [id, volume] : std::exchange(m_voxelVolumes, {})) volume->Dispose();
}

void VoxelVolumeSystem::GenerateVolume(VoxelVolume& volume) {
    for (const GeneratedChunkData& generated : GenerateChunks(volume.VoxelData(), volume.DirtyLayers())) {
        volume.Show(generated);
    }
}

void VoxelVolumeSystem::Draw(VoxelVolume& volume, const VoxelBrush& brush, const BrushStroke& stroke) {
    LogTime("draw", [&] {
        const VoxelFeatureDescription& grid = volume.Description();
        const LayerIntersections intersections = CalculateBrushToLayerIntersections(grid, brush, stroke);
        ApplyBrush(grid, brush, stroke, CreateVolumeBytesAndLinkStartIndicesToCoordinates(volume, intersections));
    });
    LogTime("generation", [&] {
        GenerateVolume(volume);
        // Only after meshing, which reads the list. Marks left here would make the next update
        // merge and mesh these layers again.
        volume.ClearDirty();
    });
}

void VoxelVolumeSystem::OnCreate() {
    TerrainShader();  // The layers' materials name it.
    SetSingletonData(Entities(), BrushOptions());
}

void VoxelVolumeSystem::OnUpdate() {
    for (const auto& [id, volume] : m_voxelVolumes) UpdateVolume(*volume);
}

// All four passes finish emptying before the first merge; emptying a layer later would wipe out
// what another feature had just put back. The disabled pass runs before the enabled one, so a
// handle with both tags ends up enabled.
void VoxelVolumeSystem::UpdateVolume(VoxelVolume& volume) {
    LayerSet marked;
    MarkDestroyedFeatureLayersDirty(volume, marked);
    MarkDisabledFeatureLayersDirty(volume, marked);
    MarkMovedFeatureLayersDirty(volume, marked);
    MarkEnabledFeatureLayersDirty(volume, marked);
    if (!volume.IsDirty()) return;

    // The ring around them is merged again, but needs new meshes only where that changes a byte.
    std::vector<LayerKey> changed = volume.DirtyLayers();
    // `changed` was copied before this on purpose. An emptied layer needs a new mesh even if no
    // feature refills it, while a neighbour gets one only when `MergeFeature` reports it.
    ExpandDirtyLayersWithOne(volume, marked);
    OutlineDirtyLayers(volume);
    for (const Entity handle : volume.GetFeatureDataEntities()) {
        std::ranges::copy(MergeFeature(volume, handle), std::back_inserter(changed));
    }

    // The list shrinks from what had to be merged to what has to be meshed. One emptied layer
    // lists up to 27 for merging (3 x 3 x 3), of which perhaps three are meshed.
    volume.ClearDirty();
    for (const LayerKey& key : changed) volume.MarkLayerDirty(key, false);
    GenerateVolume(volume);
    volume.ClearDirty();
}

void VoxelVolumeSystem::MarkDestroyedFeatureLayersDirty(VoxelVolume& volume, LayerSet& marked) {
    // The other passes leave out handles with `DestroyTag`, so a dying feature is marked only
    // here.
    for (const Entity handle : TakeHandles(Entities().Query<VoxelFeatureDataId, DestroyTag>(), volume, "destroyed")) {
        MarkLayersDirty(volume, handle, marked);
    }
}

void VoxelVolumeSystem::MarkDisabledFeatureLayersDirty(VoxelVolume& volume, LayerSet& marked) {
    const auto query = Entities().Query<VoxelFeatureDataId, DisableTag>().Without<DestroyTag>();
    for (const Entity handle : TakeHandles(query, volume, "disabled")) {
        MarkLayersDirty(volume, handle, marked);
        Entities().Remove<DisableTag>(handle);
        // `DisableTag` is a request that is used up here; `DisabledTag` is the lasting state,
        // which keeps the feature out of the moved pass.
        Entities().Add<DisabledTag>(handle);
    }
}

void VoxelVolumeSystem::MarkMovedFeatureLayersDirty(VoxelVolume& volume, LayerSet& marked) {
    const auto query = Entities().Query<VoxelFeatureDataId, MovedEntityTag>().Without<DestroyTag, DisabledTag>();
    for (const Entity handle : TakeHandles(query, volume, "moved")) {
        const float4x4& previous = Entities().Get<TransformListener>(handle).previousTransform;
        const float3 previousPosition = previous[3];
        const bool isNew = previous == UNPLACED_MATRIX;
        // Only the position counts, as it is all that `MapLayers` is given: a feature that merely
        // turned marks nothing. A new one has no former place to empty, so only its present place
        // is marked.
        if (isNew || previousPosition != Entities().Get<engine::LocalToWorld>(handle).Position()) {
            if (!isNew) MarkLayersDirty(volume, handle, marked, previousPosition);
            MarkLayersDirty(volume, handle, marked);
        }
        Entities().Remove<MovedEntityTag>(handle);
    }
}

void VoxelVolumeSystem::MarkEnabledFeatureLayersDirty(VoxelVolume& volume, LayerSet& marked) {
    const auto query = Entities().Query<VoxelFeatureDataId, EnableTag>().Without<DestroyTag>();
    for (const Entity handle : TakeHandles(query, volume, "enabled")) {
        MarkLayersDirty(volume, handle, marked);
        Entities().Remove<DisabledTag>(handle);
        Entities().Remove<EnableTag>(handle);
    }
}

void VoxelVolumeSystem::MarkLayersDirty(VoxelVolume& volume, Entity handle, LayerSet& marked,
                                        std::optional<float3> overridePosition) {
    const LayerMap<LayerMappingData> layers = GetFeatureLayerData(volume, handle, overridePosition);
    for (const auto& [key, overlaps] : CalculateVolumeIntersections(layers, volume.Description())) {
        // A layer covered by several changed features, or by both the old and the new place of
        // one, is emptied by the first and skipped by the rest.
        if (marked.insert(key).second) volume.MarkLayerDirty(key, true);
    }
}

LayerMap<LayerMappingData> VoxelVolumeSystem::GetFeatureLayerData(const VoxelVolume& volume, Entity handle,
                                                                  std::optional<float3> overridePosition) {
    const uint32_t id = Entities().Get<VoxelFeatureDataId>(handle).value;
    const VoxelFeatureData* data = m_featureData.Find(id);
    if (!data) {
        Log::Error(fmt::format("Voxel Feature Data not found: {}", id));
        // With no layers, both marking and merging pass over this feature.
        return {};
    }
    // The handle's `LocalToWorld` is read even when an override is given, as the argument of
    // `value_or` is evaluated first.
    const float3 position = overridePosition.value_or(Entities().Get<engine::LocalToWorld>(handle).Position());
    return MapLayers(data->Chunks(), volume.Description(), position);
}

std::vector<LayerKey> VoxelVolumeSystem::MergeFeature(VoxelVolume& volume, Entity handle) {
    const VoxelFeatureDescription& grid = volume.Description();
    LayerMap<LayerMappingData> layers = GetFeatureLayerData(volume, handle);
    std::erase_if(layers, [&](const auto& entry) {
        // The offset in chunks is rounded to the nearest, ties to even. With chunks of 10, an
        // offset of (24, 0, -6) gives (2, 0, -1), so the feature's chunk (1, 0, 0) is tested as
        // the volume's (3, 0, -1). Only that one is tested, which is why the dirty list must have
        // been expanded first.
        const int3 nearestChunk = glm::roundEven(entry.second.m_layerOffset / float3(grid.chunkSize));
        return !volume.IsLayerDirty(entry.first + LayerKey(nearestChunk, 0));
    });

    LayerIntersections intersections = CalculateVolumeIntersections(layers, grid);
    // Before `LinkSlots`, so that no slot is made for an overlap that brings nothing.
    DropEmptyIntersections(layers, intersections);
    return MergeLayerIntersections(layers, LinkSlots(volume.VoxelData(), intersections));
}

}  // namespace Tolvex
