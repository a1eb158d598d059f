/*
 * Sends the reached milestone to the backend, hands the resources of the answer to the reward
 * claim, then calls back.
 */
#include "framework/app/Log.h"
#include "game/meta/gacha/BonusGameManager.h"
#include "game/meta/rewards/RewardClaim.h"
#include "game/shell/routes/Routes.h"

// The claim of the bonus game, which the reward popup reveals.

namespace Scrimlands {

void BonusGameManager::Claim(Action callback) {
    if (!m_bonusProgression->HasClaimable()) {
        Log::Error("GAME", "Failed to claim Bonus Game. All milestones have been claimed.");
        return;
    }
    // Opened before the request goes out, so the success and failure handlers act on the same
    // claim.
    const Ptr<RewardClaim> claim = RewardClaim::Open();
    Routes::ClaimBonusProgression(
        {m_bonusProgression->ReachedMilestone()},
        [claim, callback](const ClaimBonusGameRewardsResponse& response) {
            claim->Deliver(response.resources);
            if (callback) callback();
        },
        claim->Failure());
}

}  // namespace Scrimlands
