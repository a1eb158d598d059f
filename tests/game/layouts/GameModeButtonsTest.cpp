/*
 * Builds each button part on a test screen, steps the UI so that layout runs, then compares
 * rectangles and colours with values worked out from the parent's size. Setters are called on
 * parts already built, and another step follows before positions are read again, because a
 * rectangle belongs to the last layout. Some parameters are expected to change nothing that is
 * drawn, and those checks matter as much as the ones that see a change. The last test measures the
 * drawn characters instead of the elements, so it notices words that run into their neighbours.
 */
#include <optional>

#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/modes/GameModeButtons.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/text/Text.h"

// The main menu's wide game-mode buttons: their progress bars, markers and lock text.

namespace Scrimlands {
namespace {

using Testing::Descend;

// The row is 600 wide and its spacing is -10, so two steps get (600 + 10) / 2 = 305 each. Adding a
// third step or changing the spacing changes every width below.
TEST(GameModeSteps, FillFromTheLeftInsideTheirBlackBorder) {
    Testing::UITestContext ui;
    const UIElement row = Testing::Holder(ui, 600, 40, List().Spacing(-10));
    const auto empty =
        New<ZVContentGameModeProgressionStepUIA>(row, ZVContentGameModeProgressionStepParams{.m_fillAmount = 0});
    // Built without a parameter record, so it relies on the default fill amount, which the checks
    // below expect to be a full bar.
    const auto full = New<ZVContentGameModeProgressionStepUIA>(row);
    ui.Step();

    for (const auto* step : {empty.Get(), full.Get()}) {
        EXPECT_NEAR(step->BaseElement().Rect().width, 305, 0.5f) << "two steps share the row, overlapping by 10";
        EXPECT_EQ(step->BaseElementGraphics().GetColor(), Color("000000"));
    }
    const UIElement background = Descend(full->BaseElement(), {"background"});
    const Rect inner = background.Rect();
    // The border takes 7 on each side: 305 - 14 = 291 wide and 40 - 14 = 26 high are left for the
    // background.
    EXPECT_NEAR(inner.width, 305 - 14, 0.5f);
    EXPECT_NEAR(inner.height, 40 - 14, 0.5f);
    EXPECT_EQ(Testing::Part<Image>(background).GetColor(), Color("D8D9DA"));
    EXPECT_NEAR(Descend(full->BaseElement(), {"fill"}).Rect().width, inner.width, 0.5f);
    EXPECT_NEAR(Descend(empty->BaseElement(), {"fill"}).Rect().width, 0, 0.5f);

    // Reuses the step that began at zero, so this also proves that a bar can grow after it was
    // built. Half of 291 is 145.5.
    empty->SetParameterFillAmount(0.5f);
    empty->SetParameterColorPast("00FF00");
    empty->SetParameterColorFuture("00FF00");
    ui.Step();
    const Rect half = Descend(empty->BaseElement(), {"fill"}).Rect();
    EXPECT_NEAR(half.x, Descend(empty->BaseElement(), {"background"}).Rect().x, 0.5f) << "the fill grows from the left";
    EXPECT_NEAR(half.width, inner.width / 2, 0.5f);
    EXPECT_EQ(Testing::Part<Image>(Descend(empty->BaseElement(), {"fill"})).GetColor(), Color("FFC732"))
        << "the past and future colours are only stored";
}

TEST(GameModeContents, PlaceTheMarkerAlongTheBarAndKeepTheLockTextsOwnColour) {
    Testing::UITestContext ui;
    const UIElement holder = Testing::Holder(ui, 500, 146);
    const auto jams = New<ZVButtonContentJamsUIA>(holder, ZVButtonContentJamsParams{.m_unlockTextVisible = true});
    const auto trials = New<ZVButtonContentRankTrialsUIA>(holder);
    ui.Step();

    // The marker is placed inside the bar's inner bounds, so the expected centre is the inner left
    // edge plus the share of the inner width. For inner bounds from 0 to 200, an alignment of 0.4
    // puts the centre at 80, while 0 and 1 put it on the two edges.
    const UIElement bar = Descend(jams->BaseElement(), {"progression_and_icon_container", "progression_container"});
    const UIElement marker = Descend(bar, {"marker"});
    const Rect area = bar.Rect();
    const Bounds inner = bar.InnerBounds();
    for (float alignment : {0.4f, 0.0f, 1.0f}) {
        jams->SetParameterProgressionMarkerAlign(alignment);
        ui.Step();
        const Rect at = marker.Rect();
        EXPECT_NEAR(at.x + at.width / 2, area.x + inner.left + alignment * (inner.right - inner.left), 0.5f)
            << alignment;
        // Y grows upwards here, so subtracting 4 means lower on the screen.
        EXPECT_NEAR(at.y, area.y + inner.bottom - 4, 0.5f) << "the marker sits 4 below the bar's bottom";
    }

    const struct {
        const char* what;
        UIElement container;
    } slanted[] = {
        {"league icon", Descend(jams->BaseElement(), {"progression_and_icon_container", "icon_container"})},
        {"rank badge", Descend(trials->BaseElement(), {"progression_and_icon_container", "rank_container"})},
    };
    for (const auto& row : slanted) {
        // The cast gives null if the first modifier is of another type, and the assertion then
        // ends the test before the pointer is used.
        const auto* shear = dynamic_cast<TransformModifier*>(row.container.GetModifierAt(0));
        ASSERT_NE(shear, nullptr) << row.what;
        EXPECT_EQ(shear->Shear(), Float2(-6, 0)) << row.what;
    }

    // The jams content must keep the colour it had, whatever that is, while the trials content is
    // held to a fixed one. Neither may take the colour set here.
    const Color before = jams->BaseElementGraphics().GetColor();
    jams->SetParameterColorInactive("FF0000");
    trials->SetParameterBackgroundColorRed("00FF00");
    trials->SetParameterProgressionIconShearActive(false);
    ui.Step();
    EXPECT_EQ(jams->BaseElementGraphics().GetColor(), before);
    EXPECT_EQ(trials->BaseElementGraphics().GetColor(), Color("FFC732"));

    // Colouring the base element greys the progress part below it, which is read through
    // RenderColor. The two texts checked next must stay white under the same grey.
    jams->BaseElement().SetColor("808080");
    ui.Step();
    EXPECT_EQ(Descend(jams->BaseElement(), {"progression_and_icon_container"}).RenderColor(), Color("808080"));
    EXPECT_EQ(Descend(jams->BaseElement(), {"gamemode_container", "header_container", "top_text"}).RenderColor(),
              Color("FFFFFF"))
        << "the mode's name stays readable on a greyed button";
    EXPECT_EQ(Descend(jams->BaseElement(), {"unlock_text"}).RenderColor(), Color("FFFFFF"))
        << "the lock text stays readable on a greyed button";
}

/// Where the element's characters are drawn on the screen; none while it is hidden.
std::optional<Rect> Drawn(UIElement element) {
    // Checked before any measuring, so a hidden text gives no rectangle instead of an empty or
    // outdated one that could pass an overlap check.
    if (!element.IsActive() || !element.IsVisible()) return std::nullopt;
    const Rect at = Testing::ScreenRect(element);
    // The text's box is relative to the element, so it is moved by the element's screen position.
    // An element at x = 100 with characters from 5 to 45 gives a rectangle at 105 that is 40 wide.
    const Bounds box = Testing::TextPart(element).GetBounds();
    return Rect{at.x + box.left, at.y + box.bottom, box.right - box.left, box.top - box.bottom};
}

TEST(GameModeContents, DrawTheJamsLockLineClearOfTheHeaderWhileLocked) {
    Testing::UITestContext ui;
    const UIElement holder = Testing::Holder(ui, 450, 146);
    const auto jams = New<ZVButtonContentJamsUIA>(holder);
    const UIElement header = Descend(jams->BaseElement(), {"gamemode_container", "header_container"});
    const UIElement lock = Descend(jams->BaseElement(), {"unlock_text"});
    // Reasons of different lengths, one of them German, since a longer line reaches further
    // towards the badge.
    for (const char* reason : {"Unlocks at rank 3", "Wird ab Rang 3 freigeschaltet", "Rank 12"}) {
        jams->SetParameterUnlockText(reason);
        jams->SetParameterUnlockTextVisible(true);
        ui.Step();
        const std::optional<Rect> line = Drawn(lock);
        ASSERT_TRUE(line) << reason;
        for (const char* name : {"top_text", "bottom_text"}) {
            const std::optional<Rect> title = Drawn(Descend(header, {name}));
            // A title that is hidden while the lock line shows cannot collide with it, so it is
            // skipped. The check on "top_text" further down keeps this from passing with both
            // titles gone.
            if (title) {
                EXPECT_FALSE(Testing::Overlap(*line, *title)) << reason << " over " << name;
            }
        }
        const Rect badge = Testing::ScreenRect(
            Descend(jams->BaseElement(), {"progression_and_icon_container", "icon_container", "icon"}));
        EXPECT_LE(line->x + line->width, badge.x) << reason << " runs into the league badge";
        EXPECT_TRUE(Drawn(Descend(header, {"top_text"}))) << "the mode keeps its name";
    }

    // Goes back to the unlocked state on the same object, which shows that the header's second
    // line returns.
    jams->SetParameterUnlockTextVisible(false);
    ui.Step();
    EXPECT_FALSE(lock.IsActive());
    EXPECT_TRUE(Drawn(Descend(header, {"bottom_text"}))) << "unlocked, the header shows both lines";
}

}  // namespace
}  // namespace Scrimlands
