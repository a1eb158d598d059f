#include "game/menus/popups/PopupManager.h"
#include "game/meta/rewards/RewardClaim.h"
#include "game/meta/seasons/SeasonManager.h"
#include "game/shell/Game.h"
#include "game/shell/routes/Routes.h"

// The claim of a season reward, which the reward popup reveals, or the offer of the pass that unlocks it.

namespace Scrimlands {

void SeasonManager::Claim(const std::string& branchId, int milestone, Action callback) {
    ProgressionSection* section = m_seasonProgression->GetSectionByMilestone(milestone);
    if (!section) throw std::out_of_range(fmt::format("No season milestone {}", milestone));
    if (section->GetBranch(branchId).Unlocked()) {
        const Ptr<RewardClaim> claim = RewardClaim::Open();
        Routes::ClaimSeasonTrackReward(
            {branchId, milestone},
            [claim, callback](const ClaimSeasonTrackRewardsResponse& response) {
                claim->Deliver(response.resources);
                if (callback) callback();
            },
            claim->Failure());
        return;
    }
    if (branchId == BRANCH_PAID) {
        Game::Popups().OpenPurchaseSuperPass({}, {});
        return;
    }
    throw NotSupportedError("Progression branch: " + branchId);
}

}  // namespace Scrimlands
