/*
 * Enters each developer sample screen through a state machine and checks that its popup, its
 * content and its blurred background come and go with the state. Screens are left in two ways, by
 * changing to another state and by closing the popup. The list of popup handles is shared by the
 * whole program, so its size shows whether a screen left one behind.
 */
#include <gtest/gtest.h>

#include "framework/app/ui/PopupHandle.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/menus/unused/DeveloperTestScreens.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

// An empty state, entered only to make the machine leave the screen before it.
struct Idle : State {};

class DeveloperTestScreensTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the machine pointer is released while the app
    // still exists.
    Testing::TestApp app;
    Ptr<StateMachine> machine = New<StateMachine>();
};

TEST_F(DeveloperTestScreensTest, EachScreenOpensItsSampleAndLeavesNoPopupBehind) {
    const size_t before = PopupHandle::Handles().size();
    // The flag tells whether the screen has a blurred background. All four screens are constructed
    // before the first is entered.
    const std::vector<std::pair<Ptr<DeveloperTestScreen>, bool>> screens = {
        {New<TestPopup>(), false},
        {New<TestPopup2>(), false},
        {New<TestMaineMenuElements>(), true},
        {New<TestMentorUnlock>(), true},
    };
    for (const auto& [screen, blurred] : screens) {
        EXPECT_EQ(screen->BlurIterations(), blurred ? DeveloperTestScreen::BLUR_ITERATIONS : 0) << "from construction";
        machine->ChangeState(screen);
        ASSERT_TRUE(screen->Popup());
        EXPECT_EQ(PopupHandle::Handles().size(), before + 1);
        ASSERT_TRUE(screen->Frame());
        EXPECT_GT(screen->Frame()->ScrollContentContainer().ChildCount(), 0) << "the sample is built";
        EXPECT_EQ(screen->HasBackground(), blurred);
        EXPECT_EQ(screen->BlurIterations(), blurred ? DeveloperTestScreen::BLUR_ITERATIONS : 0);
        // Twelve updates must use up BLUR_ITERATIONS at one pass each; a larger constant needs a
        // longer loop.
        for (int i = 0; i < 12; ++i) machine->Update();
        EXPECT_EQ(screen->BlurIterations(), 0) << "one pass per step, then no more";

        machine->ChangeState(New<Idle>());
        // The screen still hands out its popup after the exit, so it can be asked whether it was
        // destroyed.
        EXPECT_TRUE(screen->Popup()->IsDestroyed());
        EXPECT_FALSE(screen->HasBackground());
        EXPECT_EQ(PopupHandle::Handles().size(), before);
    }
}

TEST_F(DeveloperTestScreensTest, ClosingThePopupLeavesTheScreen) {
    auto screen = New<TestMentorUnlock>();
    machine->ChangeState(screen);
    // Closing the popup ends the state itself, with no successor, so the machine is left without a
    // current state.
    screen->Popup()->Close();
    EXPECT_EQ(machine->CurrentState(), nullptr);
    EXPECT_FALSE(screen->HasBackground());
    EXPECT_TRUE(PopupHandle::Handles().empty());
}

}  // namespace
}  // namespace Scrimlands
