/*
 * Raises the levels of tricks, mentors and stats, and unlocks mentors. The upgrades share a path:
 * find the item, let Raise check and store the new level, pay the cost of that step, and answer
 * with the result of a Grant. Tricks and stats count from level 1 and mentors from 0, so the first
 * two subtract one to find their place in the cost tables.
 */
#include "backend/topics/Upgrades.h"

#include "backend/server/Router.h"
#include "backend/topics/Grant.h"

namespace Scrimlands::Backend {
namespace {

/// Raises a level by one, to `target`, and gives the level that it was.
int Raise(int& level, int target, int highest) {
    Require(level < highest, Status::CONFLICT, "The highest level is reached");
    Require(target == level + 1, Status::CONFLICT, "That is not the next level");
    // The old level is returned and the new one stored: from 3 with a target of 4, it stores 4 and
    // gives 3. A repeated request for 4 is then refused.
    return level++;
}

// Gives a reference into the map, through which Raise changes the inventory itself.
int& OwnedLevel(std::map<std::string, int>& levels, const std::string& id) {
    Require(levels.contains(id), Status::FORBIDDEN, "It is not unlocked");
    return levels.at(id);
}

UpgradeTrickResponse UpgradeTrick(PlayerCall& call, const UpgradeTrickRequest& request) {
    const Rarity rarity = RequireFound(call.data.FindTrick(request.trickId), "trick").rarity;
    PlayerInventoryResponseData& inventory = call.account.inventory;
    // Going from level 1 to 2 gives step 0, the first entry of both cost tables.
    const int step = Raise(OwnedLevel(inventory.tricks, request.trickId), request.level, MAX_TRICK_LEVEL) - 1;

    const TrickUpgradeConfigResponseData& costs = call.data.Configs().trickUpgradeConfig;
    // The rarity chooses the table and the step its entry; at() throws if a table is too short for
    // the step.
    Pay(inventory.trickCards[request.trickId],
        ByRarity(rarity, costs.commonCardsPerLevel, costs.rareCardsPerLevel, costs.epicCardsPerLevel).at(step));
    Pay(inventory.skillPoints,
        ByRarity(rarity, costs.commonSkillPointsPerLevel, costs.rareSkillPointsPerLevel, costs.epicSkillPointsPerLevel)
            .at(step));
    return {Grant(call).Result()};
}

UnlockMentorResponse UnlockMentor(PlayerCall& call, const UnlockMentorRequest& request) {
    const MentorResponseData mentor = RequireFound(call.data.FindMentor(request.mentorId), "mentor");
    PlayerInventoryResponseData& inventory = call.account.inventory;
    // A mentor without a required level can be unlocked at any level.
    Require(call.CareerIn(mentor.sport).level >= mentor.requiredSportLevel.value_or(0), Status::FORBIDDEN,
            "The player's level is too low");
    // Adds the mentor at level 0 and checks in one step: when the entry exists, nothing is
    // inserted and the request is refused.
    Require(inventory.mentors.try_emplace(mentor.mentorId, 0).second, Status::CONFLICT, "The mentor is unlocked");
    Pay(inventory.mentorTokens[mentor.sport], mentor.tokenCost);
    return {Grant(call).Introduce(mentor.mentorId).Result()};
}

UpgradeMentorResponse UpgradeMentor(PlayerCall& call, const UpgradeMentorRequest& request) {
    const MentorResponseData mentor = RequireFound(call.data.FindMentor(request.mentorId), "mentor");
    PlayerInventoryResponseData& inventory = call.account.inventory;
    // No subtraction here, as an unlocked mentor starts at 0: the step from 0 to 1 reads index 0
    // of the costs and of the rewards. There are as many levels as rewards.
    const int step =
        Raise(OwnedLevel(inventory.mentors, mentor.mentorId), request.level, int(mentor.rewardsPerLevel.size()));
    Pay(inventory.streetCred, call.data.Configs().mentorProgressionConfig.streetCredPerLevel.at(step));
    return {Grant(call).OpenBox(mentor.rewardsPerLevel.at(step)).Result()};
}

UpgradeStatsResponse UpgradeStats(PlayerCall& call, const UpgradeStatsRequest& request) {
    // Has to come before the level is looked up below, which would add an entry for any name.
    Require(FindBy(call.data.rules.stats, &PlayerStatResponseData::family, request.statFamily), Status::NOT_FOUND,
            "Unknown stat family");
    const std::vector<int>& costs = call.data.Configs().statUpgradeConfig.costPerLevel;
    // A stat that was never upgraded starts at level 1, the same default that StatsOf shows.
    int& level = call.CareerIn(request.sport).statLevels.try_emplace(request.statFamily, 1).first->second;
    // With 5 costs the highest level is 5, and going from 1 to 2 takes the first cost.
    Pay(call.account.inventory.statPoints, costs.at(Raise(level, request.level, int(costs.size())) - 1));
    return {Grant(call).Result(), StatsOf(call)};
}

}  // namespace

void AddUpgradeRoutes(Router& router) {
    router.Post("/v1/inventory/upgradeTrick", UpgradeTrick);
    router.Post("/v1/inventory/unlockMentor", UnlockMentor);
    router.Post("/v1/inventory/upgradeMentor", UpgradeMentor);
    router.Post("/v1/stats/upgrade", UpgradeStats);
}

PlayerStatsResponseData StatsOf(PlayerCall& call) {
    PlayerStatsResponseData stats;
    for (const auto& [sport, career] : call.account.careers) {
        // Each stat is a copy, so setting its level and moving it leaves the shared rules as they
        // were.
        for (PlayerStatResponseData stat : call.data.rules.stats) {
            stat.level = career.statLevels.contains(stat.family) ? career.statLevels.at(stat.family) : 1;
            stats.statsBySport[sport].push_back(std::move(stat));
        }
    }
    return stats;
}

}  // namespace Scrimlands::Backend
