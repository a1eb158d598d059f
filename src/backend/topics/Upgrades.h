#pragma once

#include "backend/server/Call.h"
#include "game/protocol/messages/Upgrades.h"

namespace Scrimlands::Backend {

class Router;

/// Tricks, mentors and stats. Each request names the level to reach.
void AddUpgradeRoutes(Router& router);

PlayerStatsResponseData StatsOf(PlayerCall& call);

}  // namespace Scrimlands::Backend
