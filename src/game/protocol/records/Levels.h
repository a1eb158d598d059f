#pragma once

#include "framework/services/downloads/FileResponseData.h"

namespace Scrimlands {

/// One spot of a block, or its start or goal.
struct TrackPieceSpotData {
    /// "AIR", "VAULT", "GRIND", "START" or "GOAL".
    std::string spotType;
    float positionX = 0;
    float positionY = 0;
    /// A trick style's name in lower case.
    std::string style;
    std::optional<float> styleMultiplier;
    std::optional<int> slotCount;

    void Serialize(engine::Archive& archive);
};

/// Describes a block or a track.
struct LevelInfoResponseData : BaseLevelInfoResponseData {
    std::vector<std::string> sports;
    std::vector<TrackPieceSpotData> spots;

    void Serialize(engine::Archive& archive);
};

/// Every block on offer.
struct BlocksResponseData {
    std::vector<LevelInfoResponseData> levelInfos;
    /// The files of each block, by level id.
    std::map<std::string, std::vector<FileResponseData>> assets;

    void Serialize(engine::Archive& archive);
};

/// A track with everything that must be downloaded to ride it.
struct TrackResponseData {
    std::string trackId;
    /// The file name of the track's package.
    std::string trackAsset;
    /// Of the track and of its blocks.
    std::vector<LevelInfoResponseData> levelInfos;
    std::vector<FileResponseData> assets;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands
