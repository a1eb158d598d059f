/*
 * Runs popups in a test app frame by frame and checks what they do to the game around them. A
 * popup that captures takes a picture of the screen as it is entered, switches the world camera
 * and the main interface off, and gives both back on exit; the picture is blurred step by step in
 * later updates. Popups reach the state tree either directly, entering at once, or through the
 * popup manager, whose queue enters them at an update. Snapshots are read pixel by pixel where the
 * picture itself is in question.
 */
#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Picture.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/states/StateTree.h"
#include "framework/app/ui/PopupHandle.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/templates/DefaultErrorPopupUIA.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/track/TrackPieceList.h"
#include "game/menus/BaseUI.h"
#include "game/menus/TrackPieceListItemUI.h"
#include "game/menus/popups/OverlayPopups.h"
#include "game/menus/popups/PopupManager.h"
#include "support/framework/TestApp.h"
#include "ui/core/animation/Animation.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/elements/graphics/Geometry.h"

namespace Scrimlands {
namespace {

/// A popup whose steps can be watched and changed from the test.
class ProbePopup : public ZvPopupState {
public:
    // With false the base hook is left out in OnLateOnEnter, and the popup goes on waiting: this
    // is how a test sees that the blur depends on that hook.
    explicit ProbePopup(bool callsLateBase = true) : ZvPopupState("ProbePopup"), m_callsLateBase(callsLateBase) {}

    // To be called before the popup is entered, as the picture is taken on entry.
    void SetCapture(bool capture, bool grayScale = true) {
        m_renderTexture = capture;
        m_grayScale = grayScale;
    }
    bool Waiting() const { return m_wait; }

    int entered = 0;
    // Not owned and may stay null; a test that sets it must keep the vector alive as long as the
    // popup can still be entered.
    std::vector<std::string>* journal = nullptr;

protected:
    void OnEnter() override {
        ZvPopupState::OnEnter();
        ++entered;
        if (journal) journal->push_back("enter " + *GetStateIDForAnalytics());
    }
    void OnLateOnEnter() override {
        if (m_callsLateBase) ZvPopupState::OnLateOnEnter();
    }

private:
    bool m_callsLateBase;
};

class PopupFramework : public testing::Test {
protected:
    void Update(int count = 1) { app.host.Frames(count); }
    // A culling mask of 0 means that the camera draws no layer at all.
    bool WorldRendered() const { return App::CameraManager().Camera().cullingMask != 0; }
    bool MainShown() const { return App::UI().MainElement().Activity(); }
    /// A patch of `color` over the whole of `layer`.
    static UIElement Patch(UIElement layer, const char* color) {
        auto patch = UIElement::Create(layer, ContainerSize(), ContainerSize());
        patch.CreateGraphics<Pravix::Geometry>().SetColor(Color(color));
        return patch;
    }
    /// A popup with a sharp picture in colour, entered at once.
    static Ptr<ProbePopup> EnterSharpPopup() {
        const auto popup = New<ProbePopup>();
        popup->SetCapture(true, false);
        popup->SetBackgroundBlurIterations(0);
        // Entered last: capture, colour and blur have to be set by the time the picture is taken.
        App::RootState().ChangeSubState(popup);
        return popup;
    }

    // Declared first so that it is there before the manager is made and is destroyed after it.
    Testing::TestApp app;
    /// What the popup manager hides before a popup takes its picture.
    std::shared_ptr<Action> hiddenForCapture = std::make_shared<Action>();
    // The manager's callback shares the pointer rather than a copy of the action, so a test can
    // put in an action after the manager exists. As long as none is set nothing is called.
    Ptr<PopupManager> popups = New<PopupManager>([hide = hiddenForCapture] {
        if (*hide) (*hide)();
    });
};

TEST_F(PopupFramework, APopupFreezesTheScreenBlursOneStepAnUpdateAndGivesAllBackOnExit) {
    auto& pipeline = engine::Engine::Current().Graphics().Pipeline();
    // A scale other than 1, so that a popup that changed it for the picture and did not put it
    // back would show.
    pipeline.SetRenderScale(0.7f);
    const auto popup = New<ProbePopup>();
    int closed = 0;
    popup->OnClose.Add(popup, [&] { ++closed; });

    App::RootState().ChangeSubState(popup);
    EXPECT_FLOAT_EQ(pipeline.RenderScale(), 0.7f);
    EXPECT_TRUE(popup->HasBackground());
    EXPECT_FALSE(popup->Waiting());
    EXPECT_FALSE(WorldRendered());
    EXPECT_FALSE(MainShown());
    ASSERT_NE(popup->UIA(), nullptr);
    ASSERT_NE(popup->PopupHandle(), nullptr);
    EXPECT_EQ(popup->BackgroundBlurIterations(), ZvPopupState::DEFAULT_BLUR_ITERATIONS);

    Update(4);
    EXPECT_EQ(popup->BackgroundBlurIterations(), ZvPopupState::DEFAULT_BLUR_ITERATIONS - 4);
    // Together 24 updates for 15 steps: the count has to stop at 0 and not run below.
    Update(20);
    EXPECT_EQ(popup->BackgroundBlurIterations(), 0) << "exactly fifteen steps";

    // Held by the test so that its state can still be read after the popup has exited.
    const Ptr<PopupHandle> handle(popup->PopupHandle());
    popup->Exit();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(handle->IsDestroyed());
    EXPECT_FALSE(popup->HasBackground());
    EXPECT_TRUE(WorldRendered());
    EXPECT_TRUE(MainShown());
    popup->Exit();
    EXPECT_EQ(closed, 1) << "a second exit only logs";
}

TEST_F(PopupFramework, TheBlurWaitsForTheLateEnterHookAndTakesNoNegativeCount) {
    struct Case {
        int iterations;
        bool callsLateBase;
        int left;
    };
    // Five updates per case: 0 and -3 stay as they are, 15 stays because the hook that ends the
    // wait is missing, 2 is used up after two updates. A loop that ran until exactly 0 would take
    // -3 further down.
    for (const Case c : {Case{0, true, 0}, Case{-3, true, -3}, Case{15, false, 15}, Case{2, true, 0}}) {
        const auto popup = New<ProbePopup>(c.callsLateBase);
        popup->SetBackgroundBlurIterations(c.iterations);
        App::RootState().ChangeSubState(popup);
        Update(5);
        EXPECT_EQ(popup->BackgroundBlurIterations(), c.left) << c.iterations << " " << c.callsLateBase;
        EXPECT_EQ(popup->Waiting(), !c.callsLateBase);
        popup->Exit();
    }
}

TEST_F(PopupFramework, APopupWithoutCaptureLeavesTheWorldAndMainUIAlone) {
    const auto popup = New<ProbePopup>();
    popup->SetCapture(false);
    App::RootState().ChangeSubState(popup);
    Update(3);
    EXPECT_FALSE(popup->HasBackground());
    EXPECT_TRUE(WorldRendered());
    EXPECT_TRUE(MainShown());
    // With no picture there is nothing to blur, so the updates leave the count alone.
    EXPECT_EQ(popup->BackgroundBlurIterations(), ZvPopupState::DEFAULT_BLUR_ITERATIONS);

    App::UI().MainElement().SetActivity(false);  // as a screen might have it
    popup->Exit();
    EXPECT_FALSE(MainShown()) << "it releases nothing that it did not take";
    App::UI().MainElement().SetActivity(true);
}

// P hides the whole interface and shows it again. The screen beneath a popup stays away meanwhile: shown again, its
// buttons would take presses around the popup, and could take away the popup's own way out.
TEST_F(PopupFramework, HidingAndShowingTheInterfaceKeepsTheScreenBeneathAPopupAway) {
    UIManager& ui = App::UI();
    const auto popup = New<ProbePopup>();
    App::RootState().ChangeSubState(popup);
    // The first call hides the whole interface, the second shows it: the main element must stay
    // off, the popup's own layer comes back.
    ui.ToggleVisibility();
    EXPECT_FALSE(MainShown());
    ui.ToggleVisibility();
    EXPECT_FALSE(MainShown());
    EXPECT_TRUE(ui.PopupElement().Activity());

    // Closed while the interface is hidden, it gives the screen back once the interface is shown.
    ui.ToggleVisibility();
    popup->Exit();
    EXPECT_FALSE(MainShown());
    ui.ToggleVisibility();
    EXPECT_TRUE(MainShown());
}

TEST_F(PopupFramework, ClosingAnUpperPopupKeepsTheWorldOffUnderTheOneBelow) {
    const auto lower = New<ProbePopup>(), upper = New<ProbePopup>();
    popups->Open(lower);
    popups->Open(upper);
    Update();
    ASSERT_EQ(lower->SubState(), upper.Get()) << "the second stacks on the first";

    upper->Exit();
    // The lower popup still holds the world and the main interface, so leaving the upper one must
    // not release them.
    EXPECT_FALSE(WorldRendered());
    EXPECT_FALSE(MainShown());
    EXPECT_TRUE(lower->HasBackground());

    lower->Exit();
    EXPECT_TRUE(WorldRendered());
    EXPECT_TRUE(MainShown());

    // Leaving the lower one first takes the upper one with it, and the world comes back once.
    popups->Open(lower);
    popups->Open(upper);
    Update();
    lower->Exit();
    EXPECT_FALSE(upper->IsEntered());
    EXPECT_TRUE(WorldRendered());
    EXPECT_TRUE(MainShown());
}

TEST_F(PopupFramework, ThePictureBehindAPopupIsGreyUnlessItAsksForColour) {
    auto backdrop = UIElement::Create(App::UI().MainElement(), ContainerSize(), ContainerSize());
    backdrop.CreateGraphics<Pravix::Geometry>().SetColor(Color("E02020"));
    for (const bool grey : {true, false}) {
        const auto popup = New<ProbePopup>();
        popup->SetCapture(true, grey);
        App::RootState().ChangeSubState(popup);
        // Twenty updates outlast the fifteen blur steps, so the finished picture is looked at.
        Update(20);
        const engine::Picture picture = app.host.Snapshot(grey ? "popup-grey" : "popup-colour");
        const int4 corner = picture.At(4, picture.size.y / 2);  // between the frame's gradients
        if (grey) {
            // Equal red and green alone would also hold for a black picture, so brightness is
            // checked next.
            EXPECT_NEAR(corner.r, corner.g, 3) << "greyscale";
            EXPECT_GT(corner.r, 40) << "the screen is in the picture, not black";
        } else {
            EXPECT_GT(corner.r, corner.g + 60) << "still red";
        }
        popup->Exit();
    }
}

// A popup opened while the screen comes in from black, or goes to it, keeps none of the black in its picture: the fade
// goes on over the popup as it does over everything beneath, and once it is over the popup stands over the screen.
TEST_F(PopupFramework, APopupOpenedDuringAFadeKeepsNoneOfItsBlackInThePicture) {
    UIManager& ui = App::UI();
    auto backdrop = UIElement::Create(ui.MainElement(), ContainerSize(), ContainerSize());
    backdrop.CreateGraphics<Pravix::Geometry>().SetColor(Color("E02020"));
    // Takes a snapshot and gives the red of one pixel near the left edge; black from the fade
    // lowers it.
    const auto red = [&](std::string_view name) { return app.host.Snapshot(name).At(4, 240).r; };
    const int clear = red("fade-none");
    ASSERT_GT(clear, 150);
    for (const bool fromBlack : {true, false}) {
        if (fromBlack) {
            ui.BlackScreenTweenOut();
        } else {
            ui.BlackScreenTweenIn();
        }
        Update(30);  // half way through the fade
        const auto popup = New<ProbePopup>();
        popup->SetCapture(true, false);
        popup->SetBackgroundBlurIterations(0);
        App::RootState().ChangeSubState(popup);
        EXPECT_TRUE(ui.IsBlackScreenShown()) << "the fade goes on";
        // Has to lie between: over 20, so not fully black, and more than 40 under the clear value,
        // so still darkened.
        const int during = red(fromBlack ? "fade-out-during" : "fade-in-during");
        EXPECT_GT(during, 20) << "the fade still lies over the popup";
        EXPECT_LT(during, clear - 40) << "the fade still lies over the popup";

        // Takes the fade away at once. What is still dark afterwards could come from the popup's
        // own picture alone.
        ui.BlackScreenImmediatelyOut();
        Update();
        EXPECT_NEAR(red(fromBlack ? "fade-out-after" : "fade-in-after"), clear, 8) << "no black is kept behind it";
        popup->Exit();
    }
}

// Opening a popup lays the UI out for its picture, but moves no animation on: what goes on moving, over the popup or
// beneath it, carries on from where the frame left it.
TEST_F(PopupFramework, OpeningAPopupMovesNoAnimationOn) {
    auto element = UIElement::Create(App::UI().MainElement(), ContainerSize(), ContainerSize());
    float progress = 0;
    Pravix::Animation& animation = element.CreateAnimation().Animation();
    animation.AddTween01(0, 10, [&](float t) { progress = t; });
    animation.Play();
    Update(3);
    const float before = progress;
    ASSERT_GT(before, 0);
    for (const bool capture : {true, false}) {
        const auto popup = New<ProbePopup>();
        popup->SetCapture(capture);
        App::RootState().ChangeSubState(popup);
        // Read between entering and the next update, so any change could come from the opening
        // alone.
        EXPECT_FLOAT_EQ(progress, before) << (capture ? "with" : "without") << " a picture";
        popup->Exit();
    }
    Update();
    EXPECT_GT(progress, before);
}

// What covers the screen as a popup opens is not in its picture: the top bar, for one, which is hidden for the picture
// and would stand blurred beside the bar that the popup shows; the loading screen, which lies over everything while a
// level loads and goes on over the popup, so that once it goes the popup stands over the screen beneath; and a hint
// on the overlay, which goes on rising over the popup and would stand blurred beneath itself.
TEST_F(PopupFramework, WhatCoversTheScreenAsAPopupOpensIsNotInItsPicture) {
    UIManager& ui = App::UI();
    Patch(ui.MainElement(), "E02020");
    const std::pair<const char*, UIElement> covers[] = {
        {"the top bar", ui.ResourceElement()},
        {"the loading screen", ui.LoadingScreenElement()},
        {"a hint on the overlay", ui.OverlayElement()},
    };
    for (const auto& [name, layer] : covers) {
        SCOPED_TRACE(name);
        // The top bar is the one cover that is hidden for the picture; the other two stay active
        // and must be left out in another way.
        const bool hidden = layer == ui.ResourceElement();
        UIElement cover = Patch(layer, "2020E0");
        *hiddenForCapture = [cover, hidden]() mutable {
            if (hidden) cover.SetActivity(false);
        };
        Update();
        // Makes sure that the blue cover is really seen before the popup; otherwise the later
        // check would prove nothing.
        ASSERT_GT(app.host.Snapshot("covered").At(4, 240).b, 150);

        const Ptr<ProbePopup> popup = EnterSharpPopup();
        if (!hidden) {
            EXPECT_TRUE(cover.IsActive()) << "it goes on over the popup";
            // Taken away by hand, because it lies over the popup and would hide the picture that
            // is to be read.
            cover.SetActivity(false);
        }
        Update();
        const int4 behind = app.host.Snapshot("uncovered").At(4, 240);
        EXPECT_GT(behind.r, 150) << "the screen beneath";
        EXPECT_LT(behind.b, 80) << "what covered it";
        popup->Exit();
    }
}

TEST_F(PopupFramework, ATapExitsOnlyWhenTapToExitIsOn) {
    const auto popup = New<ProbePopup>();
    App::RootState().ChangeSubState(popup);
    const engine::float2 middle{320, 240};
    Update();
    app.host.Tap(middle);
    Update();
    EXPECT_TRUE(popup->IsEntered());

    popup->SetTapToExit(true);
    int closed = 0;
    popup->OnClose.Add(popup, [&] { ++closed; });
    app.host.Tap(middle);
    Update();
    EXPECT_FALSE(popup->IsEntered());
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupFramework, AnOpeningEntersAtTheNextUpdateOverTheActiveStateAndThenRunsItsFollowUp) {
    std::vector<std::string> journal;
    const auto first = New<ProbePopup>();
    first->journal = &journal;
    const Ptr<ProbePopup> returned =
        popups->Open(first, [&](ProbePopup& popup) { journal.push_back("then " + std::to_string(popup.entered)); });
    // Open gives the popup back at once, before it is entered, so the caller can keep it or add to
    // it.
    EXPECT_EQ(returned, first);
    EXPECT_FALSE(first->IsEntered()) << "never from the caller's stack";

    Update();
    EXPECT_EQ(&App::RootState().ActiveState(), first.Get());
    // The follow-up sees the count at 1, so it runs after the entry and not before.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter ProbePopup", "then 1"}));
}

TEST_F(PopupFramework, AnOpeningAskedForWhileOpeningsRunEntersAtTheUpdateAfter) {
    const auto inner = New<ProbePopup>();
    // The follow-up runs while the queue is being worked off, and adds to it. The inner popup must
    // neither enter in the same update nor get lost when the queue is emptied.
    popups->Open<ProbePopup>([&](ProbePopup&) { popups->Open(inner); });
    Update();
    EXPECT_FALSE(inner->IsEntered());
    Update(2);
    ASSERT_TRUE(inner->IsEntered()) << "it is not dropped";
    EXPECT_NE(inner->ParentState(), nullptr);
    EXPECT_EQ(&App::RootState().ActiveState(), inner.Get());
}

TEST_F(PopupFramework, TheGenericErrorPopupRunsItsActionAndThenLeaves) {
    std::vector<std::string> journal;
    const auto popup = New<GenericErrorPopup>("Title", "Text", "Ok", [&] {
        // Asks the state tree as it runs, which shows that the action comes before the popup
        // leaves.
        journal.push_back(App::RootState().ActiveState().IsEntered() ? "action while open" : "action after");
    });
    popup->OnClose.Add(popup, [&] { journal.push_back("closed"); });
    popups->Open(popup);
    Update();
    ASSERT_NE(popup->ErrorUIA(), nullptr);
    EXPECT_EQ(popup->ErrorUIA()->ParameterErrorHeader(), "Title");
    app.host.Snapshot("generic-error-popup");
    // Everything happens inside the call: action, exit and OnClose are done when it returns, with
    // no update needed.
    popup->ErrorUIA()->CallAction("ButtonPressed");
    EXPECT_EQ(journal, (std::vector<std::string>{"action while open", "closed"}));
    EXPECT_FALSE(popup->IsEntered());

    const Ptr<GenericErrorPopup> ok = popups->OpenGenericError("purchase_failed_header", "purchase_failed_body");
    Update();
    EXPECT_EQ(ok->ErrorUIA()->ParameterErrorButton(), "Ok");
    ok->ErrorUIA()->CallAction("ButtonPressed");
    EXPECT_FALSE(ok->IsEntered());
}

TEST_F(PopupFramework, ErrorPromptsFallBackTextByTextAndCloseBeforeTheirAction) {
    App::LocalizationManager().SetLocale("en-US");
    int pressed = 0;
    // Held weakly: nothing in the test keeps the prompt alive, so the check below shows that it
    // lives on by itself while shown.
    Weak<UI::ErrorPopup> prompt = New<UI::ErrorPopup>("unknown_title", "unknown_text", "unknown_button", [&] {
        ++pressed;
        // Checked inside the action, the one place where the order can be seen. It is the reverse
        // of GenericErrorPopup, which runs its action first and then leaves.
        EXPECT_TRUE(PopupHandle::Handles().empty()) << "the prompt is gone when its action runs";
    });
    ASSERT_TRUE(prompt);
    app.host.Frame();
    app.host.Snapshot("error-prompt");
    // None of the three keys is known, and each text falls back on its own.
    EXPECT_EQ(prompt->UIA()->ParameterErrorHeader(), UI::ErrorPopup::FALLBACK_TITLE);
    EXPECT_EQ(prompt->UIA()->ParameterErrorBody(), UI::ErrorPopup::FALLBACK_TEXT);
    EXPECT_EQ(prompt->UIA()->ParameterErrorButton(), UI::ErrorPopup::FALLBACK_BUTTON);
    EXPECT_EQ(PopupHandle::Handles().size(), 1u) << "shown at once, without a state";
    prompt->UIA()->CallAction("ButtonPressed");
    EXPECT_EQ(pressed, 1);
    // Either the object is freed already or it is still held somewhere but marked as destroyed;
    // both count as gone.
    EXPECT_FALSE(prompt && !prompt->IsDestroyed());

    Weak<GenericPopup> notice = New<GenericPopup>("Not enough resources", "You don't have enough resources!", "Ok");
    EXPECT_EQ(notice->UIA()->ParameterErrorHeader(), "Not enough resources") << "shown as given";
    notice->UIA()->CallAction("ButtonPressed");
    EXPECT_TRUE(PopupHandle::Handles().empty());
}

// Records how often OnDestroy is called, as the controller can come to its end in two ways: its
// layout going, or its own Destroy.
class Probe : public BaseUI<TrackPieceListItemUIA> {
public:
    using BaseUI::BaseUI;
    int destroyed = 0;

protected:
    void OnDestroy() override { ++destroyed; }
};

TEST_F(PopupFramework, AControllerLearnsOnceThatItsLayoutIsGone) {
    const UIElement parent = UIElement::Create(App::UI().MainElement(), FixedSize(10), FixedSize(10));
    const auto probe = New<Probe>(parent);
    ASSERT_NE(probe->UIA(), nullptr);
    EXPECT_EQ(probe->UIA()->BaseElement().Parent(), parent);
    // The parent goes, not the layout itself: the loss has to reach the controller through the
    // element tree.
    parent.Destroy();
    EXPECT_EQ(probe->destroyed, 1);
    EXPECT_EQ(probe->UIA(), nullptr);
    probe->Destroy();
    EXPECT_EQ(probe->destroyed, 1);

    const Weak<TrackPieceListItemUI> row = New<TrackPieceListItemUI>(App::UI().MainElement());
    ASSERT_TRUE(row) << "its layout keeps it";
    row->Destroy();
    // One frame is run before the weak pointer is checked, so the release may come later than
    // Destroy itself.
    app.host.Frame();
    EXPECT_FALSE(row);
}

}  // namespace
}  // namespace Scrimlands

#include "game/meta/seasons/SeasonProgressionPopups.h"

namespace Scrimlands {
namespace {

// No update is run here, so the popup stays queued: its state id can be checked, but it is not
// entered.
TEST_F(PopupFramework, TheSeasonButtonsPopupIsQueuedLikeEveryOther) {
    const Ptr<OldSeasonProgressionPopup> season = popups->OpenSeasonProgression();
    ASSERT_TRUE(season) << "the season path opens";
    EXPECT_EQ(season->GetStateIDForAnalytics(), "OldSeasonProgressionPopup");
    EXPECT_FALSE(season->IsEntered()) << "never from the caller's stack";
}

}  // namespace
}  // namespace Scrimlands
