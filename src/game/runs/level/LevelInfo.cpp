/*
 * Builds a level's description from its parts or from a backend response, and stores its sports
 * and spots after the fields of BaseLevelInfo.
 */
#include "game/runs/level/LevelInfo.h"

#include "engine/serialization/Archive.h"

namespace Scrimlands {

// Type and id are both strings, so swapping them compiles; every caller must keep this order.
LevelInfo::LevelInfo(std::string levelType, std::string levelId, int version, engine::DateTime modified,
                     std::vector<std::string> sublevels, std::vector<std::string> sports,
                     std::vector<TrackPieceSpotData> spots)
    : BaseLevelInfo(std::move(levelType), std::move(levelId), version, modified, std::move(sublevels)),
      sports(std::move(sports)),
      spots(std::move(spots)) {}

void LevelInfo::Serialize(engine::Archive& archive) {
    BaseLevelInfo::Serialize(archive);
    // Stored infos are read back by these same keys.
    archive("sports", sports)("spots", spots);
}

LevelInfo ToLevelInfo(const LevelInfoResponseData& response) {
    return {response.levelType, response.levelId, response.version, response.lastModified,
            response.sublevels, response.sports,  response.spots};
}

}  // namespace Scrimlands
