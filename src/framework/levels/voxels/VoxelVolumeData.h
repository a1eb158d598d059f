#pragma once

#include "framework/levels/voxels/LayerKey.h"
#include "framework/levels/voxels/VoxelFeatureDescription.h"

namespace Tolvex {

/// Where a chunk layer's slot begins in the store.
struct VoxelLayerInfo {
    int m_startByteIndex = 0;
};

/// The voxel bytes of a volume: one store, cut into a slot for each chunk layer in the order of their first use.
class VoxelVolumeData {
public:
    explicit VoxelVolumeData(VoxelFeatureDescription description) : m_description(std::move(description)) {}

    const VoxelFeatureDescription& Description() const { return m_description; }

    /// Forgets every slot, and makes room for this many.
    void InitArrays(int layerCapacity);
    void Clear() { InitArrays(0); }

    std::optional<VoxelLayerInfo> GetLayer(int3 coordinate, int layer) const;
    /// A new slot is empty. A store that is full says so and grows, which moves it: take spans afterwards.
    VoxelLayerInfo GetOrCreateLayer(int3 coordinate, int layer);
    const LayerMap<VoxelLayerInfo>& LayerInfos() const { return m_layerInfos; }

    /// These close the gap, so later slots move up.
    void ClearLayer(int3 coordinate, int layer);
    void ClearChunkAndLayers(int3 coordinate);

    std::span<uint8_t> Store() { return m_bytes; }
    ByteSpan Store() const { return m_bytes; }
    int UsedBytesLength() const { return m_usedBytesLength; }
    std::span<uint8_t> Slot(VoxelLayerInfo info) { return Store().subspan(info.m_startByteIndex, SlotSize()); }
    ByteSpan Slot(VoxelLayerInfo info) const { return Store().subspan(info.m_startByteIndex, SlotSize()); }

    float3 CalculatePointPosition(int3 chunkCoordinate, int localVoxelIndex) const;
    /// In the middle depth plane, the top byte above `value` of the leftmost or rightmost column that has one. The
    /// answer counts in spacings from the origin, rounded outward and upward; it is zero when there is no such byte.
    int3 GetTopVoxelOverValue(uint8_t value, uint8_t layer, bool left) const;

private:
    int SlotSize() const { return m_description.chunkPointCount; }
    std::optional<int> FindTopPoint(ByteSpan slot, uint8_t value, bool left) const;

    Bytes m_bytes;
    int m_usedBytesLength = 0;
    LayerMap<VoxelLayerInfo> m_layerInfos;
    VoxelFeatureDescription m_description;
};

}  // namespace Tolvex
