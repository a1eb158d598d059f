#include <gtest/gtest.h>

#include "engine/input/InputEvent.h"
#include "framework/app/entities/BridgeSystems.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/ui/UIManager.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/RunSystems.h"
#include "support/framework/TestApp.h"

namespace Testing {
namespace {

using namespace Scrimlands;

class PlayerInputTest : public testing::Test {
protected:
    PlayerInputTest() { Ecs::World().AddSystem<PlayerInputSystem, InputSystemGroup>(); }

    static const PlayerInput& Input() { return Ecs::GetSingletonData<PlayerInput>(); }

    void Key(engine::Key key, bool down) {
        app.host.Send({engine::KeyEvent{key, down}});
        app.host.Frames(2);
    }

    TestApp app;
};

TEST_F(PlayerInputTest, HeldControlsMakeTheInputAndAResetForgetsThem) {
    SetControlHeld(Control::LEFT_KEY, true);
    SetControlHeld(Control::RIGHT_KEY, true);
    EXPECT_EQ(Input().steering.x, 0);
    SetControlHeld(Control::RIGHT_KEY, false);
    SetControlHeld(Control::RIGHT_KEY, false);  // a second release changes nothing
    EXPECT_EQ(Input().steering.x, -1);
    SetControlHeld(Control::TILT_LEFT, true);
    EXPECT_EQ(Input().steering.x, -1);
    SetControlHeld(Control::THROTTLE_KEY, true);
    SetControlHeld(Control::BRAKE_KEY, true);
    EXPECT_EQ(Input().throttle, 1);
    EXPECT_EQ(Input().brake, 1);

    ClearPlayerInput();
    EXPECT_EQ(Input(), PlayerInput{});
    // What was held before the reset does not linger: releasing it now steers nothing the other way.
    SetControlHeld(Control::LEFT_KEY, false);
    EXPECT_EQ(Input().steering.x, 0);
}

// The HUD's skill and brake buttons set their own fields. A lean pressed while a thumb holds one of them, by a key or
// by a tilt area, must leave it held: a let-go of the skill button jumps, or starts a trick in the air.
TEST_F(PlayerInputTest, AControlChangesOnlyTheFieldThatItDrives) {
    Ecs::ModifySingleton<PlayerInput>([](PlayerInput& input) {
        input.jump = true;
        input.brake = 1;
    });
    Key(engine::Key::D, true);
    SetControlHeld(Control::TILT_LEFT, true);
    SetControlHeld(Control::TILT_LEFT, false);
    Key(engine::Key::D, false);
    EXPECT_TRUE(Input().jump);
    EXPECT_EQ(Input().brake, 1);
    EXPECT_EQ(Input().steering.x, 0);
    // A control of the same field does set it: a let-go of Space lets go of the jump.
    SetControlHeld(Control::JUMP_KEY, true);
    SetControlHeld(Control::JUMP_KEY, false);
    EXPECT_FALSE(Input().jump);
    EXPECT_EQ(Input().brake, 1);
}

TEST_F(PlayerInputTest, KeysDriveTheInputAndPTogglesTheInterface) {
    Key(engine::Key::D, true);
    EXPECT_EQ(Input().steering.x, 1);
    Key(engine::Key::A, true);
    EXPECT_EQ(Input().steering.x, 0);
    Key(engine::Key::D, false);
    EXPECT_EQ(Input().steering.x, -1);

    // A key still held through a reset of the input comes back in the next step.
    ClearPlayerInput();
    app.host.Frames(1);
    EXPECT_EQ(Input().steering.x, -1);
    Key(engine::Key::A, false);
    EXPECT_EQ(Input().steering.x, 0);

    // A tap within one frame jumps, and is let go.
    app.host.Send({engine::KeyEvent{engine::Key::SPACE, true}, engine::KeyEvent{engine::Key::SPACE, false}});
    app.host.Frames(2);
    EXPECT_FALSE(Input().jump);

    // The keyboard lets go only of what a key holds: a button of the HUD stays held between key events.
    SetControlHeld(Control::JUMP_KEY, true);
    app.host.Frames(3);
    EXPECT_TRUE(Input().jump);
    Key(engine::Key::SPACE, true);
    Key(engine::Key::SPACE, false);
    EXPECT_FALSE(Input().jump);

    const bool visible = App::UI().PopupElement().Activity();
    Key(engine::Key::P, true);
    EXPECT_NE(App::UI().PopupElement().Activity(), visible);
    EXPECT_EQ(Input(), PlayerInput{});
}

}  // namespace
}  // namespace Testing
