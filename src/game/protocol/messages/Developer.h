/*
 * Holds the messages for development work: adding to and showing a stage's leaderboard, listing
 * levels, fetching a level's assets and uploading a level. The upload request extends a framework
 * record and overrides its virtual Serialize, so it also travels in full through a reference to
 * the base.
 */
#pragma once

#include "framework/levels/staging/LevelUploadMessages.h"
#include "game/protocol/records/Leaderboard.h"
#include "game/protocol/records/Levels.h"

namespace Scrimlands {

struct DevLeaderboardAddRequest {
    std::string stage;
    int score = 0;

    void Serialize(engine::Archive& archive);
};

struct DevLeaderboardResponse {
    std::string stage;
    std::vector<StageLeaderboardEntryResponseData> entries;

    void Serialize(engine::Archive& archive);
};

struct GetLevelsResponseData {
    std::vector<LevelInfoResponseData> levels;

    void Serialize(engine::Archive& archive);
};

struct GetLevelAssetsResponseData {
    std::string levelId;
    std::vector<LevelInfoResponseData> levelInfos;
    std::vector<FileResponseData> assets;

    void Serialize(engine::Archive& archive);
};

struct LevelUploadRequestData : BaseLevelUploadRequestData {
    std::vector<std::string> sports;
    std::vector<TrackPieceSpotData> spots;

    void Serialize(engine::Archive& archive) override;
};

}  // namespace Scrimlands
