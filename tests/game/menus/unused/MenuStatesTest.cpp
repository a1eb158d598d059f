/*
 * Enters menu states through a state machine and checks two kinds of them: screens that show a
 * layout directly, and screens that live in a popup. In the popup kind, state and popup end
 * together, whether the player presses back or the popup is closed from outside, and the machine
 * is then left without a current state.
 */
#include <gtest/gtest.h>

#include "framework/app/ui/PopupHandle.h"
#include "game/layouts/seasons/path/SeasonProgressionUIA.h"
#include "game/layouts/shop/ShopUIA.h"
#include "game/menus/unused/MenuStates.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

// Has no content; entering it serves to make the machine leave the state before it.
struct Idle : State {};

// Counts before handing on to the base class, so that a second exit would show up as 2.
struct CountedSeasons : SeasonsState {
    int exits = 0;
    void OnExit() override {
        ++exits;
        SeasonsState::OnExit();
    }
};

class MenuStatesTest : public testing::Test {
protected:
    /// Enters the state, and counts how often it is left.
    template <class T>
    Ptr<T> Enter() {
        // The returned pointer lets a test question the state after the machine has left it, as
        // the IsDestroyed() checks do.
        auto state = New<T>();
        machine->ChangeState(state);
        return state;
    }

    Testing::TestApp app;
    Ptr<StateMachine> machine = New<StateMachine>();
};

TEST_F(MenuStatesTest, VisualScreensShowTheirLayoutAndBindThePlayMenusActions) {
    auto play = Enter<PlayMenuState>();
    EXPECT_EQ(play->GetStateIDForAnalytics(), "PlayMenuState");
    EXPECT_TRUE(play->BaseElement());
    for (const char* key : PlayMenuState::ACTIONS) EXPECT_TRUE(play->UIA().CallAction(key)) << key;

    auto settings = Enter<SettingsState>();
    EXPECT_TRUE(play->IsDestroyed()) << "leaving destroys the screen";
    EXPECT_EQ(settings->GetStateIDForAnalytics(), "SettingsState");
    machine->ChangeState(New<Idle>());
    EXPECT_TRUE(settings->IsDestroyed());
}

TEST_F(MenuStatesTest, PopupScreensOpenWhenMadeAndBackDestroysThePopupThenExits) {
    // Compared as a difference, so the test does not depend on how many handles exist beforehand.
    const size_t before = PopupHandle::Handles().size();
    auto shop = Enter<ShopState>();
    EXPECT_EQ(shop->GetStateIDForAnalytics(), "ShopState");
    ASSERT_TRUE(shop->Popup());
    EXPECT_EQ(PopupHandle::Handles().size(), before + 1);
    ASSERT_TRUE(dynamic_cast<ShopUIA*>(shop->Layout()));
    EXPECT_TRUE(shop->Layout()->CallAction("back"));
    EXPECT_EQ(PopupHandle::Handles().size(), before);
    EXPECT_FALSE(shop->Popup()) << "the popup went with back";
    EXPECT_EQ(machine->CurrentState(), nullptr) << "and the state exited";
}

TEST_F(MenuStatesTest, ClosingThePopupFromOutsideExitsTheStateOnce) {
    auto seasons = Enter<CountedSeasons>();
    EXPECT_EQ(seasons->GetStateIDForAnalytics(), "SeasonsState");
    ASSERT_TRUE(dynamic_cast<SeasonProgressionUIA*>(seasons->Layout()));
    // Acts on the popup, not on the state, which has to notice the closing and exit by itself.
    seasons->Popup()->Close();
    EXPECT_EQ(seasons->exits, 1);
    EXPECT_FALSE(seasons->Popup());
    EXPECT_EQ(machine->CurrentState(), nullptr);
}

}  // namespace
}  // namespace Scrimlands
