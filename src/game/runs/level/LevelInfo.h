#pragma once

#include "framework/levels/model/BaseLevelInfo.h"
#include "game/protocol/records/Levels.h"

namespace Scrimlands {

/// The stored description of a block or a track.
struct LevelInfo : BaseLevelInfo {
    LevelInfo() = default;
    LevelInfo(std::string levelType, std::string levelId, int version, engine::DateTime modified,
              std::vector<std::string> sublevels, std::vector<std::string> sports,
              std::vector<TrackPieceSpotData> spots);

    void Serialize(engine::Archive& archive) override;

    std::vector<std::string> sports;
    /// Of a block; a track lists none.
    std::vector<TrackPieceSpotData> spots;
};

LevelInfo ToLevelInfo(const LevelInfoResponseData& response);

}  // namespace Scrimlands
