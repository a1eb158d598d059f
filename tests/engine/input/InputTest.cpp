/*
 * Feeds events into an input object without an engine or window and checks how they are spread
 * over frames. Injected events wait in a queue, and each NextFrame applies as many as a game could
 * tell apart; the rest stay for later frames. State is then read back through the getters.
 */
#include "engine/input/Input.h"
#include "engine/input/TouchKeyboard.h"

namespace engine {
namespace {

class InputTest : public testing::Test {
protected:
    void Inject(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) input.Inject(event);
    }
    void NextFrame() { input.BeginFrame(1.0f / 60); }

    Input input;
};

TEST_F(InputTest, AClickWithinOneFrameIsSeenInTwoStepsEachAtItsPlace) {
    // Five events take three frames. The first stops after the press at (10, 20), the second takes
    // the move to (30, 40) with the release there, and the third the final move.
    Inject({MouseMoveEvent{{10, 20}}, MouseButtonEvent{MOUSE_LEFT, true}, MouseMoveEvent{{30, 40}},
            MouseButtonEvent{MOUSE_LEFT, false}, MouseMoveEvent{{99, 99}}});
    NextFrame();
    EXPECT_TRUE(input.GetMouseButton(MOUSE_LEFT).pressed && input.GetMouseButton(MOUSE_LEFT).held);
    EXPECT_EQ(input.MousePosition(), float2(10, 20));
    NextFrame();
    EXPECT_TRUE(input.GetMouseButton(MOUSE_LEFT).released && !input.GetMouseButton(MOUSE_LEFT).held);
    EXPECT_EQ(input.MousePosition(), float2(30, 40));
    NextFrame();
    EXPECT_FALSE(input.GetMouseButton(MOUSE_LEFT).released);
    EXPECT_EQ(input.MousePosition(), float2(99, 99));
}

TEST_F(InputTest, AGameThatReadsTwiceAFrameSeesAPressOnce) {
    Inject({KeyEvent{Key::SPACE, true}});
    NextFrame();
    // The press lasts for one Update, not for the whole frame, while held stays true until a
    // release.
    input.Update();
    EXPECT_TRUE(input.GetKey(Key::SPACE).pressed);
    input.Update();
    EXPECT_FALSE(input.GetKey(Key::SPACE).pressed);
    EXPECT_TRUE(input.GetKey(Key::SPACE).held);
}

TEST_F(InputTest, TextAndBackspaceKeepTheirOrder) {
    Inject({TextEvent{"a"}, TextEvent{"b"}, KeyEvent{Key::BACKSPACE, true}, TextEvent{"c"}});
    std::string seen;
    while (input.HasQueuedEvents()) {
        NextFrame();
        seen += (input.GetKey(Key::BACKSPACE).pressed ? "<" : "") + input.InputString() + '|';
    }
    // Neighbouring texts share a frame, but Backspace gets its own. Merged into one frame, the
    // game could not tell which letter it should delete.
    EXPECT_EQ(seen, "ab|<|c|");
}

TEST_F(InputTest, FingersTakeTheLowestFreeSlotAndPassThroughTheirPhases) {
    Inject({TouchEvent{700, TouchPhase::BEGAN, {1, 1}}, TouchEvent{800, TouchPhase::BEGAN, {2, 2}},
            TouchEvent{700, TouchPhase::ENDED, {1, 1}}, TouchEvent{800, TouchPhase::MOVED, {5, 6}}});
    NextFrame();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::BEGAN);
    // Finger 700 began and ended in one batch, so its end waits for this frame. The other finger
    // moved from (2, 2) to (5, 6), hence (3, 4).
    NextFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::ENDED);
    EXPECT_EQ(input.Touches()[1].deltaPosition, float2(3, 4));

    for (int finger = 0; finger < 20; ++finger) Inject({TouchEvent{finger, TouchPhase::BEGAN, {}}});
    NextFrame();
    ASSERT_EQ(input.Touches().size(), size_t{Input::MAX_TOUCHES});
    // The finger that stayed is now listed first and keeps slot 1. The new ones fill slot 0, then
    // 2 and up, so fingerId is the slot and not the number injected. Fingers beyond MAX_TOUCHES
    // are left out.
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::STATIONARY);
    EXPECT_EQ(input.Touches()[1].fingerId, 0);
    EXPECT_EQ(input.Touches()[2].fingerId, 2);
}

TEST_F(InputTest, LosingTheFocusReleasesEvenWhatIsStillQueued) {
    Inject({KeyEvent{Key::LEFT_WINDOWS, true}, MouseButtonEvent{MOUSE_RIGHT, true}});
    input.ReleaseAll();
    NextFrame();
    // The press was queued before the release, so it still shows for one frame. LEFT_WINDOWS and
    // LEFT_COMMAND name the same key.
    EXPECT_TRUE(input.GetKey(Key::LEFT_COMMAND).held);
    NextFrame();
    EXPECT_FALSE(input.GetKey(Key::LEFT_COMMAND).held || input.GetMouseButton(MOUSE_RIGHT).held);
}

TEST_F(InputTest, TheOnScreenKeyboardTakesTheTypingWhileItIsVisible) {
    const Ptr<TouchKeyboard> keyboard = input.OpenTouchKeyboard("Zoë");
    Inject({KeyEvent{Key::BACKSPACE, true}, TextEvent{"é!"}, KeyEvent{Key::ENTER, true}, TextEvent{"after"}});
    NextFrame();
    // Backspace removes the whole letter ë, not one of its bytes. Enter finishes the keyboard, so
    // text after it goes to the game, all within one frame.
    EXPECT_EQ(keyboard->Text(), "Zoé!");
    EXPECT_EQ(keyboard->Status(), TouchKeyboardStatus::DONE);
    EXPECT_EQ(input.InputString(), "after");
}

}  // namespace
}  // namespace engine
