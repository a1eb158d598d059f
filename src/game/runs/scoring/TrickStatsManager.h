#pragma once

#include "framework/app/Manager.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

enum class ScoreUnit { POINTS, POINTS_PER_METER };
ENUM_NAMES(ScoreUnit, POINTS, POINTS_PER_METER)

/// The names of the statistics.
namespace TrickStats {
inline constexpr std::string_view FRONTFLIP = "frontflip";
inline constexpr std::string_view BACKFLIP = "backflip";
inline constexpr std::string_view FRONT_MANUAL = "front_manual";
inline constexpr std::string_view REAR_MANUAL = "rear_manual";
inline constexpr std::string_view DEFAULT_GRIND = "default_grind";
inline constexpr std::string_view SLIDE = "slide";
inline constexpr std::string_view QUICKTRICK = "quick_trick";
inline constexpr std::string_view DEFAULT_VAULT = "default_vault";
}  // namespace TrickStats

/// What a move that every rider has is worth, at each rank of its sport.
class TrickStat {
public:
    TrickStat(Scrimlands::Sport sport, std::string_view id, ScoreUnit unit, std::span<const int> values)
        : m_sport(sport), m_id(id), m_unit(unit), m_values(values.begin(), values.end()) {}

    Scrimlands::Sport Sport() const { return m_sport; }
    const std::string& Id() const { return m_id; }
    ScoreUnit Unit() const { return m_unit; }
    const std::vector<int>& Values() const { return m_values; }
    std::string LocalizationId() const;
    std::string UnitLocalizationId() const;
    std::string Icon() const;

    /// A rank outside the table reads its nearer end.
    int GetScore(int rank) const;
    /// At the player's rank.
    int GetScore() const;

private:
    Scrimlands::Sport m_sport;
    std::string m_id;
    ScoreUnit m_unit;
    std::vector<int> m_values;
};

/// The built-in statistics of each sport.
class TrickStatsManager : public MetaManager {
public:
    TrickStatsManager();

    void ApplyLoginData(const ILoginResponse& loginResponse) override;

    /// In the order in which they are shown. Empty for NONE.
    std::span<const TrickStat> GetStats(Sport sport) const;
    /// A statistic that the sport lacks is logged, and scores 0.
    int GetScore(Sport sport, std::string_view statId, int rank) const;
    /// At the player's rank.
    int GetScore(Sport sport, std::string_view statId) const;

protected:
    void OnDispose() override {}

private:
    void AddStat(Sport sport, std::string_view id, std::span<const int> values);

    std::map<Sport, std::vector<TrickStat>> m_scorePerLevel;
};

}  // namespace Scrimlands
