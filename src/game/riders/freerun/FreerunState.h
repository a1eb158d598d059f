#pragma once

#include "engine/serialization/EnumNames.h"
#include "game/riders/PlayerSystemState.h"

namespace Scrimlands {

/// What a freerunner is doing. The last five are names that nothing enters.
enum class FreerunState : uint32_t {
    NOT_SET,
    STAND,
    RUN,
    /// Running with the action button held.
    SPRINT,
    ROLL,
    /// In the air without having jumped.
    FALL,
    JUMP,
    /// Rolling up onto a ledge.
    LEDGE,
    VAULT,
    GRIND,
    /// Climbing from a stop onto a low ledge.
    CLIMB_LOW,
    /// Running up a wall to a high ledge.
    CLIMB_HIGH,
    SLIDE,
    /// Stopped in front of a wall.
    STOP,
    FINISHED,
    FINISH_BRAKE,
    FINISH_IDLE,
    Run,
    Jump,
    Vault,
    RollToLedge,
    ClimbCorner
};
ENUM_NAMES(FreerunState, NOT_SET, STAND, RUN, SPRINT, ROLL, FALL, JUMP, LEDGE, VAULT, GRIND, CLIMB_LOW, CLIMB_HIGH,
           SLIDE, STOP, FINISHED, FINISH_BRAKE, FINISH_IDLE, Run, Jump, Vault, RollToLedge, ClimbCorner)

/// Whether the runner is carried along a move's path: rolling up onto a ledge, vaulting or climbing.
inline bool IsMove(FreerunState state) {
    return state == FreerunState::LEDGE || state == FreerunState::VAULT || state == FreerunState::CLIMB_LOW ||
           state == FreerunState::CLIMB_HIGH;
}

}  // namespace Scrimlands
