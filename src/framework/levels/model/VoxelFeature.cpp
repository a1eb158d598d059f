/*
 * Reads and writes a level's terrain. The level file holds a map from chunk coordinates to file
 * ids, while the chunks are separate files of the package. The data itself lives in the registry
 * of the current VoxelVolumeSystem, shared by all levels, and a feature remembers just the id of
 * its data there. Reading checks the counts, loads the chunks and then hands them to the registry;
 * writing stores the chunk files and then the map.
 */
#include "framework/levels/model/VoxelFeature.h"

#include "engine/serialization/Archive.h"
#include "framework/app/Log.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/levels/model/LevelBase.h"
#include "framework/levels/voxels/VoxelVolumeSystem.h"

namespace Tolvex {
namespace {

/// The most chunks that a level's terrain may fill: as many as the volume has room for at first, with all their
/// layers. The largest block fills some 25. A level file names a chunk in under a hundred bytes, and many may share one
/// chunk file, so a small file could otherwise take gigabytes to read and merge.
constexpr size_t MAX_CHUNKS = 1000;

VoxelFeatureRegistry& Registry() {
    return VoxelVolumeSystem::Current().FeatureData();
}

// Gathers the chunks in a local map, so a throw halfway leaves the registered data untouched.
ChunkMap<ChunkData> ReadChunks(FilePackage& package, const VoxelFeature::SerializationData& entry,
                               const VoxelFeatureDescription& grid) {
    ChunkMap<ChunkData> chunks;
    for (const auto& [coordinateGuid, fileGuid] : entry.chunkFileMap) {
        ChunkData chunk(fileGuid, GuidToCoordinate(coordinateGuid));
        // The position is known from the map alone, so a chunk that lies too far out is refused
        // before its file is read.
        if (!IsWithinVoxelSpace(grid.ChunkCenter(chunk.Coordinate()))) {
            throw FormatError(fmt::format("Chunk {} lies too far out", coordinateGuid.ToString()));
        }
        package.DeserializeFile(chunk, fileGuid);
        // The layers are known once the file has been read, so this check has to follow it.
        for (const auto& [id, layer] : chunk.Layers()) {
            if (grid.HasLayer(id)) continue;
            throw FormatError(fmt::format("Chunk file {} has layer {}, but volume {} has only {} layers",
                                          fileGuid.ToString(), id, grid.id, grid.layerCount));
        }
        // If two ids give the same coordinate, the later chunk replaces the earlier one.
        chunks.insert_or_assign(GuidToCoordinate(coordinateGuid), std::move(chunk));
    }
    return chunks;
}

}  // namespace

void VoxelFeature::SerializationData::Serialize(engine::Archive& archive) {
    // These keys are part of the stored form; with other names, saved levels could not be read
    // back.
    archive("id", id)("chunk_files", chunkFileMap);
}

VoxelFeature::Instance VoxelFeature::InstantiateVoxelFeatureData(const VoxelVolume& volume,
                                                                 const std::string& levelId) {
    VoxelFeatureData& data = Registry().Acquire(levelId, volume.Description());
    m_featureId = data.InstanceId();

    engine::EntityManager& entities = Ecs::Entities();
    const engine::Entity handle = CreateHandle<Tag>("voxel_feature_data");
    entities.Add(handle, VoxelVolumeId{volume.Id()});
    entities.Add(handle, VoxelFeatureDataId{m_featureId});
    entities.Add<engine::LocalTransform>(handle);
    entities.Add(handle, TransformListener(handle, UNPLACED_MATRIX));
    JoinTemplate(handle);

    Log::Warning(fmt::format("instantiate VoxelLevelFeatureData: level id = {}, featureData instance id = {}", levelId,
                             m_featureId));
    return {data, handle};
}

VoxelFeatureData& VoxelFeature::GetFeatureData(const VoxelVolume& volume, uint32_t featureId) {
    VoxelFeatureData* data = Registry().Find(featureId);
    // The fallback also makes a new handle and changes m_featureId, so the data returned may have
    // another id than the one asked for. The reference points into the registry and outlasts the
    // temporary Instance.
    return data ? *data : InstantiateVoxelFeatureData(volume, m_level.Id()).data;
}

std::vector<VoxelFeature::SerializationData> VoxelFeature::Data() const {
    const VoxelFeatureData* data = Registry().Find(m_featureId);
    if (!data) return {};

    SerializationData entry{data->Id()};
    for (const auto& [coordinate, chunk] : data->Chunks()) {
        // OnSerializing writes no file for an empty chunk, so naming one here would make the level
        // fail when it is read. The two tests must stay alike.
        if (!chunk.IsEmpty()) entry.chunkFileMap[CoordinateToGuid(coordinate)] = chunk.FileGuid();
    }
    if (entry.chunkFileMap.empty()) return {};
    return {entry};
}

void VoxelFeature::SetData(std::span<const SerializationData> data) {
    size_t chunkCount = 0;
    // The limit is for the sum of the entries, and is checked before a file is opened: entries of
    // 600 and 500 chunks make 1100 and are refused, while exactly 1000 pass.
    for (const SerializationData& entry : data) chunkCount += entry.chunkFileMap.size();
    if (chunkCount > MAX_CHUNKS) {
        throw FormatError(
            fmt::format("The terrain names {} chunks, more than the {} a level may fill", chunkCount, MAX_CHUNKS));
    }
    for (const SerializationData& entry : data) {
        const VoxelVolume* volume = VoxelVolumeSystem::Current().FindVoxelVolume(entry.id);
        if (!volume) throw FormatError("There is no voxel volume with the id " + entry.id);

        // The chunks are read in full before the feature data is acquired, so a damaged file
        // leaves no handle or data behind for its entry. Entries before it have been set by then.
        ChunkMap<ChunkData> chunks = ReadChunks(m_level.Package(), entry, volume->Description());
        InstantiateVoxelFeatureData(*volume, m_level.Id()).data.SetChunks(std::move(chunks));
    }
}

void VoxelFeature::Serialize(engine::Archive& archive) {
    std::vector<SerializationData> data;
    if (archive.IsWriting()) {
        // An archive that belongs to no package gets the map without the chunk files.
        if (FilePackage* package = FilePackage::Of(archive)) OnSerializing(*package);
        data = Data();
    }
    // One call serves both directions: it writes the data gathered above, or fills the empty list,
    // which is why SetData has to come after it.
    archive("data", data);
    if (archive.IsReading()) SetData(data);
}

void VoxelFeature::ClearFeatureDatas() {
    Registry().Clear();
}

void VoxelFeature::RemoveFeatureData(uint32_t featureDataId, const std::string& levelId) {
    Registry().Release(featureDataId, levelId);
}

void VoxelFeature::DisposeFeatureData() {
    Registry().DisposeData();
}

void VoxelFeature::OnSerializing(FilePackage& package) {
    for (const auto& [id, data] : Registry().All()) {
        for (const auto& [coordinate, chunk] : data.Chunks()) {
            if (!chunk.IsEmpty()) package.SerialiseFile(chunk);
        }
    }
}

}  // namespace Tolvex
