#include "game/runs/PlayerInput.h"

#include "framework/app/App.h"
#include "framework/app/entities/Ecs.h"

namespace Scrimlands {

namespace {

/// What is held, beside the `PlayerInput` singleton; it goes with the world.
struct HeldControls {
    std::array<bool, size_t(Control::TILT_RIGHT) + 1> held{};

    bool operator[](Control control) const { return held[size_t(control)]; }
};

float Axis(bool negative, bool positive) {
    return float(positive) - float(negative);
}

}  // namespace

void SetControlHeld(Control control, bool held) {
    if (!App::TryInstance()) return;
    HeldControls& controls = Ecs::GetSingletonData<HeldControls>();
    if (controls[control] == held) return;
    controls.held[size_t(control)] = held;

    // Only the field that the control drives changes: the HUD's skill and brake buttons set theirs themselves, and a
    // lean pressed while a thumb holds one of them leaves it held.
    PlayerInput& input = Ecs::GetSingletonData<PlayerInput>();
    switch (control) {
        case Control::THROTTLE_KEY: input.throttle = float(held); break;
        case Control::BRAKE_KEY: input.brake = float(held); break;
        case Control::JUMP_KEY:
            // A new press or let-go, as the skill button's are, ends a cancel of that button's press: it would
            // otherwise forget every let-go of this one.
            input.jump = held;
            input.jumpCancelled = false;
            break;
        case Control::LEFT_KEY:
        case Control::RIGHT_KEY:
        case Control::TILT_LEFT:
        case Control::TILT_RIGHT:
            input.steering.x = Axis(controls[Control::LEFT_KEY] || controls[Control::TILT_LEFT],
                                    controls[Control::RIGHT_KEY] || controls[Control::TILT_RIGHT]);
            break;
    }
}

void ClearPlayerInput() {
    if (!App::TryInstance()) return;
    Ecs::SetSingletonData(HeldControls{});
    Ecs::SetSingletonData(PlayerInput{});
}

}  // namespace Scrimlands
