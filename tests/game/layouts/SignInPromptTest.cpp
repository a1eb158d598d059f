/*
 * Builds the prompt on the game layer, runs one UI step so that its rects are laid out, and
 * measures on all four sides how far the words of the two buttons stay from their frames.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/popups/InputPopups.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

TEST(SignInPrompt, WritesItsButtonsWordsWellInsideTheirFrames) {
    Testing::UITestContext ui;
    const auto prompt = New<SignInPromptUIA>(Testing::GameLayer(ui));
    ui.Step();
    // The frame's border is 8 wide; the words keep a clear margin inside it.
    constexpr float MARGIN = 30;
    for (const char* name : {"CancelButton", "ConfirmButton"}) {
        const UIElement button = prompt->FindElement(name);
        const UIElement text = Testing::Descend(button, {"Text"});
        // These bounds are relative to the text element, so each edge is added to that element's
        // screen position. With at.x 100, box.left 20 and frame.x 80, the left gap is 40.
        const Bounds box = Testing::TextPart(text).GetBounds();
        const Kandrel::Rect frame = Testing::ScreenRect(button);
        const Kandrel::Rect at = Testing::ScreenRect(text);
        EXPECT_GE(at.x + box.left - frame.x, MARGIN) << name;
        EXPECT_GE(frame.x + frame.width - (at.x + box.right), MARGIN) << name;
        EXPECT_GE(at.y + box.bottom - frame.y, MARGIN) << name;
        EXPECT_GE(frame.y + frame.height - (at.y + box.top), MARGIN) << name;
    }
}

}  // namespace
}  // namespace Scrimlands
