/*
 * Builds the game's full set: the step systems first, then the game's own run, surroundings and
 * tutorial on top of them.
 */
#include "game/riders/Riders.h"

#include "engine/entities/World.h"
#include "game/riders/GameRiderSurroundings.h"
#include "game/riders/GameplayRiderRun.h"
#include "game/riders/tutorial/RiderTutorial.h"

namespace Scrimlands {

void AddRiderSystems(engine::World& world) {
    AddRiderStepSystems(world);
    GameplayRiderRun::Install(world);
    GameRiderSurroundings::Install(world);
    RiderTutorial::Install(world.Entities());
}

}  // namespace Scrimlands
