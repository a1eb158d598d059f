#pragma once

#include "backend/server/Call.h"
#include "game/protocol/messages/Missions.h"

namespace Scrimlands::Backend {

class Router;

void AddMissionRoutes(Router& router);

PlayerMissionsResponseData ListMissions(PlayerCall& call);

/// Fills the boards of a new account.
void DealFirstMissions(PlayerCall& call);
/// Deals the missions whose wait is over.
void RegenerateMissions(PlayerCall& call);

/// Counts what a run reports. The game repeats an entry for each mission that it suits, so only the first counts.
void CountRun(PlayerCall& call, MissionGameMode mode, Sport sport, std::span<const MissionProgressRequestData> report);
void CountCompletedJam(PlayerCall& call, Sport sport);

}  // namespace Scrimlands::Backend
