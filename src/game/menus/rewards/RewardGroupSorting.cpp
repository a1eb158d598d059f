/*
 * Turns a grant into the lists that the reveal shows. One function drops the groups that hold a
 * mentor, and another splits a single group into new items, large tiles and small tiles. That
 * split adds up repeats through one merge helper, so a category and name pair appears once in a
 * list. The grant is read through const references and the results are new lists, so nothing is
 * kept between calls.
 */
#include "game/menus/rewards/RewardGroupSorting.h"

#include "framework/app/Log.h"
#include "game/meta/rewards/Rewards.h"
#include "game/protocol/records/Inventory.h"

namespace Scrimlands {

namespace {

bool IsOneOf(std::string_view category, std::initializer_list<std::string_view> categories) {
    return std::find(categories.begin(), categories.end(), category) != categories.end();
}

}  // namespace

void MergeReward(std::vector<Tolvex::ResourceResponseData>& list, const Tolvex::ResourceResponseData& resource) {
    for (Tolvex::ResourceResponseData& entry : list) {
        // Both have to match, since entries of different categories can share a name. An entry of
        // 3 that meets a further 2 stays one entry with 5.
        if (entry.category == resource.category && entry.name == resource.name) {
            // Amounts come from the backend: their sum is kept within an int.
            entry.amount =
                static_cast<int>(std::clamp<int64_t>(int64_t{entry.amount} + resource.amount, INT_MIN, INT_MAX));
            return;
        }
    }
    // A copy, not the grant's record: a shared record would count a repeat twice and hand the top bar the sum.
    Tolvex::ResourceResponseData copy;
    copy.category = resource.category;
    copy.name = resource.name;
    copy.amount = resource.amount;
    list.push_back(std::move(copy));
}

SortedRewardGroup SortRewardGroup(const Tolvex::AddedResourceGroupResponseData& group) {
    SortedRewardGroup sorted;
    for (const Tolvex::AddedResourceResponseData& added : group.resources) {
        // An added entry may carry no resource, and the next line dereferences it.
        if (!added.resource) continue;
        const Tolvex::ResourceResponseData& r = *added.resource;
        // This test is separate from the chain below: a track piece or cosmetic goes into the
        // unlocks and into the major row as well.
        if (IsOneOf(r.category,
                    {Rewards::CATEGORY_TRICKS, Rewards::CATEGORY_TRACK_PIECES, Rewards::CATEGORY_COSMETICS}))
            MergeReward(sorted.unlocks, r);
        if (IsOneOf(r.category,
                    {Rewards::CATEGORY_RESOURCES, Rewards::CATEGORY_PROGRESSION, Rewards::CATEGORY_TRACK_TOKENS})) {
            // A category that none of the tests names is dropped here without a log.
            MergeReward(sorted.minor, r);
        } else if (IsOneOf(r.category, {Rewards::CATEGORY_TRICK_CARDS, Rewards::CATEGORY_TRACK_PIECES,
                                        Rewards::CATEGORY_COSMETICS})) {
            MergeReward(sorted.major, r);
        }
    }
    // Runs after the whole group is sorted, because a trick's card may come later in the grant
    // than the trick. Names alone are compared, as the unlock and its card differ in category.
    for (const Tolvex::ResourceResponseData& unlock : sorted.unlocks) {
        if (unlock.category != Rewards::CATEGORY_TRICKS) continue;
        const bool listed = std::any_of(sorted.major.begin(), sorted.major.end(),
                                        [&](const Tolvex::ResourceResponseData& m) { return m.name == unlock.name; });
        if (listed) continue;
        Tolvex::ResourceResponseData card;
        card.category = Rewards::CATEGORY_TRICK_CARDS;
        card.name = unlock.name;
        // No card was granted, so there is nothing to count. The overview hides the amount of a
        // new trick's card.
        card.amount = 0;
        sorted.major.push_back(std::move(card));
    }
    return sorted;
}

std::vector<Tolvex::AddedResourceGroupResponseData> KeptRewardGroups(const AddResourceResponseData& grant) {
    std::vector<Tolvex::AddedResourceGroupResponseData> kept;
    for (const Tolvex::AddedResourceGroupResponseData& group : grant.addedResourceGroups) {
        // One mentor drops the whole group, with the other rewards in it.
        const bool hasMentor = std::any_of(group.resources.begin(), group.resources.end(), [](const auto& added) {
            return added.resource && added.resource->category == Rewards::CATEGORY_MENTOR;
        });
        if (!hasMentor) kept.push_back(group);
    }
    return kept;
}

std::string RewardResourceIcon(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> ICONS[] = {
        {"gems", "reward_gem"},
        {"skillPoints", "reward_sp"},
        {"coins", "reward_coin"},
        {"bonusXp", "resource_bonus_xp"},
        {"plywood", "resource_build_material"},
        {"seasonXp", "resource_season_xp"},
        {"premiumTickets", "resource_jam_token"},
        {"streetCred", "resource_mentor_points"},
        {"dark", "resource_track_token_dark"},
        {"wild", "resource_track_token_wild"},
        {"fresh", "resource_track_token_fresh"},
    };
    // The match is exact and case-sensitive: "gems" finds its icon, "Gems" logs an error and gets
    // "default".
    for (const auto& [resource, icon] : ICONS) {
        if (resource == name) return std::string(icon);
    }
    Log::Error(fmt::format("Not implemented. Icon for: {}", name));
    return "default";
}

}  // namespace Scrimlands
