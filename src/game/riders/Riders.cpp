#include "game/riders/Riders.h"

#include "game/riders/GameRiderSurroundings.h"
#include "game/riders/GameplayRiderRun.h"

namespace Scrimlands {

void AddRiderSystems(engine::World& world) {
    AddRiderStepSystems(world);
    GameplayRiderRun::Install(world);
    GameRiderSurroundings::Install(world);
}

}  // namespace Scrimlands
