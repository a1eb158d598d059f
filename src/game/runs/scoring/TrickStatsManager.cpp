/*
 * Holds the built-in points for the moves that every rider has, by sport and rank. The constructor
 * fills m_scorePerLevel through AddStat, and each TrickStat copies its table, so nothing here
 * waits for the login. A score lookup finds the sport's list, then the statistic by its id, and
 * leaves the rank to TrickStat::GetScore.
 */
#include "game/runs/scoring/TrickStatsManager.h"

#include "framework/app/Log.h"
#include "game/protocol/messages/Login.h"

namespace Scrimlands {

namespace {

// The points at ranks 1 to 20, each table named after its first value.
constexpr std::array<int, 20> T300{300, 325, 350, 375,  425,  475,  525,  575,  625,  700,
                                   775, 850, 925, 1025, 1125, 1250, 1375, 1525, 1675, 1850};
constexpr std::array<int, 20> T225{225, 250, 275, 300, 325, 350, 375,  425,  475,  525,
                                   575, 625, 700, 775, 850, 925, 1025, 1125, 1250, 1375};
constexpr std::array<int, 20> T250{250, 275, 300, 325, 350, 375,  425,  475,  525,  575,
                                   625, 700, 775, 850, 925, 1025, 1125, 1250, 1375, 1525};
constexpr std::array<int, 20> T200{200, 225, 250, 275, 300, 325, 350, 375,  425,  475,
                                   525, 575, 625, 700, 775, 850, 925, 1025, 1125, 1250};
constexpr std::array<int, 20> T175{175, 195, 215, 235, 260, 285, 315, 345, 380, 420,
                                   460, 505, 555, 610, 670, 735, 810, 890, 980, 1080};
constexpr std::array<int, 20> T150{150, 165, 180, 200, 220, 240, 265, 290, 320, 350,
                                   385, 425, 470, 515, 565, 620, 680, 750, 825, 910};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = char(std::tolower(letter));
    return lower;
}

}  // namespace

std::string TrickStat::LocalizationId() const {
    return "stat_" + Lower(m_id);
}

std::string TrickStat::UnitLocalizationId() const {
    return "stat_unit_" + LowerName(m_unit);
}

std::string TrickStat::Icon() const {
    return "images/stats/stat_icon_" + LowerName(m_sport) + "_" + Lower(m_id);
}

// Rank 1 reads entry 0. In T300, rank 10 gives 700, rank 0 gives 300 and rank 25 gives 1850. The
// empty case must leave first, since the clamp's upper bound would be -1, below its lower one.
int TrickStat::GetScore(int rank) const {
    if (m_values.empty()) return 0;
    return m_values[size_t(std::clamp(rank - 1, 0, int(m_values.size()) - 1))];
}

TrickStatsManager::TrickStatsManager() {
    // The order of the calls is the order in which GetStats lists the statistics.
    for (const Sport sport : {Sport::BMX, Sport::SKATE}) {
        AddStat(sport, TrickStats::QUICKTRICK, T300);
        AddStat(sport, TrickStats::DEFAULT_GRIND, T225);
        AddStat(sport, TrickStats::FRONTFLIP, T250);
        AddStat(sport, TrickStats::BACKFLIP, T200);
        AddStat(sport, TrickStats::FRONT_MANUAL, T175);
        AddStat(sport, TrickStats::REAR_MANUAL, T150);
    }
    // Freerun has no manuals, so asking for one logs an error and scores 0. It also pays other
    // rates for the same ids: a backflip starts at 300 here and at 200 in the other two sports.
    AddStat(Sport::FREERUN, TrickStats::DEFAULT_VAULT, T150);
    AddStat(Sport::FREERUN, TrickStats::BACKFLIP, T300);
    AddStat(Sport::FREERUN, TrickStats::FRONTFLIP, T200);
    AddStat(Sport::FREERUN, TrickStats::SLIDE, T300);
}

// An id is unique within its sport. Adding it again replaces the entry where it stands, which
// keeps its place in the shown order.
void TrickStatsManager::AddStat(Sport sport, std::string_view id, std::span<const int> values) {
    std::vector<TrickStat>& stats = m_scorePerLevel[sport];
    const auto existing = std::ranges::find(stats, id, &TrickStat::Id);
    if (existing != stats.end()) {
        *existing = TrickStat(sport, id, ScoreUnit::POINTS, values);
    } else {
        stats.emplace_back(sport, id, ScoreUnit::POINTS, values);
    }
}

// Takes nothing from the response; it only rejects one of the wrong type, as TrickManager does.
void TrickStatsManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    if (!dynamic_cast<const TXLoginResponse*>(&loginResponse)) throw std::invalid_argument("Invalid login data");
}

// The span views the manager's own vector and copies nothing, so it must not outlive the manager.
std::span<const TrickStat> TrickStatsManager::GetStats(Sport sport) const {
    const auto stats = m_scorePerLevel.find(sport);
    if (stats == m_scorePerLevel.end()) return {};
    return stats->second;
}

int TrickStatsManager::GetScore(Sport sport, std::string_view statId, int rank) const {
    const std::span<const TrickStat> stats = GetStats(sport);
    const auto stat = std::ranges::find(stats, statId, &TrickStat::Id);
    if (stat == stats.end()) {
        Log::Error(fmt::format("Failed to get score: {} - {}", engine::EnumName(sport), statId));
        return 0;
    }
    return stat->GetScore(rank);
}

}  // namespace Scrimlands
