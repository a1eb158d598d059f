#pragma once

#include "backend/server/Call.h"
#include "game/protocol/messages/Seasons.h"

namespace Scrimlands::Backend {

class Router;

/// Claims on the progressions: the season's track, the leagues and the bonus game.
void AddLadderRoutes(Router& router);

PlayerProgressionResponseData ProgressionOf(const PlayerCall& call);

SeasonResponseData CurrentSeason(const Call& call);
bool IsSeasonCurrent(const PlayerCall& call);
/// Once a new season has begun, starts over the progressions that are reset with it.
void EnterCurrentSeason(PlayerCall& call);

}  // namespace Scrimlands::Backend
