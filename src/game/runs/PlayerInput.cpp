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

    PlayerInput& input = Ecs::GetSingletonData<PlayerInput>();
    input.throttle = float(controls[Control::THROTTLE_KEY]);
    input.brake = float(controls[Control::BRAKE_KEY]);
    input.steering.x = Axis(controls[Control::LEFT_KEY] || controls[Control::TILT_LEFT],
                            controls[Control::RIGHT_KEY] || controls[Control::TILT_RIGHT]);
    input.jump = controls[Control::JUMP_KEY];
}

void ClearPlayerInput() {
    if (!App::TryInstance()) return;
    Ecs::SetSingletonData(HeldControls{});
    Ecs::SetSingletonData(PlayerInput{});
}

}  // namespace Scrimlands
