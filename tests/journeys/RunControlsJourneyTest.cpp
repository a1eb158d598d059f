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
        ASSERT_TRUE(UnderWay()) << Report();
    }

    static const PlayerInput& Input() { return Tolvex::Ecs::GetSingletonData<PlayerInput>(); }

    /// The steps since the rider last jumped.
    static int StepsSinceJump() {
        const auto* state =
            Tolvex::Ecs::Entities().TryGet<Scrimlands::PlayerSystemState>(ActiveRun()->Player()->PlayerEntity());
        return state ? state->lastJumpTime : -1;
    }

    /// The middle of the HUD's element of that name.
    engine::float2 CenterOf(const std::string& element) {
        const Scrimlands::HudState* hud = Active<Scrimlands::HudState>();
        if (!hud) {
            ADD_FAILURE() << "no HUD\n" << Report();
            return {};
        }
        const Kandrel::Float2 center = hud->UIA().FindElement(element).ScreenCenter();
        return {center.x, center.y};
    }

    /// Puts a finger down there, or lifts it, and plays a few frames.
    void Finger(int64_t finger, engine::float2 at, bool down) {
        const auto phase = down ? engine::TouchPhase::BEGAN : engine::TouchPhase::ENDED;
        m_host.Engine().Input().Inject(engine::TouchEvent{finger, phase, at});
        m_driver.Step(5);
    }
    void Finger(int64_t finger, const std::string& element, bool down) { Finger(finger, CenterOf(element), down); }

    void Key(engine::Key key, bool down) {
        m_host.Engine().Input().Inject(engine::KeyEvent{key, down});
        m_driver.Step(5);
    }

    /// Taps there with a finger of its own, as a second finger does while a thumb holds a tilt area.
    void TapWithAFinger(engine::float2 at) {
        constexpr int64_t TAPPING = 3;
        Finger(TAPPING, at, true);
        Finger(TAPPING, at, false);
    }
    /// The same on the button that answers to the key; false when there is none.
    bool TapWithAFinger(std::string_view key) {
        const auto button = m_driver.FindButton(key);
        if (button) TapWithAFinger(button->center);
        return button.has_value();
    }
    /// Waits until a run is under way past its first half second.
    bool UnderWay() {
        return Until([] { return ActiveRun() && ActiveRun()->IsRunning() && ActiveRun()->RunTicks() > 30; });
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

// A lean held by a key or a tilt area as the run stops, and let go while no rider listens, leans nothing afterwards:
// let go in the pause, the resumed run rides upright; held as the run is left for the lobby and let go there, so does
// the next run.
TEST_F(RunControlsJourney, ALeanLetGoWhileNoRiderListensLeansNothingAfterwards) {
    const engine::float2 tilt = CenterOf("Tilt Right");
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "the D key" : "the tilt area");
        const auto lean = [&](bool down) { byKey ? Key(engine::Key::D, down) : Finger(2, tilt, down); };
        lean(true);
        ASSERT_EQ(Input().steering.x, 1) << Report();
        ASSERT_TRUE(TapWithAFinger("pause"));
        ASSERT_TRUE(Until([] { return ActiveRun() && ActiveRun()->IsPaused(); }, 10)) << Report();
        lean(false);
        TapWithAFinger(engine::float2(4, 4));  // outside the pause popup, which resumes the run
        ASSERT_TRUE(UnderWay()) << Report();
        EXPECT_EQ(Input().steering.x, 0);

        lean(true);
        ASSERT_TRUE(TapWithAFinger("pause"));
        ASSERT_TRUE(Until([] { return ActiveRun() && ActiveRun()->IsPaused(); }, 10)) << Report();
        ASSERT_TRUE(TapWithAFinger("exit"));
        ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("HomeTrackLobbyState"); })) << Report();
        lean(false);
        ASSERT_TRUE(Until([this] {
            m_driver.Step(5);
            return TapWithAFinger("action_go") || !m_driver.IsStateActive("HomeTrackLobbyState");
        })) << Report();
        ASSERT_TRUE(UnderWay()) << Report();
        EXPECT_EQ(Input().steering.x, 0);
    }
}

// The skill button slid off with the mouse, which acts as a finger, cancels that press only: a let-go of Space later
// in the run still jumps. The cancel stayed set, and every let-go of Space was forgotten as that press had been.
TEST_F(RunControlsJourney, SpaceJumpsAfterTheSkillButtonWasSlidOff) {
    const engine::float2 skill = CenterOf("Skill Button");
    m_driver.Drag(skill, skill + engine::float2(0, 300));
    m_driver.Step(5);
    ASSERT_TRUE(Input().jumpCancelled) << Report();
    Key(engine::Key::SPACE, true);
    m_driver.Step(30);
    ASSERT_GT(StepsSinceJump(), 30);
    Key(engine::Key::SPACE, false);
    EXPECT_LE(StepsSinceJump(), 5) << "the let-go of Space did not jump";
}

}  // namespace
}  // namespace Journeys
