#pragma once

namespace Scrimlands {

/// The singleton that the rider systems read in each step. The keyboard and the HUD both write it, on changes only.
struct PlayerInput {
    float2 steering;
    float throttle = 0;
    float brake = 0;
    bool jump = false;
    bool jumpCancelled = false;

    bool operator==(const PlayerInput&) const = default;
};

/// What can be held down.
enum class Control { THROTTLE_KEY, BRAKE_KEY, LEFT_KEY, RIGHT_KEY, JUMP_KEY, TILT_LEFT, TILT_RIGHT };

/// Tells the `PlayerInput` whether a control is held; only the field that it drives changes. Only a change counts, so a
/// release without its press is harmless.
void SetControlHeld(Control control, bool held);

/// Zeroes the `PlayerInput` and forgets what was held. Keys that are still down come back in the next step.
void ClearPlayerInput();

}  // namespace Scrimlands
