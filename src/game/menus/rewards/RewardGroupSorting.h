#pragma once

#include "framework/services/progression/ResourceResponseData.h"

namespace Scrimlands {

struct AddResourceResponseData;

/// What one opened box shows: the items that get a screen of their own, and the two rows of its overview.
/// The entries are copies, so that adding up repeats never changes the grant that the top bar flies in later.
struct SortedRewardGroup {
    /// Tricks, track pieces and cosmetics, each once with the sum of its amounts.
    std::vector<Tolvex::ResourceResponseData> unlocks;
    /// Trick cards, track pieces and cosmetics; every new trick also shows here as a card.
    std::vector<Tolvex::ResourceResponseData> major;
    /// Currencies and progress.
    std::vector<Tolvex::ResourceResponseData> minor;
};

/// Adds `resource` into the entry of the same category and name, or appends a copy of it.
void MergeReward(std::vector<Tolvex::ResourceResponseData>& list, const Tolvex::ResourceResponseData& resource);

/// Sorts the rewards of one group into what the reveal shows of them.
SortedRewardGroup SortRewardGroup(const Tolvex::AddedResourceGroupResponseData& group);

/// The groups that get a box: every group without a mentor in it, in grant order.
std::vector<Tolvex::AddedResourceGroupResponseData> KeptRewardGroups(const AddResourceResponseData& grant);

/// The icon of a resource in the overview; "default" for a name without one.
std::string RewardResourceIcon(std::string_view name);

}  // namespace Scrimlands
