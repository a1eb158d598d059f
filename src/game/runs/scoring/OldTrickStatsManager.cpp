/*
 * Keeps the backend's statistics, grouped by sport and family, and works out scores and upgrade
 * costs from them. The configuration creates the families with their multipliers and fills the
 * cost table; the player's records then put statistics and levels into those families, so the
 * configuration must be applied first. A score is a statistic's base value times its family's
 * multiplier at the statistic's level. Applying records ends by refreshing the badges for
 * affordable upgrades.
 */
#include "game/runs/scoring/OldTrickStatsManager.h"

#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/managers/NotificationManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/protocol/messages/Login.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

/// What a statistic scores that no family holds.
constexpr int UNKNOWN_SLIDE_SCORE = 25;

}  // namespace

// Only the level changes; base value and family stay as the first record gave them.
void OldTrickStat::Apply(const PlayerStatResponseData& data) {
    if (data.name == name) level = data.level;
}

// Gives 0 while the family has no statistics.
int TrickStatsFamily::BaseValue() const {
    int value = 0;
    for (const auto& [name, stat] : m_stats) value = std::max(value, stat.baseValue);
    return value;
}

// Levels count from 1 and the factors build on one another: with multipliers 1, 1.5 and 2, level 2
// gives 1.5 and level 3 gives 3. Level 0 is out of range.
float TrickStatsFamily::GetMultiplier(int level) const {
    if (level < 1 || level > int(m_multipliers.size())) {
        Log::Error(
            fmt::format("Failed to get stat multiplier: {} - {} - {}", engine::EnumName(m_sport), m_name, level));
        return 1;
    }
    float product = 1;
    for (int index = 0; index < level; ++index) product *= m_multipliers[size_t(index)];
    return product;
}

// The pointer leads into the family's map, so it holds through later insertions but not beyond the
// life of the family.
const OldTrickStat* TrickStatsFamily::GetStat(const std::string& name) const {
    const auto stat = m_stats.find(name);
    return stat == m_stats.end() ? nullptr : &stat->second;
}

void TrickStatsFamily::SetStat(const PlayerStatResponseData& data) {
    if (auto stat = m_stats.find(data.name); stat != m_stats.end()) {
        stat->second.Apply(data);
    } else {
        m_stats.emplace(data.name, OldTrickStat(m_sport, data));
    }
    // The family takes the level of whichever record came last, so its statistics are treated as
    // sharing one level.
    m_level = data.level;
}

// Throws when the response is of another type. The order of the two calls matters: records whose
// family is not configured yet would be logged and skipped.
void OldTrickStatsManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const auto* login = dynamic_cast<const TXLoginResponse*>(&loginResponse);
    if (!login) throw std::invalid_argument("Invalid login data");
    ApplyConfig(login->gameData.configs);
    ApplyStats(login->stats);
}

void OldTrickStatsManager::ApplyConfig(const ConfigResponseData& configs) {
    m_upgradeCostPerLevel = configs.statUpgradeConfig.costPerLevel;
    for (const StatLevelMultiplierConfigResponseData& config : configs.statLevelMultiplierConfig) {
        std::vector<Ptr<TrickStatsFamily>>& families = m_statsFamilies[config.sport];
        // A family of the same name is replaced in its place in the list, by one at level 0
        // without statistics until `ApplyStats` fills it. Whoever still holds the old one no
        // longer sees updates. Families that the new configuration leaves out remain.
        auto family = New<TrickStatsFamily>(config.statFamily, config.sport, config.multiplierPerLevel);
        const auto same = std::ranges::find(families, config.statFamily, &TrickStatsFamily::Name);
        if (same != families.end()) {
            *same = family;
        } else {
            families.push_back(family);
        }
    }
}

// An unknown sport or family costs only its own records; the rest are still applied.
void OldTrickStatsManager::ApplyStats(const PlayerStatsResponseData& stats) {
    for (const auto& [sport, list] : stats.statsBySport) {
        if (!m_statsFamilies.contains(sport)) {
            Log::Error("Failed to find stats families: " + engine::EnumName(sport));
            continue;
        }
        for (const PlayerStatResponseData& stat : list) {
            if (TrickStatsFamily* family = FindFamily(sport, stat.family)) {
                family->SetStat(stat);
            } else {
                Log::Error("Failed to find stats family: " + stat.family);
            }
        }
    }
    UpdateNotifications();
}

// The manager's list keeps the ownership, so the pointer is good only until the family is replaced
// or cleared.
TrickStatsFamily* OldTrickStatsManager::FindFamily(Sport sport, const std::string& name) const {
    const auto families = m_statsFamilies.find(sport);
    if (families == m_statsFamilies.end()) return nullptr;
    const auto family = std::ranges::find(families->second, name, &TrickStatsFamily::Name);
    return family == families->second.end() ? nullptr : family->Get();
}

// Costs are listed from level 1 and clamped at both ends: with costs 10, 20 and 30, level 0 gives
// 10 and level 9 gives 30. The empty table must be caught first, because `std::clamp` is undefined
// when its upper bound is below its lower one.
int OldTrickStatsManager::GetUpgradeCost(int level) const {
    if (m_upgradeCostPerLevel.empty()) return 0;
    return m_upgradeCostPerLevel[size_t(std::clamp(level - 1, 0, MaxLevel() - 1))];
}

float OldTrickStatsManager::GetMultiplier(Sport sport, const std::string& family, int level) const {
    // Checked apart from the family only so that the log tells which of the two is missing.
    if (!m_statsFamilies.contains(sport)) {
        Log::Error(fmt::format("Failed to get stat multiplier, sport missiong: {} - {} - {}", engine::EnumName(sport),
                               family, level));
        return 1;
    }
    const TrickStatsFamily* found = FindFamily(sport, family);
    if (!found) {
        Log::Error(fmt::format("Failed to get stat multiplier, family missing: {} - {} - {}", engine::EnumName(sport),
                               family, level));
        return 1;
    }
    return found->GetMultiplier(level);
}

// Looks through the sport's families in order, and the first that holds the statistic decides. The
// product is cut to a whole number: a base of 25 at 1.5 gives 37.
int OldTrickStatsManager::GetScore(Sport sport, const std::string& stat) const {
    if (const auto families = m_statsFamilies.find(sport); families != m_statsFamilies.end()) {
        for (const Ptr<TrickStatsFamily>& family : families->second) {
            if (const OldTrickStat* found = family->GetStat(stat)) {
                return int(family->GetMultiplier(found->level) * float(found->baseValue));
            }
        }
    }
    if (stat == "slide") {
        Log::Error(fmt::format("Implement trick stat: {} - {}", engine::EnumName(sport), stat));
        return UNKNOWN_SLIDE_SCORE;
    }
    Log::Error(fmt::format("Failed to get stat score: {} - {}", engine::EnumName(sport), stat));
    return 0;
}

std::vector<Ptr<TrickStatsFamily>> OldTrickStatsManager::GetFamilies(Sport sport) const {
    const auto families = m_statsFamilies.find(sport);
    return families == m_statsFamilies.end() ? std::vector<Ptr<TrickStatsFamily>>{} : families->second;
}

// Each family is weighed against the full number of points, not against what the others would
// leave: with 30 points, two upgrades at 20 each count as 2.
int OldTrickStatsManager::CountUpgradable(Sport sport, int statPoints) const {
    int count = 0;
    for (const Ptr<TrickStatsFamily>& family : GetFamilies(sport)) {
        const int next = family->Level() + 1;
        if (next < MaxLevel() && GetUpgradeCost(next) <= statPoints) ++count;
    }
    return count;
}

void OldTrickStatsManager::UpdateNotifications() const {
    // Statistics can be applied without a running game, and then there is no player to read points
    // from.
    if (!Game::TryInstance()) return;
    const int statPoints = Game::PlayerData().StatPoints();
    for (const Sport sport : SPORTS) {
        // A count of 0 is sent too, which replaces an earlier badge.
        App::NotificationManager().SetNotificationCount(LowerName(sport) + ".mentors.stats",
                                                        CountUpgradable(sport, statPoints));
    }
}

}  // namespace Scrimlands
