#include "engine/input/Key.h"
#include "framework/app/App.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/ui/UIManager.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/RunSystems.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/runtime/PravixCore.h"

namespace Scrimlands {

namespace {

constexpr std::array<std::pair<engine::Key, Control>, 5> KEYS{{
    {engine::Key::W, Control::THROTTLE_KEY},
    {engine::Key::S, Control::BRAKE_KEY},
    {engine::Key::A, Control::LEFT_KEY},
    {engine::Key::D, Control::RIGHT_KEY},
    {engine::Key::SPACE, Control::JUMP_KEY},
}};

}  // namespace

void PlayerInputSystem::OnCreate() {
    if (Entities().Query<PlayerInput>().IsEmpty()) Entities().Add<PlayerInput>(Entities().Create("PlayerInput"));
}

void PlayerInputSystem::OnUpdate() {
    UIManager* ui = App::TryInstance() ? App::TryUI() : nullptr;
    if (!ui || !PravixCore::Current()) return;
    const InputSystem& inputs = ui->Core().Inputs();
    // Only the controls that a key holds are the keyboard's to let go, so the HUD's buttons, and whatever else
    // drives the controls, are not released between key events.
    for (size_t index = 0; index < KEYS.size(); ++index) {
        const auto& [key, control] = KEYS[index];
        if (inputs.IsKeyPressed(key)) {
            m_held[index] = true;
            SetControlHeld(control, true);
        } else if (!m_held[index]) {
            continue;
        } else if (inputs.IsKeyReleased(key) || !inputs.IsKeyDown(key)) {
            // A key that went down and up within one frame is seen as pressed, and let go in the next step.
            m_held[index] = false;
            SetControlHeld(control, false);
        } else {
            // Held on through a reset of the input.
            SetControlHeld(control, true);
        }
    }
    if (inputs.IsKeyPressed(engine::Key::P)) ui->ToggleVisibility();
}

}  // namespace Scrimlands
