/*
 * Keeps the chunks of each level's terrain and hands out one shared data object for each linked
 * level id. Chunks are made on first access, in an ordered map whose entries do not move when
 * others are added. The registry goes from level id to a numeric id and from there to the data, so
 * the data can outlive its link.
 */
#include "framework/levels/voxels/VoxelFeatureData.h"

#include "framework/app/Log.h"
#include "framework/levels/voxels/ArrayUtils.h"

namespace Tolvex {

ChunkData& VoxelFeatureData::GetChunk(int3 coordinate) {
    const auto found = m_chunks.find(coordinate);
    return found == m_chunks.end() ? InitChunk(engine::Guid::New(), coordinate) : found->second;
}

// Chunks are centred on multiples of their size, so half a size is added before flooring. With a
// size of 32, position 15 falls in chunk 0, 16 in chunk 1 and -20 in chunk -1. Every chunk in the
// range is created if missing, so a large box fills the map.
std::vector<ChunkData*> VoxelFeatureData::GetChunks(const engine::Aabb& box) {
    if (box.IsEmpty()) return {};
    const float3 size = m_description.chunkSize;
    const auto chunkAt = [&](float3 position) { return int3(glm::floor((position + size / 2.0f) / size)); };

    std::vector<ChunkData*> chunks;
    ArrayUtils::ForEachPoint(chunkAt(box.min), chunkAt(box.max), [&](int3 at) { chunks.push_back(&GetChunk(at)); });
    return chunks;
}

// Replacing assigns into the existing map entry, so references to that chunk stay valid but see
// the new, empty contents.
ChunkData& VoxelFeatureData::InitChunk(engine::Guid fileGuid, int3 coordinate) {
    return m_chunks.insert_or_assign(coordinate, ChunkData(fileGuid, coordinate)).first->second;
}

void VoxelFeatureData::RemoveChunk(int3 coordinate) {
    if (m_chunks.erase(coordinate) == 0) throw std::out_of_range("There is no chunk at that coordinate");
}

void VoxelFeatureData::ClearChunks() {
    for (auto& [coordinate, chunk] : m_chunks) chunk.ClearLayers();
}

VoxelFeatureData& VoxelFeatureRegistry::Acquire(const std::string& levelId,
                                                const VoxelFeatureDescription& description) {
    uint32_t& id = m_levelIdToVoxelFeatureDataLinks[levelId];
    // A new link starts at 0, which is never given out because the counter is raised first. A link
    // whose data was disposed of also fails the lookup and gets a fresh id. The description is
    // used only when the data is made.
    if (!Find(id)) id = ++m_instanceCounter;
    VoxelFeatureData& data = m_voxelFeatureData.try_emplace(id, description, id).first->second;
    ++data.m_levelInstances;
    return data;
}

void VoxelFeatureRegistry::Release(uint32_t featureDataId, const std::string& levelId) {
    VoxelFeatureData* data = Find(featureDataId);
    if (!data) return Log::Error(fmt::format("no feature data found with id: {}", featureDataId));

    // The count is lowered inside the log call, so the message shows the users left after this
    // release, and removing the message would also remove the counting.
    Log::Info(fmt::format("{} - {}, instance count: {}", levelId, featureDataId, --data->m_levelInstances));
    m_levelIdToVoxelFeatureDataLinks.erase(levelId);
}

VoxelFeatureData* VoxelFeatureRegistry::Find(uint32_t featureDataId) {
    const auto found = m_voxelFeatureData.find(featureDataId);
    return found == m_voxelFeatureData.end() ? nullptr : &found->second;
}

}  // namespace Tolvex
