#pragma once

#include "backend/server/Call.h"
#include "game/protocol/messages/Challenges.h"

namespace Scrimlands::Backend {

class Router;

/// The rank trials, which the game calls challenges: a score to beat at each level of a sport.
void AddTrialRoutes(Router& router);

PlayerChallengesResponseData ListTrials(PlayerCall& call);

/// Counts a finished run on the home track. Gives the sport's trial when that is now won.
std::optional<PlayerChallengeResponseData> AttemptTrial(PlayerCall& call, Sport sport, int score);

/// Wins and claims the trials below a level, without their waits.
void PassTrialsBelow(PlayerCall& call, Sport sport, int level);

}  // namespace Scrimlands::Backend
