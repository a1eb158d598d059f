/*
 * Turns progression records into sections, milestones and branches, then lays the player's state
 * over them. `Init` must come first: it chains the sections so that milestone numbers run on from
 * one to the next. `Progression::ApplyData` then stores the reached milestone, which the sections
 * read back through their reference to the progression, and passes the data to each section.
 * Completion and progress are worked out on demand from that shared number and each section's
 * resource amount.
 */
#include "framework/services/progression/Progression.h"

#include "foundation/util/TypeName.h"
#include "framework/app/Log.h"

namespace Tolvex {

using ClaimState = ProgressionReward::ClaimState;

/// Totals come from the backend: their difference is taken wide, and kept within an int.
static int Difference(int total, int from) {
    // For example, INT_MAX less -1 does not fit an int and gives INT_MAX.
    return static_cast<int>(std::clamp<int64_t>(int64_t{total} - from, INT_MIN, INT_MAX));
}

static int ValueOr(const std::map<std::string, int>& values, const std::string& key, int fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

ProgressionBranch::ProgressionBranch(const MilestoneBranchResponseData& config, int milestoneOffset, bool repeats,
                                     int reachedMilestone)
    : m_id(config.branchId),
      m_unlockRequired(config.unlockRequired),
      m_unlocked(!config.unlockRequired),
      m_milestoneOffset(milestoneOffset),
      m_repeats(repeats) {
    if (const auto* gacha = dynamic_cast<const GachaBranchResponseData*>(&config)) {
        for (const std::string& id : gacha->rewards) {
            const bool claimed = reachedMilestone >= std::ssize(m_rewards);
            m_rewards.push_back(
                {.id = id, .unlocked = m_unlocked, .state = claimed ? ClaimState::CLAIMED : ClaimState::NONE});
        }
    } else {
        // A branch of another kind still exists, but has no rewards, so `GetReward` returns null
        // for every position.
        Log::Error("PROGRESSION BRANCH TYPE NOT IMPLEMENTED: " + ShortTypeName(typeid(config)));
    }
}

const ProgressionReward* ProgressionBranch::GetReward(int position) const {
    return position >= 0 && position < std::ssize(m_rewards) ? &m_rewards[position] : nullptr;
}

void ProgressionBranch::Unlock() {
    m_unlocked = true;
    for (ProgressionReward& reward : m_rewards) reward.Unlock();
    // Raised after the rewards are unlocked, so that listeners see the new state.
    OnUnlock.Raise();
}

void ProgressionBranch::UpdateMilestone(int milestone, ClaimState state) {
    // Milestone 7 in a section that begins at 5 is position 2.
    const int position = milestone - m_milestoneOffset;
    if (!m_repeats && GetReward(position)) m_rewards[position].SetState(state);
}

ProgressionSection::ProgressionSection(Tolvex::Progression& progression, const ProgressionConfigResponseData& config,
                                       int milestoneOffset)
    : m_progression(progression), m_config(config), m_milestoneOffset(milestoneOffset) {
    int start = 0;
    // The records hold running totals, not amounts per level. With an offset of 3, totals of 100,
    // 250 and 450 give milestones 3, 4 and 5 with requirements of 100, 150 and 200. The index uses
    // the count before the push.
    for (const int end : config.xpByLevel) {
        m_milestones.push_back({milestoneOffset + MilestoneCount(), Difference(end, start), start, end});
        start = end;
    }
    for (const auto& branch : config.branches) {
        if (branch)
            m_branches.insert_or_assign(branch->branchId, ProgressionBranch(*branch, milestoneOffset, config.repeat,
                                                                            progression.ReachedMilestone()));
    }
}

int ProgressionSection::LastMilestone() const {
    // An empty section that does not repeat ends one before its first milestone, so `Contains` is
    // false for every number.
    return Repeat() ? std::numeric_limits<int>::max() : m_milestoneOffset + MilestoneCount() - 1;
}

// Judged on global milestones, so that a later section is not completed by a milestone reached in the first, and one
// reached beyond the end keeps it completed.
bool ProgressionSection::IsCompleted() const {
    const int reached = m_progression.ReachedMilestone();
    if (Repeat() || reached < LastMilestone()) return false;
    // Reaching the last milestone is not enough by itself: if it ends at 450, an amount of 449
    // leaves the section open.
    return reached > LastMilestone() || m_milestones.empty() || m_resourceAmount >= m_milestones.back().end;
}

float ProgressionSection::GetMilestoneProgress() const {
    // The reached milestone comes from the backend: the position is taken wide.
    const int64_t position = int64_t{m_progression.ReachedMilestone()} - m_milestoneOffset + 1;
    if (position < 0 || m_milestones.empty()) return 0;
    // The remainder starts a repeating section over: with three milestones, position 3 uses the
    // first again.
    const ProgressionMilestone& next = m_milestones[size_t(position % MilestoneCount())];
    // A milestone that requires nothing counts as full, which also keeps zero out of the division.
    if (next.requirement <= 0) return 1;
    // An amount of 300 towards a milestone from 250 to 450 gives 50 / 200, or 0.25.
    return std::clamp(static_cast<float>(int64_t{m_resourceAmount} - next.start) / static_cast<float>(next.requirement),
                      0.0f, 1.0f);
}

// The order matters: unlocks come first because only unlocked branches are counted, and the reset
// to claimed or none comes before `ApplyClaimable`, which marks the exceptions.
void ProgressionSection::ApplyData(const BasePlayerProgressionResponseData& data) {
    m_resourceAmount = ValueOr(data.resources, ResourceName(), 0);
    for (auto& [id, branch] : m_branches) {
        // Unlocks are listed as the progression's id, a dot and the branch's id, such as
        // "season.paid".
        if (std::ranges::count(data.branchUnlocks, ProgressionId() + "." + id) > 0) branch.Unlock();
        for (const ProgressionMilestone& milestone : m_milestones) {
            const bool reached = milestone.index <= m_progression.ReachedMilestone();
            branch.UpdateMilestone(milestone.index, reached ? ClaimState::CLAIMED : ClaimState::NONE);
        }
    }

    // Starts again from zero, so applying data repeatedly does not add up.
    m_claimableMilestoneCount = 0;
    const auto claimable = data.claimableMilestones.find(ProgressionId());
    if (claimable != data.claimableMilestones.end()) ApplyClaimable(claimable->second);
}

void ProgressionSection::ApplyClaimable(std::span<const PlayerProgressionClaimableRewardResponseData> rewards) {
    for (const auto& reward : rewards) {
        // Each section receives the list for the whole progression and takes only its own part.
        if (!Contains(reward.milestone)) continue;
        // Throws `std::out_of_range` when the section has no branch of that id.
        ProgressionBranch& branch = GetBranch(reward.branchId);
        // Counted per reward: one milestone claimable on two unlocked branches adds 2. A reward of
        // a locked branch is marked claimable below, yet not counted.
        if (branch.Unlocked()) ++m_claimableMilestoneCount;
        branch.UpdateMilestone(reward.milestone, ClaimState::CLAIMABLE);
    }
}

void Progression::Init(std::span<const ProgressionConfigResponseData> configs) {
    // Sorts by `order`; records of equal order keep the sequence in which they were given. The
    // pointers are only used within this call, as each section copies its record.
    std::multimap<int, const ProgressionConfigResponseData*> byOrder;
    for (const auto& config : configs) {
        if (config.progressionId == m_id) byOrder.emplace(config.order, &config);
    }
    // Thrown before the old sections are cleared, so a failed call leaves them in place.
    if (byOrder.empty()) throw std::invalid_argument("Progression config does not exist: " + m_id);

    // References to earlier sections and their branches end here.
    m_sections.clear();
    int offset = 0;
    for (const auto& [order, config] : byOrder) {
        m_sections.push_back(std::make_unique<ProgressionSection>(*this, *config, offset));
        // Sections of 3 and 2 milestones begin at 0 and 3.
        offset += m_sections.back()->MilestoneCount();
    }
}

void Progression::ApplyData(const BasePlayerProgressionResponseData& data) {
    // Set before the sections are updated, since they judge their milestones by it. A progression
    // missing from the data counts as not begun.
    m_reachedMilestone = ValueOr(data.reachedMilestones, m_id, -1);
    for (const auto& section : m_sections) section->ApplyData(data);
}

ProgressionSection* Progression::GetSectionByMilestone(int milestone) const {
    // A repeating section contains every milestone from its first on, so the search does not get
    // past it.
    const auto found =
        std::ranges::find_if(m_sections, [&](const auto& section) { return section->Contains(milestone); });
    return found == m_sections.end() ? nullptr : found->get();
}

int Progression::ClaimableMilestoneCount() const {
    int count = 0;
    for (const auto& section : m_sections) count += section->ClaimableMilestoneCount();
    return count;
}

const ProgressionSection* Progression::CurrentSection() const {
    // A repeating section is never completed, so a progression that has one always has a current
    // section.
    const auto found = std::ranges::find_if_not(m_sections, &ProgressionSection::IsCompleted);
    return found == m_sections.end() ? nullptr : found->get();
}

float Progression::GetMilestoneProgress() const {
    const ProgressionSection* section = CurrentSection();
    return section ? section->GetMilestoneProgress() : 0;
}

}  // namespace Tolvex
