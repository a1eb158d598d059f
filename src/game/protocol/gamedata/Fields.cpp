// The fields of this folder's records as they travel. One file, so that the archive's templates compile once.

#include "engine/serialization/Archive.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/protocol/gamedata/Configs.h"
#include "game/protocol/gamedata/GameData.h"
#include "game/protocol/gamedata/Items.h"

namespace Scrimlands {

// The string is the name the archive sees and the second argument is the member itself. A call
// returns something that takes the next pair, so chained pairs and separate statements both reach
// the archive from top to bottom. A member can be renamed on its own, but changing its string
// changes the record as it travels.
void RoundingRuleResponseData::Serialize(engine::Archive& archive) {
    archive("interval", interval);
}

// One key for each rarity, passed on as they stand with no check of their sum. Code that needs a
// total has to add them up, as in 70, 25 and 5 making 100.
void RarityChancesResponseData::Serialize(engine::Archive& archive) {
    archive("common", common)("rare", rare)("epic", epic);
}

// The base's Serialize is not called because its body is empty, and the same holds for the item
// records below. roundingRule is an optional record with a Serialize of its own, so the interval
// sits inside it and not beside minAmount.
void BasicItemResponseData::Serialize(engine::Archive& archive) {
    archive("category", category)("resourceId", resourceId)("minAmount", minAmount)("maxAmount", maxAmount);
    archive("multiplier", multiplier)("roundingRule", roundingRule)("rollingMode", rollingMode)("chance", chance);
}

// Has neither the category nor the multiplier of a basic item; resourceId alone says which counter
// is meant.
void EnergyItemResponseData::Serialize(engine::Archive& archive) {
    archive("resourceId", resourceId)("minAmount", minAmount)("maxAmount", maxAmount)("roundingRule", roundingRule);
    archive("rollingMode", rollingMode)("chance", chance);
}

// Here pool and id take the place that resourceId has in the two records above, and both are
// passed on without a check that just one is set.
void GachaItemResponseData::Serialize(engine::Archive& archive) {
    archive("pool", pool)("id", id)("minAmount", minAmount)("maxAmount", maxAmount)("roundingRule", roundingRule);
    archive("rollingMode", rollingMode)("chance", chance);
}

// Names no amounts and no rounding rule, so a count cannot be expressed in this record. The two
// optional rarity fields travel separately, and nothing here picks between them when both are set.
void CosmeticItemResponseData::Serialize(engine::Archive& archive) {
    archive("category", category)("pool", pool)("id", id)("rollingMode", rollingMode)("enforcedRarity", enforcedRarity);
    archive("overrideChances", overrideChances)("chance", chance);
}

// The widest of the item records: pool and id, an amount range, the sport and style filters, then
// the rarity fields. A key added to the struct must be added here as well, or the archive never
// hears of it.
void TrickCardItemResponseData::Serialize(engine::Archive& archive) {
    archive("pool", pool)("id", id)("minAmount", minAmount)("maxAmount", maxAmount)("roundingRule", roundingRule);
    archive("multiplier", multiplier)("sport", sport)("style", style)("rollingMode", rollingMode);
    archive("enforcedRarity", enforcedRarity)("overrideChances", overrideChances)("chance", chance);
}

// Like the trick card item, but without multiplier and style.
void TrackPieceItemResponseData::Serialize(engine::Archive& archive) {
    archive("pool", pool)("id", id)("minAmount", minAmount)("maxAmount", maxAmount)("roundingRule", roundingRule);
    archive("sport", sport)("rollingMode", rollingMode)("enforcedRarity", enforcedRarity);
    archive("overrideChances", overrideChances)("chance", chance);
}

// Style is a plain string in this record, so the archive gets text here where the trick card item
// gives it an optional enum value.
void TrackTokenItemResponseData::Serialize(engine::Archive& archive) {
    archive("pool", pool)("id", id)("style", style)("minAmount", minAmount)("maxAmount", maxAmount);
    archive("roundingRule", roundingRule)("rollingMode", rollingMode)("chance", chance);
}

// Mirrors the track token item, with sport where that one has style.
void MentorTokenItemResponseData::Serialize(engine::Archive& archive) {
    archive("pool", pool)("id", id)("sport", sport)("minAmount", minAmount)("maxAmount", maxAmount);
    archive("roundingRule", roundingRule)("rollingMode", rollingMode)("chance", chance);
}

// Has no amounts, since a branch is named by progressionId and branch together and there is
// nothing to count.
void ProgressionUnlockItemResponseData::Serialize(engine::Archive& archive) {
    archive("progressionId", progressionId)("branch", branch)("rollingMode", rollingMode)("chance", chance);
}

void EnergyConfigResponseData::Serialize(engine::Archive& archive) {
    archive("regenIntervalMinutes", regenIntervalMinutes)("regenAmount", regenAmount);
}

// The multipliers are held per level, with a separate key for each rarity, so a lookup needs both
// the rarity and the level.
void TrickCardConfigResponseData::Serialize(engine::Archive& archive) {
    archive("commonMultipliersByLevel", commonMultipliersByLevel)("rareMultipliersByLevel", rareMultipliersByLevel);
    archive("epicMultipliersByLevel", epicMultipliersByLevel);
    archive("skillPointMultipliersByLeve", skillPointMultipliersByLeve);
}

// Two groups of keys, cards and skill points, each split into common, rare and epic. A further
// rarity would need a key in both groups.
void TrickUpgradeConfigResponseData::Serialize(engine::Archive& archive) {
    archive("commonCardsPerLevel", commonCardsPerLevel)("rareCardsPerLevel", rareCardsPerLevel);
    archive("epicCardsPerLevel", epicCardsPerLevel)("commonSkillPointsPerLevel", commonSkillPointsPerLevel);
    archive("rareSkillPointsPerLevel", rareSkillPointsPerLevel)("epicSkillPointsPerLevel", epicSkillPointsPerLevel);
}

void TrackTokenConfigResponseData::Serialize(engine::Archive& archive) {
    archive("commonTokensByLevel", commonTokensByLevel)("rareTokensByLevel", rareTokensByLevel);
    archive("epicTokensByLevel", epicTokensByLevel);
}

// Ordinary and premium tickets have separate gem costs, ticketGemCost and premiumTicketGemCost, so
// a change to one leaves the other as it was.
void JamMatchConfigResponseData::Serialize(engine::Archive& archive) {
    archive("playersPerRoom", playersPerRoom)("jamTicketPrices", jamTicketPrices)("ticketGemCost", ticketGemCost);
    archive("premiumTicketGainPerJam", premiumTicketGainPerJam)("premiumJamTicketCost", premiumJamTicketCost);
    archive("premiumTicketGemCost", premiumTicketGemCost);
}

void ChallengeConfigResponseData::Serialize(engine::Archive& archive) {
    archive("maxSportLevel", maxSportLevel)("minSkipGemCost", minSkipGemCost)("skipGemsPerMinute", skipGemsPerMinute);
}

// The same four settings appear once for single player and once for multiplayer, told apart only
// by the prefix. The modes share no value, so a setting meant for both has to be given twice.
void MissionConfigResponseData::Serialize(engine::Archive& archive) {
    archive("singlePlayerMissionsPerSport", singlePlayerMissionsPerSport);
    archive("singlePlayerMissionRegenAmount", singlePlayerMissionRegenAmount);
    archive("singlePlayerMinSkipGemCost", singlePlayerMinSkipGemCost);
    archive("singlePlayerSkipGemsPerMinute", singlePlayerSkipGemsPerMinute);
    archive("multiplayerMissionsPerSport", multiplayerMissionsPerSport);
    archive("multiplayerMissionRegenAmount", multiplayerMissionRegenAmount);
    archive("multiplayerMinSkipGemCost", multiplayerMinSkipGemCost);
    archive("multiplayerSkipGemsPerMinute", multiplayerSkipGemsPerMinute);
}

// A league is named by sport and leagueName together, so the same league name can occur under
// several sports with different rewards and rating changes.
void LeagueConfigResponseData::Serialize(engine::Archive& archive) {
    archive("sport", sport)("leagueName", leagueName)("startingRp", startingRp)("rewardByPosition", rewardByPosition);
    archive("rpChangeByPosition", rpChangeByPosition);
}

void MentorProgressionConfigResponseData::Serialize(engine::Archive& archive) {
    archive("streetCredPerLevel", streetCredPerLevel)("lastMentorSportLevel", lastMentorSportLevel);
}

void StatUpgradeConfigResponseData::Serialize(engine::Archive& archive) {
    archive("costPerLevel", costPerLevel);
}

// The statFamily and sport pair says what the multipliers apply to; UpgradeStatsRequest uses the
// same two keys to say what to upgrade.
void StatLevelMultiplierConfigResponseData::Serialize(engine::Archive& archive) {
    archive("statFamily", statFamily)("sport", sport)("multiplierPerLevel", multiplierPerLevel);
}

// Nests the config records above, each under its own key, so their field names cannot clash: sport
// within a league config is apart from sport within a stat multiplier config.
void ConfigResponseData::Serialize(engine::Archive& archive) {
    archive("energyConfig", energyConfig)("trickCardConfig", trickCardConfig)("trickUpgradeConfig", trickUpgradeConfig);
    archive("trackTokenConfig", trackTokenConfig)("jamMatchConfig", jamMatchConfig)("challengeConfig", challengeConfig);
    archive("missionConfig", missionConfig)("leagueConfigs", leagueConfigs)("progressionConfigs", progressionConfigs);
    archive("mentorProgressionConfig", mentorProgressionConfig)("statUpgradeConfig", statUpgradeConfig);
    archive("statLevelMultiplierConfig", statLevelMultiplierConfig);
}

void GachaResponseData::Serialize(engine::Archive& archive) {
    archive("id", id)("items", items)("gachaIcon", gachaIcon)("gachaAsset", gachaAsset);
}

// trickId is the key that UpgradeTrickRequest sends back, so it has to stay the same for as long
// as players own the trick.
void TrickResponseData::Serialize(engine::Archive& archive) {
    archive("trickId", trickId)("family", family)("rarity", rarity)("sport", sport)("trickType", trickType);
    archive("style", style)("baseScore", baseScore)("lengthSeconds", lengthSeconds)("tailSeconds", tailSeconds);
    archive("animation", animation);
}

void CosmeticResponseData::Serialize(engine::Archive& archive) {
    archive("id", id)("rarity", rarity)("slot", slot)("sport", sport)("bodyType", bodyType)("asset", asset);
    archive("icon", icon)("objectName", objectName)("materialPath", materialPath)("brandName", brandName);
    archive("brandLogo", brandLogo)("requiredRp", requiredRp)("requiredSportLevel", requiredSportLevel);
    archive("hideSecondaryHair", hideSecondaryHair);
}

// cosmeticsBySlot has the same name as the field in ChangeAppearanceRequest, but a preset has no
// sport of its own.
void CosmeticsPresetResponseData::Serialize(engine::Archive& archive) {
    archive("id", id)("bodyType", bodyType)("cosmeticsBySlot", cosmeticsBySlot);
}

// There is no id. Sport, sportLevel and grade tell challenges apart, and ClaimChallengeRequest
// sends the same three back, so two entries that agree in all three could not be told apart by a
// claim.
void ChallengeResponseData::Serialize(engine::Archive& archive) {
    archive("sport", sport)("sportLevel", sportLevel)("grade", grade)("requiredScore", requiredScore);
    archive("rewardGacha", rewardGacha);
}

// The category and action pair is also what MissionProgressRequestData reports with an amount, so
// both sides must spell the two values alike for progress to be matched.
void MissionLogicResponseData::Serialize(engine::Archive& archive) {
    archive("category", category)("action", action);
}

// The logic record says what counts and requiredAmount says how much of it is needed. With
// requiredAmount 10, a player's currentAmount of 7 leaves 3 to go.
void MissionResponseData::Serialize(engine::Archive& archive) {
    archive("id", id)("description", description)("gameMode", gameMode)("sport", sport)("logic", logic);
    archive("requiredAmount", requiredAmount)("rewardGacha", rewardGacha);
}

void TrackPieceResponseData::Serialize(engine::Archive& archive) {
    archive("id", id)("pieceSet", pieceSet)("sport", sport)("rarity", rarity)("requiredSportLevel", requiredSportLevel);
    archive("gachaPools", gachaPools)("blockId", blockId)("spots", spots);
}

// Each currency has its own cost key, so a banner can give a price in several of them.
// BannerPullRequest sends back only the bannerId and no price.
void TrackPieceBannerResponseData::Serialize(engine::Archive& archive) {
    archive("bannerId", bannerId)("gachaId", gachaId)("style", style)("plywoodCost", plywoodCost);
    archive("freshTokenCost", freshTokenCost)("wildTokenCost", wildTokenCost)("darkTokenCost", darkTokenCost);
    archive("gemCost", gemCost);
}

// mentorId is the key that the unlock and upgrade requests carry; the name and the other texts are
// not used there to find a mentor.
void MentorResponseData::Serialize(engine::Archive& archive) {
    archive("mentorId", mentorId)("sport", sport)("style", style)("requiredSportLevel", requiredSportLevel);
    archive("tokenCost", tokenCost)("image", image)("name", name)("country", country)("quote", quote)("color", color);
    archive("socialMediaLinks", socialMediaLinks)("rewardsPerLevel", rewardsPerLevel);
}

// The root of the static content. Each key holds a whole record or list whose elements name their
// own fields, so a new catalogue needs a member in the struct and a pair here.
void GameDataResponseData::Serialize(engine::Archive& archive) {
    archive("configs", configs)("gachas", gachas)("tricks", tricks)("cosmetics", cosmetics);
    archive("cosmeticsPresets", cosmeticsPresets)("challenges", challenges)("missions", missions);
    archive("trackPieces", trackPieces)("trackPieceBanners", trackPieceBanners)("mentors", mentors)("blocks", blocks);
}

}  // namespace Scrimlands
