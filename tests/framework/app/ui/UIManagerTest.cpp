/*
 * Exercises UIManager inside a complete test app: popup stacking, screens tied to states, action
 * listeners, the black screen, safe margins, lookup by identifier or tag, and flying resource
 * icons. Each test gets a fresh app and moves its time by hand with frames or seconds, so
 * animations are examined at known moments. Taps go through the host's input, so they meet
 * whatever covers the target just as a player's would.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Picture.h"
#include "engine/host/Screen.h"
#include "framework/app/states/StateTree.h"
#include "framework/app/ui/FlyingResources.h"
#include "framework/app/ui/PopupHandle.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/VisualState.h"
#include "framework/app/ui/templates/DefaultErrorPopupUIA.h"
#include "framework/app/ui/templates/DefaultLoginStateUIA.h"
#include "framework/services/progression/ResourceResponseData.h"
#include "support/framework/TestApp.h"
#include "ui/core/config/ConfigManager.h"
#include "ui/core/engine/EngineExtensions.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/controllers/ElementIdentifier.h"
#include "ui/elements/graphics/UISystem.h"

namespace Tolvex {
namespace {

using enum PopupHandle::Type;

class UIManagerTest : public testing::Test {
protected:
    // Lets a frame pass first, so that elements created or changed since the last one are in place
    // when the tap lands.
    void Click(Float2 position) {
        app.host.Frame();
        app.host.Click(ToEngine(position));
    }

    Testing::TestApp app;
    // Needs the app to exist, so it has to stay declared after it.
    UIManager& ui = App::UI();
};

TEST_F(UIManagerTest, StackedPopupsDarkenWhatIsBehindThemAndUndoItOnce) {
    const auto first = New<PopupHandle>(OVERLAY), second = New<PopupHandle>(OVERLAY);
    const UIElement firstBackdrop = first->ContainerElement().Parent();
    // Long enough for the darkening to finish before the colour is read.
    app.host.RunFor(1);
    EXPECT_EQ(second->ContainerElement().Layer(), firstBackdrop.Layer() + 100);
    EXPECT_NEAR(firstBackdrop.Color().r, 0.2f, 0.001f);

    second->Destroy();
    // The second call must not undo the darkening again: the first popup is still open, so the
    // resource element behind it has to stay dark.
    second->Destroy();
    EXPECT_EQ(firstBackdrop.Color(), Color::White);
    EXPECT_EQ(ui.ResourceElement().Color(), UIManager::DARKENING_COLOR);
    first->Close();
    EXPECT_EQ(ui.MainElement().Color(), Color::White);
    EXPECT_TRUE(PopupHandle::Handles().empty());
}

TEST_F(UIManagerTest, ATapOutsideClosesTheTopPopupIfItAllows) {
    int closed = 0;
    const auto below = New<PopupHandle>(FULL_SCREEN);
    const auto top = New<PopupHandle>(OVERLAY, PopupOptions{.closeCallback = [&] { ++closed; }});
    top->SetAllowOutsideClick(false);
    // With outside clicks refused, the tap is neither acted on by the top popup nor passed to the
    // one below.
    Click({10, 10});
    EXPECT_FALSE(top->IsDestroyed());

    top->SetAllowOutsideClick(true);
    Click({10, 10});
    // The tap has already closed it, so this call must not run the callback a second time.
    top->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(PopupHandle::Handles(), testing::ElementsAre(below));
}

struct ErrorScreen : VisualState<DefaultErrorPopupUIA> {
    // The button makes the screen exit, and so destroy itself, while its own action is still being
    // handled.
    ErrorScreen() { RegisterAction("ButtonPressed", Bind(this, &ErrorScreen::Exit)); }
};

TEST_F(UIManagerTest, AScreenShowsWhileEnteredAndMayCloseFromItsOwnButton) {
    // Released at once without being entered. Its element has to go with it, which leaves the
    // other screen's as the only child.
    New<ErrorScreen>();
    const auto screen = New<ErrorScreen>();
    app.host.Frame();
    EXPECT_EQ(ui.MainElement().ChildCount(), 1) << "one that is never entered leaves nothing behind";
    // The second screen's element exists already but stays inactive until the state is entered.
    EXPECT_EQ(ui.MainElement().ActiveChildCount(), 0);

    App::RootState().ChangeSubState(screen);
    app.host.Frame();
    app.host.Snapshot("error-popup");
    Click(screen->UIA().FindElement("Button").ScreenCenter());
    // The test still holds a pointer, so it is the exit that destroys the screen and not the last
    // reference going away.
    EXPECT_TRUE(screen->IsDestroyed());
    EXPECT_EQ(ui.MainElement().ChildCount(), 0);
}

TEST_F(UIManagerTest, UnhandledActionsReachGlobalListenersNewestFirst) {
    std::string heard;
    const auto listener = [&](char name) { return [&heard, name](const std::string&) { heard += name; }; };
    ui.AddActionListener("ButtonPressed", listener('c'));
    const auto removed = ui.AddActionListener("ButtonPressed", listener('x'));
    ui.AddActionListener("ButtonPressed", listener('d'));
    ui.AddActionListener(listener('b'));
    ui.AddActionListener(listener('a'));
    // Payload actions have listeners of their own: "say" adds the '!' and the catch-all listeners
    // stay silent.
    ui.AddPayloadActionListener("say", [&](auto&, const std::any& data) { heard += std::any_cast<char>(data); });
    ui.RemoveActionListener(removed);

    const auto layout = New<DefaultErrorPopupUIA>(ui.MainElement());
    layout->CallAction("ButtonPressed");
    layout->CallAction("say", '!');
    // Listeners without an action name come first, the newest before the older: a, b. Those for
    // the named action follow in the order they were added: c, d. The removed x is not heard.
    EXPECT_EQ(heard, "abcd!");
}

TEST_F(UIManagerTest, TheLaterFadeOfTheBlackScreenWins) {
    const UIElement black = ui.Core().UI().FindElement("black_screen");
    const auto alpha = [&] { return black.GetGraphicAt(0)->GetColorA(); };
    std::string finished;
    ui.BlackScreenTweenIn([&] { finished += "in "; });
    // Replaces the fade-in before it got anywhere. Its callback is dropped, so the first word in
    // "finished" is "out".
    ui.BlackScreenTweenOut([&] { finished += "out "; });
    app.host.RunFor(0.25);
    // A quarter of a second into the fade-out a quarter of the black is gone, so it starts from
    // full black and not from where the fade-in stood.
    EXPECT_NEAR(alpha(), 0.75f, 0.04f);
    app.host.RunFor(1);
    EXPECT_FALSE(black.Activity());

    ui.BlackScreenTweenIn([&] { finished += "in "; });
    app.host.RunFor(1.1);
    // Hiding the UI must leave the black screen up and opaque.
    ui.SetVisibility(false);
    EXPECT_TRUE(black.Activity());
    EXPECT_EQ(alpha(), 1);
    EXPECT_EQ(finished, "out in ");

    ui.BlackScreenTweenIn();
    ui.BlackScreenImmediatelyOut();
    // Time passes here to show that the cancelled fade-in does not bring the black screen back.
    app.host.RunFor(0.5);
    EXPECT_FALSE(black.Activity());
}

TEST_F(UIManagerTest, TheBlackScreenHoldsTapsWhileItCoversAndLetsThemThroughAsItFadesOut) {
    const auto screen = New<ErrorScreen>();
    App::RootState().ChangeSubState(screen);
    app.host.Frame();
    const Float2 button = screen->UIA().FindElement("Button").ScreenCenter();

    ui.BlackScreenTweenIn();
    app.host.RunFor(0.2);
    Click(button);
    EXPECT_FALSE(screen->IsDestroyed()) << "a tap went through a fade-in";
    ui.BlackScreenImmediatelyIn();
    Click(button);
    EXPECT_FALSE(screen->IsDestroyed()) << "a tap went through the black";

    ui.BlackScreenTweenOut();
    app.host.RunFor(0.2);
    // Makes sure that the black screen is still there; otherwise the tap below would get through
    // without proving anything.
    ASSERT_TRUE(ui.Core().UI().FindElement("black_screen").Activity());
    Click(button);
    EXPECT_TRUE(screen->IsDestroyed()) << "the screen under a fade-out took no tap";
}

TEST_F(UIManagerTest, SafeMarginsFollowTheScreenInCanvasUnits) {
    const auto margin = [&](std::string side) {
        return ui.Core().Configs().GetFloat("device.screen.safe_margin_" + side).value();
    };
    EXPECT_NEAR(margin("right_px"), 96, 0.01f);
    app.host.Screen().SetSize({2340, 1080});
    app.host.Screen().SetSafeArea(engine::ScreenRect{70.2f, 50, 2200, 1000});
    // The new size and area are given two frames to reach the configuration.
    app.host.Frames(2);
    EXPECT_NEAR(margin("left_px"), 70.2f, 0.01f);
    EXPECT_NEAR(margin("right_px"), 117, 0.01f);
    // Stays 0 although the safe area begins at y = 50, whereas the left margin is the area's own
    // offset.
    EXPECT_EQ(margin("bottom"), 0);
}

TEST_F(UIManagerTest, ElementsAreReachedByIdentifierAndTag) {
    const auto layout = New<DefaultErrorPopupUIA>(ui.MainElement());
    // Tag and identifier sit on the same element, so calls by either name act on one panel. The
    // button below it shows whether they reach its children.
    layout->BaseElement().CreateController<ElementTag>("panels");
    layout->BaseElement().CreateController<ElementIdentifier>("panel");
    const UIElement button = layout->FindElement("Button");

    ui.SetGrayscaleMaterialToElements("panels");
    EXPECT_TRUE(button.GetGraphicAt(0)->GetCustomMaterial());
    ui.SetNormalMaterialToElement("panel");
    EXPECT_FALSE(button.GetGraphicAt(0)->GetCustomMaterial());
    EXPECT_FALSE(ui.TryToTweenIn("panel"));
    EXPECT_TRUE(ui.TryToTweenInElements("panels"));
    EXPECT_FALSE(ui.TryToHideElements("unknown"));
    EXPECT_TRUE(ui.TryToHide("panel"));
    // The button was not hidden itself; it is inactive because its parent is.
    EXPECT_FALSE(button.IsActive());
}

TEST_F(UIManagerTest, TheLoadingScreensParametersDriveItsHiddenBar) {
    const auto layout = New<DefaultLoginStateUIA>(ui.LoadingScreenElement());
    const UIElement status = layout->FindElement("Loading Status");
    // The status is switched on by hand, since its bar is otherwise hidden.
    status.SetActivity(true);
    layout->SetParameterFillAmount(0.5f);
    app.host.Frame();
    app.host.Snapshot("login-state");
    const UIElement bar = status.GetChildAt(0);
    EXPECT_NEAR(bar.GetChildAt(0).Width(), bar.InnerWidth() / 2, 0.01f);
}

TEST_F(UIManagerTest, ResourcesFlyFromOneElementIntoAnotherAndCleanUp) {
    const UIElement start = UIElement::Create(ui.MainElement(), FixedSize().Alignment(0.2f), FixedSize());
    const UIElement target = UIElement::Create(ui.MainElement(), FixedSize().Alignment(0.9f), FixedSize());
    const ResourceInfo coin{.iconName = "default", .flySize = 60};
    // Pairs of amount and expected icons: up to 26 every unit has its icon here, while 100 units
    // share 33.
    for (const auto& [amount, icons] : {std::pair(0, 0), {26, 26}, {29, 27}, {100, 33}}) {
        bool called = false;
        // Only a weak reference is kept, so the effect has to keep itself alive until its
        // animation ends.
        const Weak<FlyingResources> effect = New<FlyingResources>(start, target, coin, amount, [&] { called = true; });
        ASSERT_EQ(target.ChildCount(), icons);
        int shared = 0;
        for (const UIElement icon : target.Children()) {
            // The icons are children of the target but are shifted back to the start, so their
            // place on screen is the target's centre plus this offset.
            const Float2 offset = icon.Modifiers().Find<TransformModifier>()->Offset();
            EXPECT_LT(Float2::Distance(target.Center() + offset, start.Center()), 15);
            // Each call hands out one icon's share. With 100 units on 33 icons the shares average
            // about three, and they must add up to the amount with nothing lost to rounding.
            shared += effect->GetIncrementValue();
        }
        EXPECT_EQ(shared, amount);

        app.host.RunFor(1.4);
        // The callback is due between 1.4 and 1.6 seconds; by 3.1 seconds icons, animations and
        // the effect itself have to be gone.
        EXPECT_FALSE(called);
        app.host.RunFor(0.2);
        EXPECT_TRUE(called);
        app.host.RunFor(1.5);
        EXPECT_EQ(target.ChildCount() + target.AnimationCount(), 0);
        EXPECT_FALSE(effect);
    }
}

}  // namespace
}  // namespace Tolvex
