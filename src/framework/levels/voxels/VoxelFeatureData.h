#pragma once

#include "engine/math/Shapes.h"
#include "framework/levels/voxels/ChunkData.h"
#include "framework/levels/voxels/VoxelFeatureDescription.h"

namespace Tolvex {

/// On a level's terrain handle: the data that it places.
struct VoxelFeatureDataId {
    uint32_t value = 0;
};

/// On a level's terrain handle: the volume that it is merged into.
struct VoxelVolumeId {
    std::string value;

    bool operator==(const VoxelVolumeId&) const = default;
};

/// What the transform listener of a new terrain handle starts with. No real matrix equals it, so the handle is reported
/// as moved in its first step, and merged.
inline constexpr float4x4 UNPLACED_MATRIX{float4(666), float4(666), float4(666), float4(666)};

/// The terrain of one level, around the level's own origin. Every placement of the level shares it.
class VoxelFeatureData {
public:
    explicit VoxelFeatureData(VoxelFeatureDescription description, uint32_t instanceId = 0)
        : m_instanceId(instanceId), m_description(std::move(description)) {}

    uint32_t InstanceId() const { return m_instanceId; }
    /// That of the volume.
    const std::string& Id() const { return m_description.id; }
    const VoxelFeatureDescription& Description() const { return m_description; }

    const ChunkMap<ChunkData>& Chunks() const { return m_chunks; }
    int ChunkCount() const { return static_cast<int>(m_chunks.size()); }
    bool HasChunk(int3 coordinate) const { return m_chunks.contains(coordinate); }
    /// These create missing chunks, each with a new file id.
    ChunkData& GetChunk(int3 coordinate);
    ChunkData& GetChunk(int x, int y, int z) { return GetChunk({x, y, z}); }
    std::vector<ChunkData*> GetChunks(const engine::Aabb& box);
    /// Starts an empty chunk, in place of any that is there.
    ChunkData& InitChunk(engine::Guid fileGuid, int3 coordinate);
    void SetChunks(ChunkMap<ChunkData> chunks) { m_chunks = std::move(chunks); }

    /// Throws `std::out_of_range` when there is none.
    void RemoveChunk(int3 coordinate);
    /// Empties the chunks, which stay.
    void ClearChunks();
    void DisposeChunks() { m_chunks.clear(); }

    float3 CalculatePointPosition(int3 chunk, int3 point) const { return m_description.PointPosition(chunk, point); }

private:
    friend class VoxelFeatureRegistry;

    uint32_t m_instanceId;
    int m_levelInstances = 0;
    ChunkMap<ChunkData> m_chunks;
    VoxelFeatureDescription m_description;
};

/// The terrain of the levels that have been read, one for each level id. The voxel volume system owns it.
class VoxelFeatureRegistry {
public:
    /// The data of a level id, made when it has none, with one more user.
    VoxelFeatureData& Acquire(const std::string& levelId, const VoxelFeatureDescription& description);
    /// Ends a level id's link to its data, which stays.
    void Release(uint32_t featureDataId, const std::string& levelId);

    VoxelFeatureData* Find(uint32_t featureDataId);
    const std::map<uint32_t, VoxelFeatureData>& All() const { return m_voxelFeatureData; }
    /// Drops the data. Unlike after `Clear`, their ids are not given out again.
    void DisposeData() { m_voxelFeatureData.clear(); }
    void Clear() { *this = {}; }

private:
    std::map<uint32_t, VoxelFeatureData> m_voxelFeatureData;
    std::map<std::string, uint32_t> m_levelIdToVoxelFeatureDataLinks;
    uint32_t m_instanceCounter = 0;
};

}  // namespace Tolvex
