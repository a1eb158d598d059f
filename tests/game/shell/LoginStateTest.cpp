/*
 * Checks the login state and the progress view by what their layouts show. The state is stepped by
 * hand through its state machine, while the view listens to a stage's progress event and has to
 * stop when it is destroyed.
 */
#include "framework/app/startup/LoadingState.h"
#include "framework/app/states/StateManager.h"
#include "game/shell/states/LoginState.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

TEST(LoginStateTest, FillsItsBarStepByStepAndGoesWithItsLayout) {
    Testing::TestApp app;
    const auto machine = New<StateMachine>();
    const auto state = New<LoginState>();
    machine->ChangeState(state);
    for (int i = 0; i < 50; ++i) machine->Update();
    ASSERT_TRUE(state->Layout());
    // Fifty updates make one half, so each adds 0.01. The tolerance allows for the rounding of the
    // float sum.
    EXPECT_NEAR(state->Layout()->Parameters().m_fillAmount, 0.5f, 1e-4);
    // The percentage is the whole part, as the bar shows it.
    EXPECT_EQ(state->Layout()->Parameters().m_procentage,
              fmt::format("{}%", static_cast<int>(state->Progress() * 100)));
    EXPECT_FALSE(state->IsFadingOut());

    // 110 updates would come to 1.1, but the progress stops at exactly 1, and the fade-out has
    // begun by then.
    for (int i = 0; i < 60; ++i) machine->Update();
    EXPECT_EQ(state->Progress(), 1.0f);
    EXPECT_EQ(state->Layout()->Parameters().m_procentage, "100%");
    EXPECT_TRUE(state->IsFadingOut());

    const Weak<Tolvex::DefaultLoginStateUIA> layout = state->Layout();
    machine->ExitCurrentState();
    EXPECT_TRUE(!layout || layout->IsDestroyed());
}

TEST(LoginStateTest, TheProgressViewFollowsItsStageUntilItIsDestroyed) {
    Testing::TestApp app;
    const auto stage = New<LoadingStateCtrlState>(1.0f);
    const Weak<LoginUI> view = New<LoginUI>(*stage);
    stage->OnProgressUpdated.Raise(0.25f);
    ASSERT_TRUE(view && view->UIA());
    EXPECT_EQ(view->UIA()->Parameters().m_procentage, "25%");

    view->Destroy();
    // Destruction takes effect with the frame. A listener left behind would be called on a view
    // that is gone.
    app.host.Frames(1);
    EXPECT_FALSE(stage->OnProgressUpdated.HasListeners());
}

}  // namespace
}  // namespace Scrimlands
