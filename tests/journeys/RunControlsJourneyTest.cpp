// The run's buttons on a touch screen, held as a phone is: a thumb on the skill button, and the other on a tilt area.

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "framework/app/entities/Ecs.h"
#include "game/layouts/run/HudUIA.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerSystemState.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/states/HudState.h"
#include "journeys/ScreensJourney.h"
#include "journeys/SpotHand.h"

namespace Journeys {
namespace {

using Scrimlands::PlayerInput;

class RunControlsJourney : public ScreensJourney {
protected:
    void SetUp() override {
        ScreensJourney::SetUp();
        if (HasFatalFailure()) return;
        OwnTheSportAndEnterTheLobby();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(PressButton("action_go"));
        ASSERT_TRUE(Until([] { return ActiveRun() && ActiveRun()->IsRunning() && ActiveRun()->RunTicks() > 30; }))
            << Report();
    }

    static const PlayerInput& Input() { return Tolvex::Ecs::GetSingletonData<PlayerInput>(); }

    /// The steps since the rider last jumped.
    static int StepsSinceJump() {
        const auto* state =
            Tolvex::Ecs::Entities().TryGet<Scrimlands::PlayerSystemState>(ActiveRun()->Player()->PlayerEntity());
        return state ? state->lastJumpTime : -1;
    }

    /// Puts a finger down on the middle of the HUD's element of that name, or lifts it, and plays a few frames.
    void Finger(int64_t finger, const std::string& element, bool down) {
        const Scrimlands::HudState* hud = Active<Scrimlands::HudState>();
        ASSERT_NE(hud, nullptr) << Report();
        const Kandrel::Float2 center = hud->UIA().FindElement(element).ScreenCenter();
        const auto phase = down ? engine::TouchPhase::BEGAN : engine::TouchPhase::ENDED;
        m_host.Engine().Input().Inject(engine::TouchEvent{finger, phase, {center.x, center.y}});
        m_driver.Step(5);
    }
};

// A lean pressed while the other thumb holds the skill button leaves it held: letting go of it made the rider jump at
// the lean, and the thumb still on the button then held nothing.
TEST_F(RunControlsJourney, ALeanPressedWhileTheSkillButtonIsHeldLeavesItHeld) {
    ASSERT_NO_FATAL_FAILURE(Finger(1, "Skill Button", true));
    ASSERT_TRUE(Input().jump) << Report();
    const int before = StepsSinceJump();
    ASSERT_NO_FATAL_FAILURE(Finger(2, "Tilt Right", true));
    EXPECT_EQ(Input().steering.x, 1);
    EXPECT_TRUE(Input().jump) << "the lean let go of the skill button";
    EXPECT_GT(StepsSinceJump(), before) << "the rider jumped at the lean";
    ASSERT_NO_FATAL_FAILURE(Finger(2, "Tilt Right", false));
    EXPECT_EQ(Input().steering.x, 0);
    EXPECT_TRUE(Input().jump);
    ASSERT_NO_FATAL_FAILURE(Finger(1, "Skill Button", false));
    EXPECT_FALSE(Input().jump);
}

}  // namespace
}  // namespace Journeys
