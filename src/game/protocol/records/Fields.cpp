// The fields of this folder's records as they travel. One file, so that the archive's templates compile once.

#include "engine/serialization/Archive.h"
#include "game/protocol/records/Inventory.h"
#include "game/protocol/records/Leaderboard.h"
#include "game/protocol/records/Levels.h"

namespace Scrimlands {

// Each call names a field and passes it on, and the calls chain. The strings are the names used in
// the data, so a member can be renamed freely, but changing its string breaks the match with the
// other side.
void TrackPieceSpotData::Serialize(engine::Archive& archive) {
    archive("spotType", spotType)("positionX", positionX)("positionY", positionY)("style", style);
    archive("styleMultiplier", styleMultiplier)("slotCount", slotCount);
}

void LevelInfoResponseData::Serialize(engine::Archive& archive) {
    // This method hides the base's, so without this call the inherited fields would not travel.
    BaseLevelInfoResponseData::Serialize(archive);
    archive("sports", sports)("spots", spots);
}

void BlocksResponseData::Serialize(engine::Archive& archive) {
    archive("levelInfos", levelInfos)("assets", assets);
}

void TrackResponseData::Serialize(engine::Archive& archive) {
    // The assets are one flat list for the whole track, whereas BlocksResponseData groups them by
    // level id.
    archive("trackId", trackId)("trackAsset", trackAsset)("levelInfos", levelInfos)("assets", assets);
}

void EnergyResponseData::Serialize(engine::Archive& archive) {
    archive("amount", amount)("lastRegenAt", lastRegenAt);
}

// The four statements only break up a long chain. A member added to the struct has to be added
// here as well, or it does not travel and the snapshot is incomplete.
void PlayerInventoryResponseData::Serialize(engine::Archive& archive) {
    archive("gems", gems)("skillPoints", skillPoints)("energy", energy)("maxEnergy", maxEnergy);
    archive("superEnergy", superEnergy)("premiumTickets", premiumTickets)("plywood", plywood)("tricks", tricks);
    archive("trickCards", trickCards)("trackTokens", trackTokens)("trackPieces", trackPieces)("streetCred", streetCred);
    archive("mentors", mentors)("mentorTokens", mentorTokens)("statPoints", statPoints)("cosmetics", cosmetics);
}

void PlayerProgressionResponseData::Serialize(engine::Archive& archive) {
    // Adds the base's fields, as in LevelInfoResponseData.
    BasePlayerProgressionResponseData::Serialize(archive);
    archive("sportLevels", sportLevels);
}

void AddResourceResponseData::Serialize(engine::Archive& archive) {
    archive("addedResourceGroups", addedResourceGroups)("inventory", inventory)("progression", progression);
}

void ResourcesResponse::Serialize(engine::Archive& archive) {
    // The grant sits one level down, under "resources", not at the top of the answer.
    archive("resources", resources);
}

void StageLeaderboardEntryResponseData::Serialize(engine::Archive& archive) {
    archive("name", name)("score", score)("publicPlayerId", publicPlayerId)("ghost", ghost);
}

}  // namespace Scrimlands
