#pragma once

#include "engine/time/DateTime.h"
#include "framework/app/Manager.h"
#include "framework/services/progression/Progression.h"
#include "game/meta/player/IPlayerProgressionManager.h"

namespace Scrimlands {

/// The season and its track: season XP fills the progression "seasonTrack", whose milestones each have a reward on
/// the free branch and on the paid one, which the premium pass unlocks. Sets the "season" badge and claims rewards.
class SeasonManager : public MetaManager, public IPlayerProgressionManager {
public:
    static constexpr std::string_view SEASON_TRACK_PROGRESSION_ID = "seasonTrack";
    static constexpr std::string_view SEASON_XP_NAME = "seasonXp";
    static constexpr std::string_view BRANCH_FREE = "free";
    static constexpr std::string_view BRANCH_PAID = "paid";
    /// The branch unlock that the premium pass brings.
    static constexpr std::string_view PAID_UNLOCK = "seasonTrack.paid";
    static constexpr std::string_view NOTIFICATION_KEY = "season";

    SeasonManager();

    void ApplyLoginData(const ILoginResponse& loginResponse) override;
    void ApplyProgressionData(const PlayerProgressionResponseData& progression) override;
    /// The badge counts the claimable milestones.
    void UpdateNotifications();

    int SeasonXp() const { return m_seasonXp; }
    bool HasPremium() const { return m_hasPremium; }
    void SetHasPremium(bool hasPremium) { m_hasPremium = hasPremium; }
    int SeasonNumber() const { return m_seasonNumber; }
    engine::DateTime StartedAt() const { return m_startedAt; }
    engine::DateTime EndsAt() const { return m_endsAt; }

    /// -1 before the first.
    int ReachedMilestone() const;
    /// Whether the milestone is the one after the reached one, which the track marks with the season's xp.
    bool IsNextMilestone(int milestone) const { return milestone >= 0 && milestone - 1 == ReachedMilestone(); }
    int MilestoneCount() const;
    /// Towards the next milestone, 0..1.
    float MilestoneProgress() const;
    bool HasClaimableMilestones() const;
    const ProgressionMilestone& GetMilestone(int index) const;
    /// Null where the branch has no reward at that milestone.
    const ProgressionReward* GetReward(std::string_view branchId, int milestone) const;
    Progression& SeasonProgression() const { return *m_seasonProgression; }

    /// Claims an unlocked branch's reward through the reward popup; a locked paid branch opens the premium-pass
    /// offer instead. The callback may be null.
    void Claim(const std::string& branchId, int milestone, Action callback);
    void StartClaim(const std::string& branchId, int milestone, Action callback) {
        Claim(branchId, milestone, std::move(callback));
    }

    /// Nothing raises it yet; screens that show the pass listen.
    Event<> OnSeasonPassPurchased;

protected:
    void OnDispose() override { m_seasonProgression = nullptr; }

private:
    int m_seasonXp = 0;
    bool m_hasPremium = false;
    Ptr<Progression> m_seasonProgression;
    int m_seasonNumber = 0;
    engine::DateTime m_startedAt;
    engine::DateTime m_endsAt;
};

}  // namespace Scrimlands
