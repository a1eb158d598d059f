#pragma once

#include "framework/app/Manager.h"
#include "framework/services/progression/Progression.h"
#include "game/meta/player/IPlayerProgressionManager.h"
#include "game/protocol/gamedata/Configs.h"

namespace Scrimlands {

struct ClaimJamMatchRewardsResponse;

/// The configuration of one league of one sport: where it starts and what each finishing place in a jam brings.
struct LeagueData {
    explicit LeagueData(const LeagueConfigResponseData& config);

    League league = League::BRONZE;
    Sport sport = Sport::NONE;
    /// The rank points at which it starts.
    int startingRp = 0;
    /// The reward of each finishing position in a jam.
    std::vector<std::string> rewardByPosition;
    /// The rank-point change of each finishing position, position 1 first.
    std::vector<int> rpChangeByPosition;

    std::string Name() const;
    std::string NameLocalizationId() const;
    std::string Icon() const;
};

/// Each sport's league standing (rank points and league), the league configurations, and each sport's league
/// progression whose reward branch holds five rewards per league.
class LeagueManager : public MetaManager, public IPlayerProgressionManager {
public:
    static constexpr int REWARDS_PER_LEAGUE = 5;
    static constexpr std::string_view BMX_PROGRESSION_ID = "seasonBmxLeague";
    static constexpr std::string_view SKATE_PROGRESSION_ID = "seasonSkateLeague";
    static constexpr std::string_view FREERUN_PROGRESSION_ID = "seasonFreerunLeague";
    static constexpr std::string_view BMX_PROGRESSION_RP = "bmxRp";
    static constexpr std::string_view SKATE_PROGRESSION_RP = "skateRp";
    static constexpr std::string_view FREERUN_PROGRESSION_RP = "freerunRp";
    /// The span of the last league, which has no next one to end it.
    static constexpr int LAST_LEAGUE_SPAN = 2500;

    LeagueManager();

    void ApplyLoginData(const ILoginResponse& loginResponse) override;
    void ApplyProgressionData(const PlayerProgressionResponseData& progression) override;
    /// Takes the league and rank points that a jam claim resulted in.
    void ApplyMatchResult(Sport sport, const ClaimJamMatchRewardsResponse& response);
    void UpdateNotifications() {}

    /// 0 when the sport has none.
    int GetRankPoints(Sport sport) const;
    /// BRONZE when the sport has none.
    League GetLeague(Sport sport) const;
    /// From the league's start towards the next league's, not clamped.
    float GetLeagueProgress(Sport sport) const;
    const LeagueData& GetLeagueData(Sport sport, League league) const;
    /// The sport's leagues by starting rank points.
    std::vector<LeagueData> GetLeagueData(Sport sport) const;
    /// Null for the last league.
    const LeagueData* GetNextLeagueData(Sport sport, League league) const;
    /// Throws for an index outside 0..4.
    const ProgressionReward& GetProgressionReward(Sport sport, League league, int rewardIndex) const;
    const ProgressionMilestone& GetProgressionMilestone(Sport sport, League league, int rewardIndex) const;
    /// Opens the reward popup and claims the reward; the callback may be null.
    void ClaimReward(Sport sport, League league, int rewardIndex, Action callback);
    Progression& GetProgression(Sport sport) const;
    /// The last value of the sport's rank-point resource.
    int GetProgressionRp(Sport sport) const;

    static std::string GetName(League league);
    /// "league_gold" and its twins.
    static std::string GetNameLocalizationId(League league);
    /// The sport does not change it.
    static std::string GetIcon(Sport sport, League league);
    static std::string GetGradient(League league);
    static std::string GetBackgroundColor(League league);
    /// The milestone of a reward in the league progression.
    static int MilestoneOf(League league, int rewardIndex) { return rewardIndex + int(league) * REWARDS_PER_LEAGUE; }

protected:
    void OnDispose() override { m_leagueData.clear(); }

private:
    static void CheckRewardIndex(int rewardIndex);

    std::map<Sport, League> m_leagues;
    std::map<Sport, int> m_rp;
    std::map<Sport, std::map<League, LeagueData>> m_leagueData;
    std::map<Sport, Ptr<Progression>> m_progressions;
    std::map<Sport, int> m_progressionRp;
};

}  // namespace Scrimlands
