/*
 * Runs one trial per sport, set by the player's level in it. A score from the home track marks the
 * trial won, and a claim then opens its box, raises the level and starts the wait for the next.
 * All of this state is in the sport's Career. ClaimTrial and PassTrialsBelow share Pass, which
 * gives the box and the level but leaves the wait alone.
 */
#include "backend/topics/Trials.h"

#include "backend/server/Router.h"
#include "backend/topics/Grant.h"
#include "backend/topics/Waits.h"

namespace Scrimlands::Backend {
namespace {

PlayerChallengeResponseData TrialOf(PlayerCall& call, Sport sport) {
    const Career& career = call.CareerIn(sport);
    const ChallengeResponseData& trial = call.data.Trial(sport, career.level);
    return {trial.grade, trial.requiredScore, career.isTrialWon};
}

/// None when the trial is open.
std::optional<engine::DateTime> WaitEnd(const Call& call, const Career& career) {
    return career.trialOpensAt > call.now ? std::optional(career.trialOpensAt) : std::nullopt;
}

// Comparing levels refuses a request meant for another level, such as a claim sent again after the
// first one raised the level.
Career& CareerAt(PlayerCall& call, Sport sport, int level) {
    Career& career = call.CareerIn(sport);
    Require(career.level == level, Status::CONFLICT, "The player is at another level");
    return career;
}

/// The last level's trial stays, and can be won again after each wait.
AddResourceResponseData Pass(PlayerCall& call, Sport sport) {
    Career& career = call.CareerIn(sport);
    // Picked before the level rises, since the box belongs to the trial just won.
    const std::string& box = call.data.Trial(sport, career.level).rewardGacha;
    career.isTrialWon = false;
    // With a highest level of 10, 9 becomes 10 and 10 stays 10.
    career.level = std::min(career.level + 1, call.data.Configs().challengeConfig.maxSportLevel);
    return Grant(call).OpenBox(box).Result();
}

ClaimChallengeResponse ClaimTrial(PlayerCall& call, const ClaimChallengeRequest& request) {
    Career& career = CareerAt(call, request.sport, request.sportLevel);
    Require(career.isTrialWon, Status::CONFLICT, "The trial is not won");
    // Must come before Pass, as the wait is that of the level being claimed: a claim at level 3
    // reads index 2.
    career.trialOpensAt = call.now + std::chrono::minutes(call.data.trialCooldownMinutes.at(career.level - 1));
    // The fields are filled in order, so Pass has raised the level before the ones after it are
    // read.
    return {.resources = Pass(call, request.sport),
            .newSportLevel = career.level,
            .nextChallengeAt = WaitEnd(call, career),
            .challenge = TrialOf(call, request.sport)};
}

SkipChallengeCooldownResponse SkipWait(PlayerCall& call, const SkipChallengeCooldownRequest& request) {
    Career& career = CareerAt(call, request.sport, request.sportLevel);
    if (const auto end = WaitEnd(call, career)) {
        const ChallengeConfigResponseData& config = call.data.Configs().challengeConfig;
        PayToSkip(call, *end, config.minSkipGemCost, config.skipGemsPerMinute, request.expectedGemCost);
        // A trial is closed only while its opening lies after now, so this opens it at once.
        career.trialOpensAt = call.now;
    }
    return {call.account.inventory, TrialOf(call, request.sport)};
}

}  // namespace

void AddTrialRoutes(Router& router) {
    router.Get("/v1/challenge/list", ListTrials);
    router.Post("/v1/challenge/claim", ClaimTrial);
    router.Post("/v1/challenge/skipCooldown", SkipWait);
}

PlayerChallengesResponseData ListTrials(PlayerCall& call) {
    PlayerChallengesResponseData trials;
    for (Sport sport : SPORTS)
        trials.challengesBySport.push_back({sport, TrialOf(call, sport), WaitEnd(call, call.CareerIn(sport))});
    return trials;
}

std::optional<PlayerChallengeResponseData> AttemptTrial(PlayerCall& call, Sport sport, int score) {
    Career& career = call.CareerIn(sport);
    // Reaching the required score is enough. A score made during the wait wins nothing, but an
    // unclaimed win stays and is returned after each later run.
    if (!WaitEnd(call, career) && score >= TrialOf(call, sport).requiredScore) career.isTrialWon = true;
    return career.isTrialWon ? std::optional(TrialOf(call, sport)) : std::nullopt;
}

void PassTrialsBelow(PlayerCall& call, Sport sport, int level) {
    // Without this cap the loop would not end, as Pass stops at the highest level: for 12 with a
    // highest level of 10, the target is 10.
    const int target = std::min(level, call.data.Configs().challengeConfig.maxSportLevel);
    while (call.CareerIn(sport).level < target) Pass(call, sport);
}

}  // namespace Scrimlands::Backend
