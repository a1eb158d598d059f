#pragma once

#include "engine/serialization/EnumNames.h"
#include "game/riders/PlayerSystemState.h"

namespace Scrimlands {

/// What a skater is shown doing. Manuals and air phases are told by the counters, not by this.
enum class SkateState : uint32_t {
    NOT_SET,
    /// A trick from an air spot's slot.
    TRICK,
    QUICKTRICK,
    /// A quick trick held with a lean, which shows the next grab.
    QUICKTRICK_GRAB,
    MENU,
    GROUND_KICK,
    GROUND_RIDE,
    GROUND_ZOOM,
    GROUND_MANUAL_BACK,
    GROUND_MANUAL_FRONT,
    AIR,
    GRIND,
    FINISH_BRAKE,
    FINISH_STEP,
    FINISH_IDLE
};
ENUM_NAMES(SkateState, NOT_SET, TRICK, QUICKTRICK, QUICKTRICK_GRAB, MENU, GROUND_KICK, GROUND_RIDE, GROUND_ZOOM,
           GROUND_MANUAL_BACK, GROUND_MANUAL_FRONT, AIR, GRIND, FINISH_BRAKE, FINISH_STEP, FINISH_IDLE)

}  // namespace Scrimlands
