/*
 * Keeps the trick catalogue and the upgrade costs that arrive with the login, and answers
 * questions about them. ApplyLoginData checks the response type and hands its game data to
 * ApplyGameData, which refills m_upgradeRequirements and m_tricks. The list getters filter
 * m_tricks through GetTricks, and the getters that throw reach FindTrick by way of RequireTrick.
 * Before the first login the lists are empty, those getters throw, and the costs for common, rare
 * and epic are zero. Scores and vault contact data depend on the trick passed in, not on the
 * catalogue.
 */
#include "game/runs/scoring/TrickManager.h"

#include "framework/app/Log.h"
#include "game/protocol/messages/Login.h"

namespace Scrimlands {

namespace {

/// The entries of the upgrade tables, from level 1 to the last but one.
constexpr int REQUIREMENT_COUNT = TrickManager::TrickConfigs::trickMaxLevel - 1;

const std::map<std::string, VaultAnimationData, std::less<>>& VaultAnimations() {
    static const std::map<std::string, VaultAnimationData, std::less<>> animations{
        {"vault_default", {1.6f, 0.45f, 34}},
        {"vault_kong", {1.6f, 0.65f, 34}},
        {"vault_shoulderroll", {1.8f, 0.75f, 44}},
    };
    return animations;
}

constexpr VaultAnimationData FALLBACK_VAULT{1.5f, 0.5f, 34};

// Joins the two columns of one rarity into exactly 29 entries, one for each step between levels 1
// and 30. Longer columns are cut off; a shorter one throws before anything is built.
std::vector<TrickUpgradeRequirement> Requirements(const std::vector<int>& skillPoints, const std::vector<int>& cards,
                                                  std::string_view rarity) {
    if (skillPoints.size() < REQUIREMENT_COUNT || cards.size() < REQUIREMENT_COUNT) {
        throw FormatError(fmt::format("The upgrade table of {} tricks is too short", rarity));
    }
    std::vector<TrickUpgradeRequirement> requirements;
    for (size_t level = 0; level < REQUIREMENT_COUNT; ++level)
        requirements.push_back({skillPoints[level], cards[level]});
    return requirements;
}

}  // namespace

void TrickManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const auto* login = dynamic_cast<const TXLoginResponse*>(&loginResponse);
    if (!login) throw std::invalid_argument("Invalid login data");
    ApplyGameData(login->gameData);
}

void TrickManager::ApplyGameData(const GameDataResponseData& gameData) {
    const TrickUpgradeConfigResponseData& config = gameData.configs.trickUpgradeConfig;
    // Built in a local map first: a short table throws here, while the previous costs and
    // catalogue are still in place.
    std::map<Rarity, std::vector<TrickUpgradeRequirement>> requirements{
        {Rarity::COMMON, Requirements(config.commonSkillPointsPerLevel, config.commonCardsPerLevel, "common")},
        {Rarity::RARE, Requirements(config.rareSkillPointsPerLevel, config.rareCardsPerLevel, "rare")},
        {Rarity::EPIC, Requirements(config.epicSkillPointsPerLevel, config.epicCardsPerLevel, "epic")},
    };
    m_upgradeRequirements = std::move(requirements);

    // A login after a restart of the session brings the whole catalogue again.
    m_tricks.clear();
    // Each reload makes new Trick objects, so a pointer kept from before no longer equals the
    // catalogue's entry of the same id.
    for (const TrickResponseData& trick : gameData.tricks) m_tricks.push_back(New<Trick>(trick));
}

// Walks the whole catalogue and builds a new list on each call, even when only its size is wanted.
Tricks TrickManager::GetTricks(TrickType type, Sport sport, TrickStyle style) const {
    Tricks tricks;
    for (const Ptr<Trick>& trick : m_tricks) {
        if (trick->type == type && trick->sport == sport && (style == TrickStyle::ANY || trick->style == style)) {
            tricks.push_back(trick);
        }
    }
    return tricks;
}

Tricks TrickManager::GetAirTricks(Sport sport, TrickStyle style) const {
    return GetTricks(TrickType::airSpot, sport, style);
}

Tricks TrickManager::GetQuickTricks(Sport sport, TrickStyle style) const {
    return GetTricks(TrickType::quickTrick, sport, style);
}

Tricks TrickManager::GetGrindTricks(Sport sport, TrickStyle style) const {
    return GetTricks(TrickType::grindSpot, sport, style);
}

Tricks TrickManager::GetVaultTricks(Sport sport) const {
    return GetTricks(TrickType::vaultSpot, sport);
}

Tricks TrickManager::GetDefaultGrindTricks(Sport sport, TrickStyle style) const {
    return GetTricks(TrickType::defaultGrind, sport, style);
}

Tricks TrickManager::GetDefaultVaultTricks(Sport sport, TrickStyle style) const {
    return GetTricks(TrickType::defaultVault, sport, style);
}

// With duplicate ids the first in catalogue order wins.
Ptr<Trick> TrickManager::FindTrick(std::string_view id) const {
    const auto trick = std::ranges::find_if(m_tricks, [&](const Ptr<Trick>& each) { return each->id == id; });
    return trick == m_tricks.end() ? Ptr<Trick>() : *trick;
}

// A null isOfKind accepts a trick of any kind. An unknown id and a known id of the wrong kind end
// in the same exception.
Ptr<Trick> TrickManager::RequireTrick(std::string_view id, bool (Trick::*isOfKind)() const) const {
    Ptr<Trick> trick = FindTrick(id);
    if (!trick || (isOfKind && !((*trick).*isOfKind)())) {
        throw std::out_of_range(fmt::format("The catalogue has no such trick: {}", id));
    }
    return trick;
}

Ptr<Trick> TrickManager::GetTrick(std::string_view id) const {
    return RequireTrick(id, nullptr);
}

Ptr<Trick> TrickManager::GetAirTrick(std::string_view id) const {
    return RequireTrick(id, &Trick::IsAirTrick);
}

Ptr<Trick> TrickManager::GetVaultTrick(std::string_view id) const {
    return RequireTrick(id, &Trick::IsVaultTrick);
}

Ptr<Trick> TrickManager::GetGrindTrick(std::string_view id) const {
    return RequireTrick(id, &Trick::IsGrindTrick);
}

int TrickManager::GetTotalTrickCount(Sport sport) const {
    int count = 0;
    // Names the three styles instead of passing ANY, which would count the tricks of style NONE
    // too.
    for (const TrickStyle style : {TrickStyle::DARK, TrickStyle::WILD, TrickStyle::FRESH}) {
        count += GetAirTrickTotalCount(sport, style) + GetGrindTrickTotalCount(sport, style);
    }
    return count;
}

TrickUpgradeRequirement TrickManager::GetUpgradeRequirement(Rarity rarity, int currentLevel) const {
    // Checked before the rarity, so at level 30 or above even an unsupported rarity gets a zero
    // cost instead of the exception below.
    if (currentLevel >= TrickConfigs::trickMaxLevel) return {};
    const auto table = m_upgradeRequirements.find(rarity);
    if (table == m_upgradeRequirements.end()) {
        if (rarity != Rarity::COMMON && rarity != Rarity::RARE && rarity != Rarity::EPIC) {
            throw NotSupportedError("getUpgradeRequirement() Rarity: " + std::to_string(int(rarity)));
        }
        return {};  // before the login
    }
    // ApplyGameData fills all three tables at once and to equal length, so the common one gives
    // the last index, 28, for each. Level 1 reads entry 0 and level 29 entry 28; a level of 0 or
    // less also reads entry 0.
    const int last = int(m_upgradeRequirements.at(Rarity::COMMON).size()) - 1;
    return table->second[size_t(std::clamp(currentLevel - 1, 0, last))];
}

int TrickManager::GetTrickScore(const Trick& trick, int level) {
    // A level or base score from the backend may grow a score past an int. Scores travel as floats and come back as
    // ints, so they stop at the largest int below 2^31 that a float holds: 2^31 - 128.
    constexpr int LARGEST_SCORE = 2147483520;
    // A base of 0 leaves here because a huge level makes the growth infinite, and infinity times 0
    // is NaN, which the clamp below would let through to the int conversion.
    if (level < 2 || trick.baseScore == 0) return std::clamp(trick.baseScore, -LARGEST_SCORE, LARGEST_SCORE);
    const float growth = std::pow(TrickConfigs::trickScorePerLevelUp, float(level - 1));
    // The clamp comes before the conversion, as a float beyond the int range has no defined int
    // value. The conversion drops the fraction: a base of 15 at level 2 grows to 16.5 and scores
    // 16.
    return int(std::clamp(growth * float(trick.baseScore), -float(LARGEST_SCORE), float(LARGEST_SCORE)));
}

VaultAnimationData TrickManager::GetVaultContactOffset(const Trick& trick) {
    const auto entry = VaultAnimations().find(trick.animation);
    if (entry != VaultAnimations().end()) return entry->second;
    Log::Error("Failed to get vault animation contact offset: " + trick.animation);
    return FALLBACK_VAULT;
}

}  // namespace Scrimlands
