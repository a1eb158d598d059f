#pragma once

#include "framework/levels/model/LevelFeature.h"

namespace Tolvex {

class FilePackage;
class VoxelFeatureData;
class VoxelVolume;

/// A level's terrain: its chunks, which are files of its package, and the handle by which the voxel volume system
/// places them. The volume that they are for must exist before the level is read.
class VoxelFeature final : public LevelFeature {
public:
    struct Tag {};

    struct SerializationData {
        /// Of the volume.
        std::string id;
        /// From `CoordinateToGuid` to the chunk's file.
        std::map<engine::Guid, engine::Guid> chunkFileMap = {};

        void Serialize(engine::Archive& archive);
    };

    struct Instance {
        VoxelFeatureData& data;
        engine::Entity handle;
    };

    explicit VoxelFeature(LevelBase& level) : LevelFeature(level) {}

    /// Gives the feature the data of a level id, made when there is none, and a handle for it.
    Instance InstantiateVoxelFeatureData(const VoxelVolume& volume, const std::string& levelId);
    /// For an id that is not registered, the feature's own data is instantiated.
    VoxelFeatureData& GetFeatureData(const VoxelVolume& volume, uint32_t featureId);

    /// One entry, or none when the level has no terrain.
    std::vector<SerializationData> Data() const;
    /// Reads the chunks from the level's package, in place of those of an earlier reading. Throws `FormatError` for an
    /// unknown volume, for more chunks than a level may fill and for a chunk that is missing or damaged.
    void SetData(std::span<const SerializationData> data);
    void Serialize(engine::Archive& archive);

    // Of all levels.
    static void ClearFeatureDatas();
    static void RemoveFeatureData(uint32_t featureDataId, const std::string& levelId);
    static void DisposeFeatureData();

private:
    static constexpr uint32_t NO_FEATURE_ID = 0xFFFFFFFF;

    /// Stores the chunks of every level that has been read, not only this one's.
    static void OnSerializing(FilePackage& package);

    uint32_t m_featureId = NO_FEATURE_ID;
};

}  // namespace Tolvex
