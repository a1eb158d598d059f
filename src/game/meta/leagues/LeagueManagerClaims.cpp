#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/rewards/RewardClaim.h"
#include "game/shell/routes/Routes.h"

// The claim of a league reward, which the reward popup reveals.

namespace Scrimlands {

void LeagueManager::ClaimReward(Sport sport, League league, int rewardIndex, Action callback) {
    const Ptr<RewardClaim> claim = RewardClaim::Open();
    Routes::ClaimLeagueReward(
        {sport, MilestoneOf(league, rewardIndex)},
        [claim, callback](const ClaimSeasonLeagueRewardsResponse& response) {
            claim->Deliver(response.resources);
            if (callback) callback();
        },
        claim->Failure());
}

}  // namespace Scrimlands
