#pragma once

#include "backend/server/Call.h"
#include "game/protocol/messages/Jams.h"

namespace Scrimlands::Backend {

class Router;

/// Hosting, joining, leaderboards and claims. The runs in a jam are in Runs.h.
void AddJamRoutes(Router& router);

/// Those that the player has yet to claim.
ListJamMatchesResponse ListJams(PlayerCall& call);

/// Refuses a jam that the player is not in.
Jam LoadOwnJam(PlayerCall& call, const std::string& id);

/// Everybody in the jam, the best first.
std::vector<StageLeaderboardEntryResponseData> LeaderboardOf(const Call& call, const Jam& jam);

/// Puts the player's name as it is now on every leaderboard that they stand on.
void RenameInAllJams(PlayerCall& call);

/// Takes the player off every leaderboard.
void LeaveAllJams(PlayerCall& call);

}  // namespace Scrimlands::Backend
