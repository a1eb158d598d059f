#pragma once

#include "engine/entities/System.h"
#include "framework/levels/brushes/VoxelBrush.h"
#include "framework/levels/voxels/LayerIntersections.h"
#include "framework/levels/voxels/VoxelFeatureData.h"
#include "framework/levels/voxels/VoxelVolume.h"

namespace Tolvex {

/// Owns the voxel volumes and keeps their terrain in step with the placed levels. It belongs in `VoxelVolumeGroup`,
/// and finishes all its jobs within each update. See docs/levels.md.
class VoxelVolumeSystem : public engine::System {
public:
    /// That of the application's world.
    static VoxelVolumeSystem& Current();
    /// The world's, which is put into its `VoxelVolumeGroup` when it has none: a system in no group never runs.
    static VoxelVolumeSystem& GetOrAdd(engine::World& world);

    /// The caller then sets the layers' settings on its description. Throws `std::invalid_argument` for a taken id.
    VoxelVolume& CreateVoxelVolume(const std::string& id, int chunkSize, int chunkResolution, uint8_t layerCount);
    /// Throws `std::out_of_range` for an unknown id.
    VoxelVolume& GetVoxelVolume(const std::string& id) const;
    VoxelVolume* FindVoxelVolume(const std::string& id) const;
    void DestroyVoxelVolumes();
    void Dispose() { DestroyVoxelVolumes(); }

    VoxelFeatureRegistry& FeatureData() { return m_featureData; }

    /// Meshes the dirty chunk layers in parallel, and shows them. They stay listed.
    void GenerateVolume(VoxelVolume& volume);

    /// Stamps a brush along a stroke, and meshes what it touched at once.
    void Draw(VoxelVolume& volume, const VoxelBrush& brush, const BrushStroke& stroke);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { DestroyVoxelVolumes(); }

private:
    void UpdateVolume(VoxelVolume& volume);

    // Each empties the chunk layers that some levels cover or have left, and adds them to `marked`.
    void MarkDestroyedFeatureLayersDirty(VoxelVolume& volume, LayerSet& marked);
    void MarkDisabledFeatureLayersDirty(VoxelVolume& volume, LayerSet& marked);
    void MarkMovedFeatureLayersDirty(VoxelVolume& volume, LayerSet& marked);
    void MarkEnabledFeatureLayersDirty(VoxelVolume& volume, LayerSet& marked);
    void MarkLayersDirty(VoxelVolume& volume, engine::Entity handle, LayerSet& marked,
                         std::optional<float3> overridePosition = {});

    LayerMap<LayerMappingData> GetFeatureLayerData(const VoxelVolume& volume, engine::Entity handle,
                                                   std::optional<float3> overridePosition = {});
    /// Answers the chunk layers that it changed.
    std::vector<LayerKey> MergeFeature(VoxelVolume& volume, engine::Entity handle);

    std::map<std::string, Ptr<VoxelVolume>> m_voxelVolumes;
    VoxelFeatureRegistry m_featureData;
};

}  // namespace Tolvex
