#include "game/layouts/LayoutProbes.h"
#include "game/layouts/popups/InputPopups.h"
#include "support/engine/TestEngine.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

/// How far the drawn words of a text keep inside a frame, as shares of the frame's width and height.
struct Clearance {
    float sides = 0, ends = 0;
};

Clearance ClearanceIn(UIElement frame, UIElement text) {
    const Kandrel::Rect outer = Testing::ScreenRect(frame);
    const Kandrel::Rect words = Testing::DrawnTextRect(text);
    const float sides = std::min(words.x - outer.x, outer.x + outer.width - words.x - words.width);
    const float ends = std::min(words.y - outer.y, outer.y + outer.height - words.y - words.height);
    return {sides / outer.width, ends / outer.height};
}

TEST(InputPopups, KeepTheirButtonsWordsAndTheSignInTitleClearOfTheirBorders) {
    for (const auto& [width, height] : Testing::SCREENS) {
        Testing::UITestContext ui({.width = width, .height = height});
        // The name popup gets its button words as the game gives them, the sign-in prompt the longest title it has.
        const auto name = New<NameChangePopupUIA>(
            Testing::GameLayer(ui),
            NameChangePopupParams{.m_confirmName = "Confirm", .m_randomizeName = "Random name"});
        const auto signIn = New<SignInPromptUIA>(Testing::GameLayer(ui));
        signIn->SetParameterTitle("Sign in to Scrimlands account");
        ui.Step();

        // A button's border is 8 of its 300 by 120: its words keep a tenth of its width and a quarter of its height
        // clear at each side; a title keeps a tenth of its popup's width.
        struct Case {
            const char* what;
            UIElement frame, text;
            Clearance least;
        };
        const auto button = [](const char* what, const UIAssembly& layout, const char* name) {
            const UIElement frame = layout.FindElement(name);
            return Case{what, frame, Testing::Descend(frame, {"Text"}), {0.1f, 0.25f}};
        };
        const std::vector<Case> cases{
            button("name popup's random button", *name, "RandomButton"),
            button("name popup's confirm button", *name, "ConfirmButton"),
            button("sign-in cancel", *signIn, "CancelButton"),
            button("sign-in confirm", *signIn, "ConfirmButton"),
            {"sign-in title", signIn->FindElement("Popup"), signIn->FindElement("Title"), {0.1f, 0}},
        };
        for (const Case& c : cases) {
            const Clearance clear = ClearanceIn(c.frame, c.text);
            EXPECT_GE(clear.sides, c.least.sides) << c.what << " at " << width << "x" << height;
            EXPECT_GE(clear.ends, c.least.ends) << c.what << " at " << width << "x" << height;
        }
    }
}

TEST(InputPopups, KeepTheNamePopupsStripesClearOfItsButtons) {
    for (const auto& [width, height] : Testing::SCREENS) {
        Testing::UITestContext ui({.width = width, .height = height});
        const auto name = New<NameChangePopupUIA>(Testing::GameLayer(ui));
        ui.Step();
        const std::vector<Kandrel::Rect> buttons{Testing::ScreenRect(name->FindElement("RandomButton")),
                                                 Testing::ScreenRect(name->FindElement("ConfirmButton"))};
        // Without the panel's contents, only the sticker is drawn on its grey: where a button stands, nothing but
        // that grey shows, a few pixels round it included.
        name->FindElement("List").SetActivity(false);
        ui.Step();
        const engine::Picture picture = ui.Engine().Snapshot(fmt::format("name-popup-sticker-{}x{}", width, height));
        constexpr int MARGIN = 4;
        for (const Kandrel::Rect& button : buttons) {
            int covered = 0;
            for (int y = int(button.y) - MARGIN; y < int(button.y + button.height) + MARGIN; ++y) {
                for (int x = int(button.x) - MARGIN; x < int(button.x + button.width) + MARGIN; ++x) {
                    if (!Testing::IsNear(picture.At(x, y), {0x82, 0x82, 0x82})) ++covered;
                }
            }
            EXPECT_EQ(covered, 0) << "pixels of the stripes at a button, at " << width << "x" << height;
        }
    }
}

}  // namespace
}  // namespace Scrimlands
