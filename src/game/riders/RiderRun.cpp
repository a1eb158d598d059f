/*
 * Looks the run up anew on each call, keeping no copy.
 */
#include "game/riders/RiderRun.h"

#include "framework/app/entities/Ecs.h"

namespace Scrimlands {

Ptr<RiderRun> RiderRun::Current() {
    return Ecs::GetSingleton<RiderRun>();
}

}  // namespace Scrimlands
