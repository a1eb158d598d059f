#pragma once

#include "framework/app/Manager.h"
#include "game/meta/player/IPlayerProgressionManager.h"
#include "game/meta/sports/Challenge.h"
#include "game/protocol/gamedata/Catalogues.h"

namespace Scrimlands {

class RewardClaim;

/// The sport levels and ranks, the rank-challenge definitions of every sport and level, and one live `Challenge` per
/// sport with its cooldown. Five levels make a rank; a claimed challenge raises the level by one.
class SportManager : public MetaManager, public IPlayerProgressionManager {
public:
    /// Challenges, and so levels, per rank.
    static constexpr int RANK_CHALLENGE_COUNT = 5;

    void ApplyLoginData(const ILoginResponse& loginResponse) override;
    /// Takes the sport levels.
    void ApplyProgressionData(const PlayerProgressionResponseData& progression) override;

    /// Levels start at 1.
    int GetLevel(Sport sport) const;
    /// Levels 1-5 are rank 1, 6-10 rank 2.
    int GetRank(Sport sport) const;
    /// The step within the rank, 0 to 4.
    int GetCurrentChallengeIndex(Sport sport) const;
    int MaxLevel() const { return m_maxLevel; }
    int MaxRank() const { return m_maxRank; }
    /// A level below the first, as the backend may send, counts as the first.
    static int RankOfLevel(int level) { return (std::max(level, 1) - 1) / RANK_CHALLENGE_COUNT + 1; }
    static int StepOfLevel(int level) { return (std::max(level, 1) - 1) % RANK_CHALLENGE_COUNT; }

    /// Null when the sport has none.
    Challenge* GetCurrentChallenge(Sport sport) const;
    /// Throws "Invalid rank or step {0} - {1}" outside the ranks and steps.
    const ChallengeResponseData& GetChallengeData(Sport sport, int rank, int challengeIndex) const;
    /// The five definitions of a rank.
    std::vector<ChallengeResponseData> GetRankChallenges(Sport sport, int rank) const;
    /// Every definition of the sport that the login's game data holds, by sport level, whether or not a rank holds it.
    std::span<const ChallengeResponseData> GetChallengeDefinitions(Sport sport) const;
    /// Gems to end the cooldown now; -1 when the sport has no challenge.
    int GetChallengeRegenGemPrice(Sport sport) const;

    /// Buys the end of the cooldown; the gems leave with the answer's inventory.
    void SkipChallengeTimer(Sport sport, Action callback);
    /// Opens the reward popup, claims the sport's challenge and hands the rewards to the popup. The callback runs
    /// when the popup closes. Returns the claim, whose popup may be told more before it enters.
    Ptr<RewardClaim> ClaimChallenge(Sport sport, Action callback);
    /// Takes the claimable flag that a finished home-track run reports.
    void RefreshCurrentChallengeClaimability(const PlayerChallengeResponseData& challenge, Sport sport);

    /// The sport, the countdown text (empty when it ended) and the skip price.
    Event<Sport, const std::string&, int> OnChallengeTimerChange;
    /// Whether the sport's wait is over: its current challenge, if any, is on no countdown. A view that counts down
    /// asks it when `OnChallengeTimerChange` brings an empty text, as the challenges are made anew at a wait's end.
    bool IsChallengeWaitOver(Sport sport) const;

    /// "bmx.hometrack.challenges" and its twins.
    static std::string NotificationKey(Sport sport);

protected:
    void OnDispose() override {}

private:
    void ApplyChallenges(const std::vector<PlayerSportChallengesResponseData>& challengesBySport);
    void RefreshChallenge(Sport sport, engine::DateTime nextAvailableAt,
                          const std::optional<PlayerChallengeResponseData>& challenge);
    void OnTimerChange(Challenge& challenge, const std::string& text);
    void OnTimerEnd(Challenge& challenge);
    Ptr<Challenge> MakeChallenge(const PlayerSportChallengesResponseData& data);

    int m_maxLevel = 0;
    int m_maxRank = 0;
    int m_challengeMinSkipGemCost = 0;
    float m_challengeSkipGemsPerMinute = 0;
    std::map<Sport, int> m_sportLevels;
    std::map<Sport, std::vector<ChallengeResponseData>> m_challengeLists;
    std::map<Sport, PlayerSportChallengesResponseData> m_challenges;
    std::map<Sport, Ptr<Challenge>> m_currentChallenges;
};

}  // namespace Scrimlands
