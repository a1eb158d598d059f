// The upgrade of a stat family, which the backend prices in stat points.

#include "game/runs/scoring/OldTrickStatsManager.h"
#include "game/shell/Game.h"
#include "game/shell/routes/Routes.h"

namespace Scrimlands {

// A family has one request under way at a time; asking again meanwhile does nothing, and that
// call's callback is not run.
void OldTrickStatsManager::UpgradeStat(const Ptr<TrickStatsFamily>& family, Action callback) {
    if (!family || family->IsUpgrading()) return;
    family->StartUpgrade();
    // Held weakly because `ApplyConfig` may replace the family before the response arrives.
    const Weak<TrickStatsFamily> upgrading = family;
    Routes::UpgradeStats({family->Sport(), family->Name(), family->Level() + 1},
                         Bind(this, [this, upgrading, callback](const UpgradeStatsResponse& response) {
                             // Resources go first, as `ApplyStats` ends by counting upgrades
                             // against the player's stat points.
                             Game::Instance().ApplyResources(&response.resources);
                             ApplyStats(response.stats);
                             if (TrickStatsFamily* done = upgrading.Get()) done->CompleteUpgrade();
                             if (callback) callback();
                         }));
}

}  // namespace Scrimlands
