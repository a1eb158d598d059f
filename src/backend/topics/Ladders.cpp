/*
 * Derives how far a player has come on each ladder from the totals in the account, pays out the
 * boxes of reached milestones and clears the seasonal ladders when a new season starts. Standings
 * are not stored: they are worked out from the total each time, and only the claimed milestones
 * are remembered. The claim routes all end in Claim, which compares the wanted milestones with
 * Unclaimed, records them and opens their boxes through Grant. Totals and claims of a ladder
 * belong together, so a reset removes both.
 */
#include "backend/topics/Ladders.h"

#include "backend/server/Router.h"
#include "backend/topics/Grant.h"

namespace Scrimlands::Backend {
namespace {

using Ladder = ProgressionConfigResponseData;

constexpr char SEASON_TRACK[] = "seasonTrack";
constexpr char BONUS_GAME[] = "bonusGame";
constexpr char BONUS_BRANCH[] = "gachaRewards";

// The ladder's id keeps branches of the same name on different ladders apart, as in
// "bonusGame.gachaRewards". Claims and unlocks are both stored under this key.
std::string BranchKey(const Ladder& ladder, const std::string& branchId) {
    return ladder.progressionId + "." + branchId;
}

struct Standing {
    /// -1 before the first milestone. On a ladder that repeats, it goes on counting from lap to lap.
    int reached;
    /// Within the current lap.
    int amount;
};

// Thresholds must ascend. With 100, 250 and 400 on a repeating ladder, a total of 900 makes 2 laps
// and leaves 100, which passes one threshold: milestone 2 * 3 + 1 - 1 = 6. A total of exactly 400
// gives one lap and 0 left, so milestone 2, the last of the first lap.
Standing StandingOn(const Ladder& ladder, const Account& account) {
    const std::vector<int>& totals = ladder.xpByLevel;
    // A resource that was never earned, or was erased by a reset, counts as zero.
    const int total = account.xp.contains(ladder.resource) ? account.xp.at(ladder.resource) : 0;
    const int laps = ladder.repeat ? total / totals.back() : 0;
    const int amount = total - laps * totals.back();
    // The upper bound makes a threshold count as passed as soon as the amount equals it.
    const int passed = int(std::ranges::upper_bound(totals, amount) - totals.begin());
    return {laps * int(totals.size()) + passed - 1, amount};
}

/// The milestones of a branch that are reached and not claimed, whether it is locked or not.
std::vector<int> Unclaimed(const Ladder& ladder, const std::string& branchId, const Account& account) {
    std::set<int> claimed;
    const auto found = account.claimedMilestones.find(BranchKey(ladder, branchId));
    if (found != account.claimedMilestones.end()) claimed.insert(found->second.begin(), found->second.end());

    std::vector<int> unclaimed;
    // Before the first milestone, reached is -1 and the loop does not run. On a repeating ladder
    // it covers the milestones of all laps so far.
    for (int milestone = 0, reached = StandingOn(ladder, account).reached; milestone <= reached; ++milestone) {
        if (!claimed.contains(milestone)) unclaimed.push_back(milestone);
    }
    return unclaimed;
}

ResourcesResponse Claim(PlayerCall& call, const std::string& ladderId, const std::string& branchId,
                        const std::vector<int>& milestones) {
    const Ladder ladder = RequireFound(call.data.FindProgression(ladderId), "progression");
    const auto idOf = [](const auto& branch) { return branch->branchId; };
    // The cast is not checked at run time, so a branch claimed through here must be one that holds
    // boxes.
    const auto branch = std::static_pointer_cast<GachaBranchResponseData>(
        RequireFound(FindBy(ladder.branches, idOf, branchId), "branch"));
    const std::string key = BranchKey(ladder, branchId);
    Require(!branch->unlockRequired || Holds(call.account.unlockedBranches, key), Status::FORBIDDEN,
            "The branch is locked");

    // Taken once, before any box is opened, so progress that a box brings cannot be claimed in the
    // same request. It is not updated in the loop either: callers must not pass a milestone twice.
    const std::vector<int> unclaimed = Unclaimed(ladder, branchId, call.account);
    Require(!milestones.empty(), Status::CONFLICT, "There is nothing to claim");
    Grant grant(call);
    for (int milestone : milestones) {
        Require(Holds(unclaimed, milestone), Status::CONFLICT, "The milestone is claimed, or not reached");
        call.account.claimedMilestones[key].push_back(milestone);
        // Later laps start over with the rewards: with three of them, milestone 7 opens the one at
        // index 1.
        grant.OpenBox(branch->rewards[milestone % branch->rewards.size()]);
    }
    return {grant.Result()};
}

ResourcesResponse ClaimSeasonReward(PlayerCall& call, const ClaimSeasonTrackRewardsRequest& request) {
    return Claim(call, SEASON_TRACK, request.branch, {request.milestone});
}

// The sport selects the ladder here, while the branch is fixed; for the season track the request
// names the branch.
ResourcesResponse ClaimLeagueReward(PlayerCall& call, const ClaimSeasonLeagueRewardsRequest& request) {
    return Claim(call, LeagueProgressionId(request.sport), LEAGUE_BRANCH, {request.milestone});
}

ResourcesResponse ClaimBonus(PlayerCall& call, const ClaimBonusGameRewardsRequest& request) {
    std::vector<int> milestones = Unclaimed(*call.data.FindProgression(BONUS_GAME), BONUS_BRANCH, call.account);
    // Milestones beyond the one that the request names stay claimable for later. If none remain,
    // Claim refuses.
    std::erase_if(milestones, [&](int milestone) { return milestone > request.highestMilestone; });
    return Claim(call, BONUS_GAME, BONUS_BRANCH, milestones);
}

EmptyResponse ViewSeason(PlayerCall& call) {
    call.account.hasViewedSeason = true;
    return {};
}

}  // namespace

void AddLadderRoutes(Router& router) {
    router.Post("/v1/season/claim", ClaimSeasonReward);
    router.Post("/v1/season/league/claim", ClaimLeagueReward);
    router.Post("/v1/bonus/claim", ClaimBonus);
    router.Get("/v1/player/season/view", ViewSeason);
}

// Amounts are those of the current lap, while reached milestones count on across laps.
PlayerProgressionResponseData ProgressionOf(const PlayerCall& call) {
    PlayerProgressionResponseData progression;
    for (const Ladder& ladder : call.data.Configs().progressionConfigs) {
        const Standing standing = StandingOn(ladder, call.account);
        progression.resources[ladder.resource] = standing.amount;
        progression.reachedMilestones[ladder.progressionId] = standing.reached;
        auto& claimable = progression.claimableMilestones[ladder.progressionId];
        for (const auto& branch : ladder.branches) {
            // Locked branches are included, so an entry here can still be refused by Claim; the
            // unlocks are sent along below.
            for (int milestone : Unclaimed(ladder, branch->branchId, call.account))
                claimable.push_back({branch->branchId, milestone});
        }
    }
    progression.branchUnlocks = call.account.unlockedBranches;
    for (const auto& [sport, career] : call.account.careers) progression.sportLevels[sport] = career.level;
    return progression;
}

// Seasons follow each other without gaps from the founding and are numbered from 1. With 28 days
// each, day 60 has 2 seasons behind it, so it lies in season 3, from day 56 to day 84.
SeasonResponseData CurrentSeason(const Call& call) {
    const std::chrono::days length(call.data.rules.seasonDays);
    // A clock that stands before the founding still gives the first season.
    const int past = std::max(0, int((call.now - call.store.FoundedAt()) / length));
    const engine::DateTime start = call.store.FoundedAt() + past * length;
    return {past + 1, start, start + length};
}

bool IsSeasonCurrent(const PlayerCall& call) {
    return call.account.season >= CurrentSeason(call).number;  // a clock that is set back takes nothing away
}

// Does nothing when the season is already entered, so repeated calls are harmless. A player who
// missed several seasons gets one reset, straight to the current one.
void EnterCurrentSeason(PlayerCall& call) {
    if (IsSeasonCurrent(call)) return;
    Account& account = call.account;
    account.season = CurrentSeason(call).number;
    account.hasViewedSeason = false;
    for (const Ladder& ladder : call.data.Configs().progressionConfigs) {
        if (!ladder.reset) continue;
        account.xp.erase(ladder.resource);
        for (const auto& branch : ladder.branches) {
            // Milestones are numbered from 0 again after a reset, so claims left behind would
            // block the new season's rewards.
            account.claimedMilestones.erase(BranchKey(ladder, branch->branchId));
            std::erase(account.unlockedBranches, BranchKey(ladder, branch->branchId));
        }
    }
}

}  // namespace Scrimlands::Backend
