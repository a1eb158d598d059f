/*
 * Stores the bytes of all chunk layers of a volume in one array, packed without gaps, and finds
 * them through a map from layer key to start index. Creating a layer appends a slot and may move
 * the array; clearing one closes the gap and shifts the slots behind it. Spans and slot infos
 * obtained earlier therefore do not survive either change.
 */
#include "framework/levels/voxels/VoxelVolumeData.h"

#include "framework/app/Log.h"
#include "framework/levels/voxels/ArrayUtils.h"

namespace Tolvex {

void VoxelVolumeData::InitArrays(int layerCapacity) {
    m_bytes = Bytes(size_t(layerCapacity) * SlotSize());
    m_usedBytesLength = 0;
    m_layerInfos.clear();
}

// Answers a copy of the info, which goes stale once `ClearLayer` shifts the slots.
std::optional<VoxelLayerInfo> VoxelVolumeData::GetLayer(int3 coordinate, int layer) const {
    const auto found = m_layerInfos.find({coordinate, layer});
    return found == m_layerInfos.end() ? std::nullopt : std::optional(found->second);
}

VoxelLayerInfo VoxelVolumeData::GetOrCreateLayer(int3 coordinate, int layer) {
    if (const auto existing = GetLayer(coordinate, layer)) return *existing;
    // Start indices are ints, so the limit is tested by subtraction, before the sum could
    // overflow.
    if (m_usedBytesLength > std::numeric_limits<int>::max() - SlotSize()) throw std::length_error("bytes array full");

    const VoxelLayerInfo slot{m_usedBytesLength};
    const size_t end = m_usedBytesLength += SlotSize();
    if (end >= m_bytes.size()) Log::Error("bytes array full");
    // Growing to twice the needed length keeps moves rare. With slots of 4096 bytes and room for
    // two, the third ends at 12288 and the array grows to 24576, enough for six.
    if (end > m_bytes.size()) m_bytes.resize(2 * end);
    return m_layerInfos[{coordinate, layer}] = slot;
}

void VoxelVolumeData::ClearLayer(int3 coordinate, int layer) {
    const auto removed = m_layerInfos.extract({coordinate, layer});
    if (!removed) return;

    const int start = removed.mapped().m_startByteIndex;
    m_bytes.erase(m_bytes.begin() + start, m_bytes.begin() + start + SlotSize());
    m_usedBytesLength -= SlotSize();
    // Slots behind the removed one follow their bytes down. With starts 0, 100 and 200 and a slot
    // size of 100, clearing the middle one moves the last to 100.
    for (auto& [key, slot] : m_layerInfos) {
        if (slot.m_startByteIndex > start) slot.m_startByteIndex -= SlotSize();
    }
}

void VoxelVolumeData::ClearChunkAndLayers(int3 coordinate) {
    for (int layer = 0; layer < m_description.layerCount; ++layer) ClearLayer(coordinate, layer);
}

float3 VoxelVolumeData::CalculatePointPosition(int3 chunkCoordinate, int localVoxelIndex) const {
    const int3 resolution = m_description.chunkResolution;
    return m_description.PointPosition(chunkCoordinate, ArrayUtils::To3D(localVoxelIndex, resolution.x, resolution.y));
}

// Looks only at chunks with z = 0 and layers with the given id. Chunks are tried from the
// outermost column inward, top first, and the first with a match decides. Without any match the
// answer is 0, 0, 0.
int3 VoxelVolumeData::GetTopVoxelOverValue(uint8_t value, uint8_t layer, bool left) const {
    std::vector<LayerKey> keys;
    for (const auto& [key, slot] : m_layerInfos) {
        if (key.w == layer && key.z == 0) keys.push_back(key);
    }
    if (left) {
        std::ranges::sort(keys, Int4LeftTopComparer());
    } else {
        std::ranges::sort(keys, Int4RightTopComparer());
    }

    for (const LayerKey& key : keys) {
        const std::optional<int> index = FindTopPoint(Slot(m_layerInfos.at(key)), value, left);
        if (!index) continue;

        int3 voxel = CalculatePointPosition(key, *index) / m_description.pointSpacing.x;
        if (left && voxel.x < 0) --voxel.x;
        if (!left && voxel.x >= 0) ++voxel.x;
        if (voxel.y >= 0) ++voxel.y;
        return voxel;
    }
    return {};
}

// Searches the middle depth plane column by column, so an outer column wins over a higher point
// further in.
std::optional<int> VoxelVolumeData::FindTopPoint(ByteSpan slot, uint8_t value, bool left) const {
    const int3 resolution = m_description.chunkResolution;
    for (int column = 0; column < resolution.x; ++column) {
        const int x = left ? column : resolution.x - 1 - column;
        for (int y = resolution.y - 1; y >= 0; --y) {
            const int index = ArrayUtils::To1D({x, y, resolution.z / 2}, resolution);
            // Compares the whole byte, with density in the high bits and material in the low
            // three. A value of 127 is density 15 with material 7, so exactly the points of
            // density 16 and more pass; other values can let the material decide.
            if (slot[index] > value) return index;
        }
    }
    return {};
}

}  // namespace Tolvex
