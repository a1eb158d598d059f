#pragma once

#include "framework/services/progression/ProgressionMessages.h"

namespace Tolvex {

class Progression;

enum class RewardType { GACHA };

struct ProgressionReward {
    enum class ClaimState { NONE, CLAIMABLE, CLAIMED };

    std::string id;
    RewardType type = RewardType::GACHA;
    int amount = 1;
    bool unlocked = false;
    ClaimState state = ClaimState::NONE;

    bool Unlocked() const { return unlocked; }
    ClaimState State() const { return state; }
    /// Unlocks follow the branch, and only ever turn on.
    void Unlock() { unlocked = true; }
    void SetState(ClaimState _state) { state = _state; }
};

struct ProgressionMilestone {
    /// Counted across the sections.
    int index = 0;
    /// The amount needed within it.
    int requirement = 0;
    /// The totals at which it begins and is complete.
    int start = 0;
    int end = 0;
};

/// One row of rewards along a section, such as the free or the paid one.
class ProgressionBranch {
public:
    /// Its rewards up to the reached milestone start claimed.
    ProgressionBranch(const MilestoneBranchResponseData& config, int milestoneOffset, bool repeats,
                      int reachedMilestone);

    const std::string& Id() const { return m_id; }
    bool UnlockRequired() const { return m_unlockRequired; }
    bool Unlocked() const { return m_unlocked; }
    /// By position in the section; null where the branch has no reward.
    const ProgressionReward* GetReward(int position) const;

    void Unlock();
    /// Does nothing in a repeating section, or where the branch has no reward.
    void UpdateMilestone(int milestone, ProgressionReward::ClaimState state);

    Event<> OnUnlock;

private:
    std::string m_id;
    bool m_unlockRequired;
    bool m_unlocked;
    int m_milestoneOffset;
    bool m_repeats;
    std::vector<ProgressionReward> m_rewards;
};

/// A run of milestones that one resource drives. A repeating one has no end.
class ProgressionSection {
public:
    ProgressionSection(Tolvex::Progression& progression, const ProgressionConfigResponseData& config,
                       int milestoneOffset);

    Tolvex::Progression& Progression() const { return m_progression; }
    const std::string& ProgressionId() const { return m_config.progressionId; }
    const std::string& ResourceName() const { return m_config.resource; }
    int Order() const { return m_config.order; }
    bool Repeat() const { return m_config.repeat; }
    bool Reset() const { return m_config.reset; }
    ProgressionClaimType ClaimType() const { return m_config.claimType; }

    const std::vector<ProgressionMilestone>& Milestones() const { return m_milestones; }
    int MilestoneCount() const { return static_cast<int>(m_milestones.size()); }
    int FirstMilestone() const { return m_milestoneOffset; }
    int LastMilestone() const;
    bool Contains(int milestone) const { return milestone >= FirstMilestone() && milestone <= LastMilestone(); }
    /// Throws `std::out_of_range` for an unknown id.
    ProgressionBranch& GetBranch(const std::string& id) { return m_branches.at(id); }

    int ResourceAmount() const { return m_resourceAmount; }
    /// Rewards of locked branches do not count.
    int ClaimableMilestoneCount() const { return m_claimableMilestoneCount; }
    bool HasClaimable() const { return m_claimableMilestoneCount > 0; }
    bool IsCompleted() const;
    /// Towards the milestone after the reached one, 0..1.
    float GetMilestoneProgress() const;

    void ApplyData(const BasePlayerProgressionResponseData& data);

private:
    void ApplyClaimable(std::span<const PlayerProgressionClaimableRewardResponseData> rewards);

    Tolvex::Progression& m_progression;
    ProgressionConfigResponseData m_config;
    int m_milestoneOffset;
    std::vector<ProgressionMilestone> m_milestones;
    std::map<std::string, ProgressionBranch> m_branches;
    int m_resourceAmount = 0;
    int m_claimableMilestoneCount = 0;
};

/// A ladder of milestones that the player climbs by gathering a resource. It owns its sections and their branches.
class Progression : public Object {
public:
    explicit Progression(std::string id) : m_id(std::move(id)) {}

    /// Builds the sections from the records with this id. Throws `std::invalid_argument` when there is none.
    void Init(std::span<const ProgressionConfigResponseData> configs);
    void ApplyData(const BasePlayerProgressionResponseData& data);

    const std::string& Id() const { return m_id; }
    /// -1 before the first.
    int ReachedMilestone() const { return m_reachedMilestone; }
    int SectionCount() const { return static_cast<int>(m_sections.size()); }
    ProgressionSection& GetSection(int index) const { return *m_sections.at(index); }
    /// Null for a milestone beyond the end.
    ProgressionSection* GetSectionByMilestone(int milestone) const;

    int ClaimableMilestoneCount() const;
    bool HasClaimable() const { return ClaimableMilestoneCount() > 0; }
    bool IsCompleted() const { return CurrentSection() == nullptr; }
    /// That of the first section that is not completed; 0 when all are.
    float GetMilestoneProgress() const;

private:
    const ProgressionSection* CurrentSection() const;

    std::string m_id;
    std::vector<std::unique_ptr<ProgressionSection>> m_sections;
    int m_reachedMilestone = -1;
};

}  // namespace Tolvex
