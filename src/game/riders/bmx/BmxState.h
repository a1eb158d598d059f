#pragma once

#include "engine/serialization/EnumNames.h"
#include "game/riders/PlayerSystemState.h"

namespace Scrimlands {

/// What a BMX rider is shown doing. Manuals and air phases are told by the counters, not by this.
enum class BmxState : uint32_t {
    NOT_SET,
    /// A trick from an air spot's slot.
    TRICK,
    QUICKTRICK,
    MENU,
    GROUND_PEDAL,
    GROUND_ZOOM,
    GROUND_RIDE,
    GROUND_MANUAL_BACK,
    GROUND_MANUAL_FRONT,
    AIR,
    GRIND,
    FINISH_BRAKE,
    FINISH_STEP,
    FINISH_IDLE
};
ENUM_NAMES(BmxState, NOT_SET, TRICK, QUICKTRICK, MENU, GROUND_PEDAL, GROUND_ZOOM, GROUND_RIDE, GROUND_MANUAL_BACK,
           GROUND_MANUAL_FRONT, AIR, GRIND, FINISH_BRAKE, FINISH_STEP, FINISH_IDLE)

}  // namespace Scrimlands
