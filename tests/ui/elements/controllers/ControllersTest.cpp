/*
 * Drives the small controllers through simulated pointer and keyboard input and checks what they
 * do to their element and which action keys they send. The tests share one 100x100 element, and
 * each puts on it the controller it needs. What a controller sends is gathered in Actions(), in
 * order, with a key and its value joined as "buy:hat", so one list proves both what was sent and
 * what was not. The input field tests add two Texts and a field to the same element, and feed it
 * either through the simulated keyboard or directly through OnEvent.
 */
#include <gmock/gmock.h>

#include "support/ui/ElementTest.h"
#include "ui/core/animation/Driver.h"
#include "ui/core/input/InputSystem.h"
#include "ui/elements/controllers/Button.h"
#include "ui/elements/controllers/ElementIdentifier.h"
#include "ui/elements/controllers/InputField.h"
#include "ui/elements/controllers/PointerSensor.h"
#include "ui/elements/controllers/SyncPosition.h"
#include "ui/elements/controllers/ThresholdController.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/text/Text.h"

namespace Pravix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;

class Controllers : public Testing::ElementTest {
protected:
    // INSIDE lies only 1 from the left edge. A button pressed there and shrunk to 94 about its
    // centre would begin at x = 3, yet letting go must still count as a click.
    static constexpr Float2 INSIDE{1, 50}, OUTSIDE{500, 500};

    const UIElement element = Box(100, 100);
};

TEST_F(Controllers, AButtonShrinksWhileHeldThenRunsItsActionAndSendsItsKey) {
    auto& button = element.CreateController<Button>(Action([&] { Actions().push_back("action"); }));
    button.SetClickActionKey("buy", std::string("hat"));
    ui.Press(INSIDE);
    ui.Wait(0.1f);
    // The press scale is 0.94 until it is set, so 100 becomes 94.
    EXPECT_TRUE(IsNear(element.ScreenSize(), {94, 94}));
    ui.Release();
    ui.Wait(0.7f);
    EXPECT_TRUE(IsNear(element.ScreenSize(), {100, 100}));
    EXPECT_THAT(Actions(), ElementsAre("action", "buy:hat"));

    ui.Press(INSIDE);
    ui.Wait(0.1f);
    // Setting the scale in mid-press puts the element back to full size at once, with no frame in
    // between; the new scale shows from the next press on.
    button.SetPressScale(0.5f);
    EXPECT_TRUE(IsNear(element.ScreenSize(), {100, 100}));
    ui.Release();
    ui.Press(INSIDE);
    ui.Wait(0.1f);
    EXPECT_TRUE(IsNear(element.ScreenSize(), {50, 50}));
}

TEST_F(Controllers, AButtonDoesNotClickWhenLeftCancelledOrDisabled) {
    // A click is lost in three ways here: the finger leaves, the press is cancelled, or the button
    // is off. The one "go" at the end also shows that none of the lost clicks was kept for later.
    auto& button = element.CreateController<Button>("go");
    ui.Drag(INSIDE, OUTSIDE);
    EXPECT_TRUE(IsNear(element.ScreenSize(), {100, 100}));
    ui.Press(INSIDE);
    button.Cancel();
    ui.Release();
    button.SetEnabled(false);
    ui.Tap(INSIDE);
    EXPECT_THAT(Actions(), IsEmpty());
    button.SetEnabled(true);
    ui.Tap(INSIDE);
    EXPECT_THAT(Actions(), ElementsAre("go"));
}

TEST_F(Controllers, AButtonThatDestroysItsElementSendsNothingMore) {
    // The action destroys the element and at once creates another, so a new element exists by the
    // time the button would send its key. The old handle must still read as destroyed, and "go"
    // must not be sent.
    element.CreateController<Button>(Action([&] { element.Destroy(), Box(1, 1); })).SetClickActionKey("go");
    ui.Tap(INSIDE);
    EXPECT_TRUE(element.IsDestroyed());
    EXPECT_THAT(Actions(), IsEmpty());
}

TEST_F(Controllers, ASensorReportsTheFirstFingerAndTheLast) {
    auto& sensor = element.CreateController<PointerSensor>();
    sensor.SetEnterActionKey("enter");
    sensor.SetReleaseActionKey("release");
    sensor.SetExitActionKey("exit");
    ui.Press(INSIDE);
    // These two calls stand for a second finger that comes and goes while the first stays down.
    // The sensor counts fingers, from 1 to 2 and back to 1, so neither call sends a key and it
    // stays activated.
    sensor.OnTouchEnter();
    sensor.OnTouchRelease();
    EXPECT_TRUE(sensor.IsActivated());
    ui.MoveTo(OUTSIDE);
    ui.MoveTo(INSIDE);
    ui.Release();
    ui.Press(INSIDE);
    // A cancelled touch is reported as "exit", where a lifted finger gives "release".
    sensor.Cancel();
    EXPECT_THAT(Actions(), ElementsAre("enter", "exit", "enter", "release", "enter", "exit"));
}

TEST_F(Controllers, IdentifiersAndTagsFollowTheirController) {
    const UISystem& system = ui.Core().UI();
    auto& identifier = element.CreateController<ElementIdentifier>("Shop");
    element.CreateController<ElementTag>().SetTag("Hud");
    EXPECT_EQ(system.FindElement("shop"), element);
    EXPECT_THAT(system.FindElements("hud"), ElementsAre(element));
    // Switching the controller off takes its name out of the register, and switching it on puts it
    // back. Renaming must free the old name as well as take the new one.
    identifier.SetEnabled(false);
    EXPECT_FALSE(system.FindElement("shop"));
    identifier.SetEnabled(true);
    identifier.SetIdentifier("bank");
    EXPECT_TRUE(system.FindElement("bank") && !system.FindElement("shop"));
    element.Destroy();
    EXPECT_THAT(system.FindElements("hud"), IsEmpty());
}

TEST_F(Controllers, SyncPositionFollowsItsDriverAndFeedsItWhileDragged) {
    Float2 target(400, 300);
    element.CreateController<SyncPosition>().SetDriver(
        New<Driver<Float2>>([&](Float2 position) { target = position; }, [&] { return target; }));
    element.SetOffset(30, 30);
    // The controller gets three frames while its element is inactive, and must then catch up with
    // the driver in the first active frame.
    element.SetActivity(false);
    ui.Step(3);
    element.SetActivity(true);
    ui.Step();
    EXPECT_TRUE(IsNear(element.ScreenCenter(), {400, 300}));
    // The finger takes hold 10 to the right of the centre and that distance is kept: it ends at
    // 510, so the driver is given 500.
    ui.Drag({410, 300}, {510, 350});
    EXPECT_TRUE(IsNear(target, {500, 350}));
}

TEST_F(Controllers, AThresholdHidesItsElementInASmallParent) {
    const auto child = Box(element, 1, 1);
    auto& threshold = child.CreateController<ThresholdController>(Float2(100, 0));
    // The limit itself still shows the child, so 100 passes and 99 does not. Going from 99 to 100
    // also needs the threshold to go on watching while its own element is off. The last width
    // leaves the child hidden, which gives the switch-off below something to undo.
    for (const float width : {99.0f, 100.0f, 99.0f}) {
        element.RulerH<FixedSize>().SetSize(width);
        ui.Step();
        EXPECT_EQ(child.Activity(), width == 100);
    }
    threshold.SetEnabled(false);
    ui.Step();
    EXPECT_TRUE(child.Activity());
}

class InputFieldTest : public Controllers {
protected:
    InputFieldTest() { field.SetEndActionKey("name"); }

    // Members are initialised in the order they are declared, so both Texts exist before the field
    // does. The first becomes the placeholder, the second shows the typed text.
    Text& placeholder = element.CreateGraphics<Text>();
    Text& text = element.CreateGraphics<Text>();
    InputField& field = element.CreateController<InputField>();
};

TEST_F(InputFieldTest, TypedTextIsSentOnEnterAndDroppedOnEscape) {
    ui.Tap(INSIDE);
    EXPECT_FALSE(placeholder.GetVisibility());
    // Backspace in an empty field does nothing; the one below removes the emoji whole, though it
    // takes four bytes in UTF-8.
    ui.PressKey(Key::BACKSPACE);
    ui.Type("<é😀");
    ui.PressKey(Key::BACKSPACE);
    EXPECT_EQ(text.ContentString(), "<é_");
    EXPECT_FALSE(text.GetTagsEnabled());
    // After 0.8 seconds the blink has turned the cursor off, and a space stands in its place.
    ui.Wait(0.8f);
    EXPECT_EQ(text.ContentString(), "<é ");
    field.OnEvent(KeyboardEvent::ENTER);

    ui.Tap(INSIDE);
    ui.Type("x");
    ui.PressKey(Key::ESCAPE);
    EXPECT_EQ(text.ContentString(), "<é");
    // Escape ended the second edit without sending, so only the text from Enter is here.
    EXPECT_THAT(Actions(), ElementsAre("name:<é"));
}

TEST_F(InputFieldTest, CutAndPasteMoveTheWholeText) {
    field.SetText("old");
    field.StartEdit();
    field.OnEvent(KeyboardEvent::CUT);
    EXPECT_EQ(field.GetValue(), "");
    field.OnEvent(U'x');
    // Paste replaces the text instead of adding to it: the "x" is gone and the value is not
    // "xold".
    field.OnEvent(KeyboardEvent::PASTE);
    EXPECT_EQ(field.GetValue(), "old");
    field.OnEvent(KeyboardEvent::CUT);
    field.EndEdit();
    EXPECT_TRUE(placeholder.GetVisibility());
}

TEST_F(InputFieldTest, SelectAllLetsTheNextKeyReplaceTheWholeText) {
    field.SetText("Rider1234");
    field.StartEdit();
    field.OnEvent(KeyboardEvent::SELECT_ALL);
    // The "J" replaces the selected text and ends the selection, so the "o" is added after it.
    ui.Type("Jo");
    EXPECT_EQ(field.GetValue(), "Jo");
    field.OnEvent(KeyboardEvent::SELECT_ALL);
    ui.PressKey(Key::BACKSPACE);
    EXPECT_EQ(field.GetValue(), "");
    ui.Type("Al");
    field.OnEvent(KeyboardEvent::SELECT_ALL);
    // Copying leaves the selection in place, which is why the "x" below replaces "Al" and does not
    // follow it.
    field.OnEvent(KeyboardEvent::COPY);
    ui.Type("x");
    EXPECT_EQ(field.GetValue(), "x");
    field.OnEvent(KeyboardEvent::PASTE);
    EXPECT_EQ(field.GetValue(), "Al");
}

TEST_F(InputFieldTest, ASelectionShowsInItsOwnColourUntilAKeyEndsIt) {
    text.SetColor(Color("000000"));
    field.SetText("Rider1234");
    // Selecting starts the edit: the keyboard comes to the field without a tap.
    field.SelectAll();
    EXPECT_TRUE(field.IsEditing());
    EXPECT_TRUE(field.IsAllSelected());
    EXPECT_NE(text.GetColor(), Color("000000"));
    ui.Wait(0.8f);
    EXPECT_NE(text.GetColor(), Color("000000")) << "the cursor's blink keeps the selection";
    ui.Type("Jo");
    EXPECT_EQ(field.GetValue(), "Jo");
    EXPECT_FALSE(field.IsAllSelected());
    EXPECT_EQ(text.GetColor(), Color("000000"));
    // Ending the edit ends a selection too.
    field.SelectAll();
    field.EndEdit();
    EXPECT_EQ(text.GetColor(), Color("000000"));
    EXPECT_EQ(field.GetValue(), "Jo");
}

TEST_F(InputFieldTest, AMaskedFieldShowsStarsAndGivesNothingToCopy) {
    field.SetMasked(true);
    field.StartEdit();
    ui.Type("pé ss");
    // There is one star for each character, not for each byte: the "é" takes two bytes in UTF-8
    // but gives one star.
    EXPECT_EQ(text.ContentString(), "*****_");
    field.OnEvent(KeyboardEvent::COPY);
    field.OnEvent(KeyboardEvent::CUT);
    // A cut that copies nothing must not delete either, or the text would be lost.
    EXPECT_EQ(field.GetValue(), "pé ss");
    field.EndEdit();
    EXPECT_EQ(text.ContentString(), "*****");
    EXPECT_THAT(Actions(), ElementsAre("name:pé ss"));

    field.StartEdit();
    field.OnEvent(KeyboardEvent::PASTE);
    EXPECT_EQ(field.GetValue(), "") << "the copy buffer holds nothing of it";
}

TEST_F(InputFieldTest, CopyAndPasteShowTheCursorWhileItsBlinkGoesOn) {
    field.StartEdit();
    ui.Type("ab");
    ui.Wait(0.8f);
    field.OnEvent(KeyboardEvent::COPY);
    EXPECT_EQ(text.ContentString(), "ab_");
    ui.Wait(0.8f);  // the blink had hidden it, and now shows it
    EXPECT_EQ(text.ContentString(), "ab_");
    ui.Wait(0.8f);
    // The blink has hidden the cursor again by now, and the paste brings it back. "ab" is pasted
    // over "ab", so the value stays the same.
    field.OnEvent(KeyboardEvent::PASTE);
    EXPECT_EQ(text.ContentString(), "ab_");
    EXPECT_EQ(field.GetValue(), "ab");
}

TEST_F(InputFieldTest, AnotherFieldEndsTheEditWhoseActionMayDestroyTheField) {
    const auto other = Box(1, 1);
    other.CreateGraphics<Text>();
    auto& second = other.CreateController<InputField>();
    field.SetEndAction([&](const std::string&) { element.Destroy(); });
    field.StartEdit();
    // Starting this edit ends the first one, whose end action destroys its element in the middle
    // of the call. The second field must still get the keyboard, and the first must not send its
    // "name" key afterwards.
    second.StartEdit();
    EXPECT_TRUE(element.IsDestroyed());
    ui.Type("a");
    EXPECT_EQ(second.GetValue(), "a");
    other.Destroy();
    EXPECT_FALSE(ui.Core().Inputs().HasKeyboardListener());
    EXPECT_THAT(Actions(), IsEmpty());
}

TEST_F(Controllers, AFieldWithoutTextIsInert) {
    // This uses the plain fixture because InputFieldTest would already have given the element its
    // Texts.
    auto& field = element.CreateController<InputField>();
    ui.Tap(INSIDE);
    EXPECT_FALSE(field.IsEditing());
    EXPECT_EQ(log.Count("InputField does not have Text graphics!"), 2);
}

}  // namespace
}  // namespace Pravix
