/*
 * Drives the input system with simulated fingers, mouse moves and keys, and checks what the
 * listeners report. The fixture lays squares over the same corner of the screen and lets callbacks
 * append words to one string, so the order of calls is checked along with their number. Simulated
 * events reach the listeners while a frame is stepped, so a test acts, steps and then reads and
 * clears the string. Two helper types replace real partners: one plays mouse and touch screen with
 * reports a test sets by hand, the other is a text field that records what the keyboard sends it.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/input/TouchKeyboard.h"
#include "foundation/text/Utf.h"
#include "support/common/LeakCheck.h"
#include "support/engine/LogCapture.h"
#include "support/engine/TestEngine.h"
#include "support/ui/UITestContext.h"
#include "ui/core/input/EngineInputDevices.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/input/MouseListeners.h"
#include "ui/core/input/TouchListeners.h"
#include "ui/elements/graphics/Geometry.h"
#include "ui/elements/layout/Rulers.h"

namespace Pravix {
namespace {

using engine::TouchPhase;

// The middle of every square made by the fixture, which spans 0 to 100 on both axes, and a point
// well clear of it.
constexpr Float2 INSIDE(50, 50);
constexpr Float2 OUTSIDE(500, 500);

struct InputTest : testing::Test {
    /// A square of 100 in the bottom left corner, in front of the earlier ones.
    UIElement Square(bool consumes = false, UIElement parent = {}) {
        const auto side = FixedSize(100).PivotAndAlignment(0);
        // An empty parent stands for the screen. Without a consuming flag the square lets the
        // pointer through to what lies behind it.
        const UIElement element = UIElement::Create(parent ? parent : ui.Screen(), side, side);
        element.SetConsumePointer(consumes);
        return element;
    }

    // The space after each word is why the expected strings end in one. The action holds a pointer
    // to the fixture, so it must not outlive the test.
    Action Note(std::string word) {
        return [this, word] { heard += word + ' '; };
    }

    // Fits listeners whose callbacks take arguments: the values are dropped and just the word is
    // noted.
    template <class... Args>
    std::function<void(Args...)> NoteAny(std::string word) {
        return [note = Note(word)](Args...) { note(); };
    }

    // Press and cancel get empty actions, so a tap leaves one word, at its release.
    void OnTap(UIElement element, Action release) {
        element.CreatePointerListener<TouchClickListener>(Action(), std::move(release), Action());
    }

    // Each event gets a frame of its own. Two events that should be seen apart must therefore come
    // from two calls.
    void Finger(int finger, TouchPhase phase, Float2 position) {
        ui.Engine().Input().Inject(engine::TouchEvent{finger, phase, {position.x, position.y}});
        ui.Step();
    }

    // Reading also empties the string, so each expectation covers what happened since the one
    // before it.
    std::string Heard() { return std::exchange(heard, {}); }

    // Members are destroyed in reverse order, so this one outlives the UI and the log. The
    // reference to the input system has to follow the context it is taken from.
    Testing::LeakCheck leaks;
    Testing::LogCapture log;
    Testing::UITestContext ui;
    InputSystem& input = ui.Core().Inputs();
    std::string heard;
};

// The pointer goes from front to back until an element consumes it. The front square lets it pass,
// the middle one takes it, and the raised one, made first and so lying at the back, hears nothing.
TEST_F(InputTest, TheFrontMostConsumerHidesThePointer) {
    const UIElement raised = Square(true);
    OnTap(raised, Note("raised"));
    OnTap(Square(true), Note("middle"));
    OnTap(Square(), Note("front"));
    ui.Tap(INSIDE);
    EXPECT_EQ(Heard(), "front middle ");

    // The layer offset outranks the order of creation. The first square is now in front and
    // consumes, so the other two fall silent.
    raised.SetLayerOffset(2);
    ui.Tap(INSIDE);
    EXPECT_EQ(Heard(), "raised ");

    // An element without interactability neither hears the tap nor hides it from those behind.
    raised.SetInteractability(false);
    // Both points lie on the border of the squares, yet the notes appear once: just one of the two
    // counts as inside.
    ui.Tap(Float2(0, 0));
    ui.Tap(Float2(100, 50));
    EXPECT_EQ(Heard(), "front middle ");
}

// Each change is followed directly by a tap, so an order of elements remembered from the tap
// before would give a wrong word. The six words answer the six taps one by one.
TEST_F(InputTest, WhatChangesBetweenFramesIsHitInItsNewPlace) {
    const UIElement back = Square(true);
    OnTap(back, Note("back"));
    ui.Tap(INSIDE);
    const auto side = FixedSize(100).PivotAndAlignment(0);
    const UIElement front = UIElement::Create(ui.Screen(), side, side);
    front.CreateGraphics<Geometry>();  // drawn, but not yet hit
    ui.Tap(INSIDE);
    front.SetConsumePointer(true);
    OnTap(front, Note("front"));  // a receiver for an element that has been passed over before
    ui.Tap(INSIDE);
    // Index 1 makes this the later of the two children, and later siblings lie in front.
    ui.Screen().AttachChild(back, 1);  // moved in front
    ui.Tap(INSIDE);
    front.SetLayerOffset(1);
    ui.Tap(INSIDE);
    front.Destroy();
    ui.Tap(INSIDE);
    EXPECT_EQ(Heard(), "back back front back front back ");
}

// The content is shifted by 50 and spans 50 to 150, but its window shows just 0 to 100. The tap at
// 75 is in both and counts; the one at 125 hits the content outside the window and is lost.
TEST_F(InputTest, FiltersAndViewportsLimitWhatIsHit) {
    const UIElement window = Square();
    const UIElement content = Square(false, window);
    window.SetViewportMode(ViewportMode::ON);
    content.SetOffset(50, 0);
    OnTap(content, Note("content"));
    OnTap(Square(true), Note("cover"));
    // While the filter is set, the cover gets nothing although it lies in front and consumes.
    // Destroying the content lifts the filter, so the last tap reaches the cover.
    input.AddFilterElement(content);
    ui.Tap(Float2(75, 50));
    ui.Tap(Float2(125, 50));
    content.Destroy();
    ui.Tap(INSIDE);
    EXPECT_EQ(Heard(), "content cover ");
}

// The first callback removes its own listener while the listeners are being called, and the second
// must still have its turn. The third destroys both squares, after which neither the fourth
// listener nor the square behind may be called.
TEST_F(InputTest, ACallbackMayDestroyElementsAndListeners) {
    const UIElement back = Square();
    const UIElement front = Square();
    OnTap(back, Note("back"));
    OnTap(front, [&] { front.RemovePointerListener(front.PointerListeners().front()); });
    OnTap(front, Note("second"));
    OnTap(front, [&] { ui.Screen().DestroyChildren(); });
    OnTap(front, Note("fourth"));
    ui.Tap(INSIDE);
    EXPECT_EQ(Heard(), "second ");
}

// A drag that starts outside is not heard, even though it ends on the square. A press that starts
// inside is cancelled on leaving, begins again on return and can then be released.
TEST_F(InputTest, ATapSurvivesSlidingOffButNotASecondFinger) {
    Square().CreatePointerListener<TouchClickListener>(Note("press"), Note("release"), Note("cancel"));
    ui.Drag(OUTSIDE, INSIDE);
    ui.Press(INSIDE);
    ui.MoveTo(OUTSIDE);
    ui.MoveTo(INSIDE);
    ui.Release();
    EXPECT_EQ(Heard(), "press cancel press release ");

    Finger(1, TouchPhase::BEGAN, INSIDE);
    // The second finger cancels the tap even though it lands outside the square, so lifting the
    // first one gives no release.
    Finger(2, TouchPhase::BEGAN, OUTSIDE);
    Finger(1, TouchPhase::ENDED, INSIDE);
    EXPECT_EQ(Heard(), "press cancel ");
}

// Neither square consumes, so one finger feeds both listeners. The hover square was made later and
// lies in front, which is why its word comes first.
TEST_F(InputTest, ADragFollowsItsFingerUntilCancelled) {
    Float2 moved;
    Square().CreatePointerListener<TouchDragListener>(
        Note("press"), [&](Float2 delta) { moved += delta; }, Note("release"));
    Square().CreatePointerListener<TouchHoverListener>(NoteAny<ID<Touch>>("enter"), NoteAny<ID<Touch>>("lift"),
                                                       NoteAny<ID<Touch>>("exit"));
    ui.Press(INSIDE);
    ui.MoveTo(OUTSIDE);
    // Ends the drag while the finger is still down. If the last move were still followed, the sum
    // would be 850 on each axis and not 450.
    PointerListener::CancelAll();
    ui.MoveTo(Float2(900, 900));
    EXPECT_EQ(moved, OUTSIDE - INSIDE);
    EXPECT_EQ(Heard(), "enter press exit release ");

    // A cancelled finger ends both at once, before its slot can carry another.
    Finger(1, TouchPhase::BEGAN, INSIDE);
    // The finger ends over the square, so the hover listener is told of a lift; the exit above
    // came from sliding off.
    Finger(1, TouchPhase::CANCELED, INSIDE);
    EXPECT_EQ(Heard(), "enter press lift release ");
}

TEST_F(InputTest, SwitchesAnswerWhatTheirNamesAsk) {
    EXPECT_FALSE(input.IsInputsCanceled());
    // Cancelling takes hold in the next frame and lasts for that one frame, so the answer goes
    // from false to true and back.
    input.CancelPointerInputs();
    ui.Step();
    EXPECT_TRUE(input.IsInputsCanceled());
    ui.Step();
    EXPECT_FALSE(input.IsInputsCanceled());

    EXPECT_TRUE(input.IsMouseEnabled() && input.IsTouchesEnabled());
    EXPECT_FALSE(input.TouchApproximation() || input.MouseApproximation());
    input.DisableMouse();
    input.DisableTouches();
    input.EnableTouchApproximation();
    input.EnableMouseApproximation();
    // The negated "or" demands that both are off, where a negated "and" would pass with one of
    // them still on.
    EXPECT_FALSE(input.IsMouseEnabled() || input.IsTouchesEnabled());
    EXPECT_TRUE(input.TouchApproximation() && input.MouseApproximation());
}

// The distance grows from 10 to 30, a change of 20. The midpoint moves from (50, 45) to (35, 50),
// so x shifts by -15. The line between the fingers swings from pointing down to pointing left, 90
// degrees clockwise, which counts as positive.
TEST_F(InputTest, TwoFingersPinchAndTurn) {
    std::vector<float> change;
    Square().CreatePointerListener<DoubleTouchListener>(Note("begin"), Note("end"),
                                                        [&](float distance, Float2 shift, float turn) {
                                                            // Each call overwrites the last values, so the
                                                            // expectation sees one change and not a sum.
                                                            change = {distance, shift.x, turn};
                                                        });
    Finger(1, TouchPhase::BEGAN, INSIDE);
    Finger(2, TouchPhase::BEGAN, Float2(50, 40));
    Finger(2, TouchPhase::MOVED, Float2(20, 50));
    // Lifting one finger is enough to end the gesture; the second is still down.
    Finger(1, TouchPhase::ENDED, INSIDE);
    EXPECT_THAT(change, testing::Pointwise(testing::FloatNear(1e-3f), {20.0f, -15.0f, 90.0f}));
    EXPECT_EQ(Heard(), "begin end ");
}

TEST_F(InputTest, MouseGestures) {
    // With the simulation off, the mouse reaches the mouse listeners as itself. The pointer is
    // moved away before the element exists, so that entering it is a change that can be heard.
    input.SimulateMouseAsTouch(false);
    ui.MoveTo(OUTSIDE);
    const UIElement element = Square();
    element.CreatePointerListener<HoverListener>([&](bool over) { heard += over ? "over " : "out "; });
    element.CreatePointerListener<ClickListener>(Note("click"));
    element.CreatePointerListener<DoubleClickListener>(Note("double"));
    element.CreatePointerListener<PressOutsideListener>(NoteAny<uint8_t>("elsewhere"));
    ui.Tap(INSIDE);
    ui.Tap(INSIDE);
    ui.Tap(OUTSIDE);
    // The second tap counts as a click and completes the double click. The third leaves the
    // element first and then presses outside it.
    EXPECT_EQ(Heard(), "over click click double out elsewhere ");

    element.RemovePointerListeners();
    element.CreatePointerListener<PressListener>(Note("down"));
    element.CreatePointerListener<ReleaseListener>(Note("up"));
    element.CreatePointerListener<MoveListener>(NoteAny<Float2>("move"));
    element.CreatePointerListener<DragListener>(Action(), NoteAny<Float2>("drag"), Note("drop"));
    // The drag goes on outside the element, but the button is let go there too, so there is a drop
    // and no "up".
    ui.Drag(INSIDE, OUTSIDE, 2);
    EXPECT_EQ(Heard(), "move down move drag drag drop ");

    element.RemovePointerListeners();
    element.CreatePointerListener<ScrollListener>(NoteAny<Float2>("hidden"));
    // With the flag set, this listener hears the wheel even under the consuming square made below;
    // the one without it stays silent.
    element.CreatePointerListener<ScrollListener>(NoteAny<Float2>("wheel"), true);
    element.CreatePointerListener<ScrollOutsideListener>(NoteAny<Float2>("beside"));
    Square(true);
    // The pointer still rests where the drag above left it, outside the element, so this turn
    // belongs to the outside listener.
    ui.Scroll({0, 1});
    ui.MoveTo(INSIDE);
    ui.Scroll({0, 1});
    EXPECT_EQ(Heard(), "beside wheel ");
}

TEST_F(InputTest, TheEngineDevicesNumberFingersBySlotAndRefuseUnknownButtons) {
    // The engine's finger numbers 5, 7 and 9 become the slots 0, 1 and 2, in the order in which
    // the fingers arrive.
    for (const int finger : {5, 7, 9}) Finger(finger, TouchPhase::BEGAN, INSIDE);
    std::vector<int> ids;
    for (const Touch& touch : input.Touches()) ids.push_back(touch.id.code);
    EXPECT_THAT(ids, testing::ElementsAre(0, 1, 2));

    const auto mouse = New<EngineMouseNew>();
    // Each of the two questions about button 3 answers false and logs its own error, hence the
    // count of 2.
    EXPECT_FALSE(mouse->GetMouseButtonRetain(3) || mouse->GetMouseButtonPressed(3));
    EXPECT_EQ(log.Count("Mouse button id has to be 0, 1 or 2.", engine::LogLevel::ERROR), 2);
    // Without a mouse, position and scroll delta read as zero instead of failing.
    ui.Engine().Input().SetDevices({.mouse = false});
    EXPECT_FALSE(mouse->IsMouseSupported());
    EXPECT_EQ(mouse->GetMousePosition() + mouse->GetScrollDelta(), Float2::Zero);
}

/// Devices that report what the engine's never do.
struct WildDevices : Object, IMouse, ITouches {
    bool IsMouseSupported() const override { return true; }
    Float2 GetMousePosition() const override { return INSIDE; }
    Float2 GetScrollDelta() const override { return {}; }
    bool GetMouseButtonRetain(int) const override { return false; }
    bool GetMouseButtonPressed(int) const override { return clicked; }
    // Pressed and released follow the same flag while the held state stays false, which makes a
    // click that begins and ends within one frame.
    bool GetMouseButtonReleased(int) const override { return clicked; }
    bool GetMouseButtonRetain() const override { return false; }
    bool GetMouseButtonPressed() const override { return clicked; }
    bool IsTouchSupported() const override { return !touches.empty(); }
    bool IsTouchKeyboardSupported() const override { return false; }
    int TouchCount() const override { return static_cast<int>(touches.size()); }
    void GetTouches(std::vector<Touch>& result) override { result = touches; }
    Ptr<ITouchKeyboard> OpenTouchKeyboard() override { return nullptr; }

    bool clicked = false;
    std::vector<Touch> touches;
};

// Each listener adds its own power of ten, so the sum tells who was called. The simulated click
// gives 1, the first real one 10, and the second real one 10 and 100 for the double click: 121.
TEST(WildInputTest, AClickWithinOneFrameCountsAndASeventeenthFingerDoesNot) {
    const auto devices = New<WildDevices>();
    Testing::UITestContext::Options options;
    // Runs while the context is being built, so the devices have to exist before it.
    options.configure = [&](PravixBuilder& builder) {
        builder.mouse = devices;
        builder.touches = devices;
    };
    Testing::UITestContext ui(options);
    int clicks = 0;
    ui.Screen().CreatePointerListener<TouchClickListener>(
        Action(), [&] { ++clicks; }, Action());
    ui.Screen().CreatePointerListener<ClickListener>([&] { clicks += 10; });
    ui.Screen().CreatePointerListener<DoubleClickListener>([&] { clicks += 100; });
    for (const bool simulate : {true, false, false}) {
        ui.Core().Inputs().SimulateMouseAsTouch(simulate);
        devices->clicked = true;
        ui.Step();
        // A frame without the flag separates the clicks, so that the next round is a new press.
        devices->clicked = false;
        ui.Step();
    }
    EXPECT_EQ(clicks, 121);

    // Slots count from 0, so this number is the first one past the last slot. The touch is left
    // out and the count stays 0.
    devices->touches.emplace_back().id = MAX_TOUCH_COUNT;
    ui.Step();
    EXPECT_EQ(ui.Core().Inputs().TouchCount(), 0);
}

// Keeps characters and key events apart, so a test can tell typed text from commands such as
// paste.
struct Field : Object, IKeyboardListener {
    bool IsDestroyed() const override { return false; }
    std::string GetValue() const override { return text; }
    void SetText(std::string value) override { text = std::move(value); }
    void OnEvent(char32_t character) override { AppendCodePoint(text, character); }
    void OnEvent(KeyboardEvent event) override { events.push_back(event); }
    void OnReplace() override { replaced = true; }

    std::string text;
    std::vector<KeyboardEvent> events;
    bool replaced = false;
};

TEST_F(InputTest, KeysReachTheFieldAndRepeat) {
    const auto field = New<Field>();
    input.SetKeyboardListener(field.Get());
    // The tab and U+F702 are held back, while U+F6FF and U+F704 pass. The characters that are
    // filtered out thus end between these neighbours.
    ui.Type("a\tä\uF6FF\uF702\uF704");
    EXPECT_EQ(field->text, "aä\uF6FF\uF704");

    // Control stays down, so V arrives as a paste event and not as a letter.
    ui.KeyDown(Key::LEFT_CONTROL);
    ui.PressKey(Key::V);
    ui.KeyDown(Key::BACKSPACE);
    // A held key reports once at the start and does not yet repeat after 0.35 seconds. By 0.5
    // seconds two repeats have followed, which with the paste makes four events.
    ui.Wait(0.35f);
    EXPECT_THAT(field->events, testing::ElementsAre(KeyboardEvent::PASTE, KeyboardEvent::BACKSPACE));
    ui.Wait(0.15f);
    EXPECT_EQ(field->events.size(), 4u);
}

// While input is off, typed text can still be read from the input system but does not reach the
// field. Once input is on again it is gone, and is not delivered late.
TEST_F(InputTest, WhileOffTheTypedTextIsTakenAndTheMouseDeltaKept) {
    const auto field = New<Field>();
    input.SetKeyboardListener(field.Get());
    input.Disable();
    ui.Type("a");
    EXPECT_EQ(input.InputString(), "a");
    input.Enable();
    ui.Step();
    EXPECT_TRUE(input.InputString().empty() && field->text.empty());

    ui.MoveTo({10, 10});
    ui.MoveTo({30, 10});
    input.DisableMouse();
    ui.MoveTo({100, 100});
    input.EnableMouse();
    // The first frame after enabling keeps the old delta of 20. Measured from the last known
    // place, (30, 10), it would be a leap of (100, 140). The next move counts normally again.
    ui.MoveTo({130, 150});
    EXPECT_EQ(input.MouseData().deltaPosition, Float2(20, 0));
    ui.MoveTo({140, 150});
    EXPECT_EQ(input.MouseData().deltaPosition, Float2(10, 0));
}

TEST_F(InputTest, EachFieldGetsAnOnScreenKeyboardOfItsOwn) {
    engine::Input& devices = ui.Engine().Input();
    devices.SetDevices({.touchKeyboard = true});
    const auto first = New<Field>();
    const auto second = New<Field>();
    first->text = "first";
    second->text = "second";
    // Setting the second field while the first is still listening replaces it: the first is told
    // and one warning is logged.
    for (const auto& field : {first, second}) {
        input.SetKeyboardListener(field.Get());
        ui.Step();
    }
    EXPECT_TRUE(first->replaced);
    EXPECT_EQ(log.Count("Replacing current keyboard listener!", engine::LogLevel::WARNING), 1);
    // The first field is no longer the listener, so removing it just logs a warning and leaves the
    // second in place.
    input.RemoveKeyboardListener(first.Get());
    EXPECT_EQ(log.Count("Couldn't remove text input listener!", engine::LogLevel::WARNING), 1);
    // The first field's keyboard has not written its text into the second.
    EXPECT_EQ(second->text, "second");

    // The keyboard holds the whole text, so typing replaces "second" and does not append to it.
    // Closing it as done adds the enter event, and both arrive with the next frame.
    devices.VisibleTouchKeyboard()->Type("new");
    devices.VisibleTouchKeyboard()->Close(engine::TouchKeyboardStatus::DONE);
    ui.Step();
    EXPECT_EQ(second->text, "new");
    EXPECT_THAT(second->events, testing::ElementsAre(KeyboardEvent::ENTER));
}

}  // namespace
}  // namespace Pravix
