/*
 * Turns a wiggle on, on again and off over stepped frames, and reads the rotation from the
 * modifier it drives.
 */
#include <gtest/gtest.h>

#include "game/hometrack/overview/TrackOverviewTrackPieceUI.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/layout/Modifiers.h"

namespace Scrimlands {
namespace {

TEST(Wiggle, RocksWithinItsSwingAndStandsStraightOnceStopped) {
    Testing::UITestContext ui;
    const UIElement card = UIElement::Create(ui.Screen(), FixedSize(100), FixedSize(100));
    TransformModifier& modifier = card.CreateModifier<TransformModifier>();
    Wiggle wiggle;

    wiggle.Set(modifier, true);
    float widest = 0;
    // The swing must pass 4 as well as stay within 5, so a wiggle that never moves fails too.
    for (int frame = 0; frame < 120; ++frame) {
        ui.Step();
        widest = std::max(widest, std::abs(modifier.Rotation()));
    }
    EXPECT_GT(widest, 4);
    EXPECT_LE(widest, 5.001f);

    // Starting again replaces the rocking instead of adding a second one.
    wiggle.Set(modifier, true);
    ui.Step(60);
    EXPECT_LE(std::abs(modifier.Rotation()), 5.001f);

    // Stopping zeroes the rotation at once, before another frame is stepped.
    wiggle.Set(modifier, false);
    EXPECT_EQ(modifier.Rotation(), 0);
    ui.Step(60);
    EXPECT_EQ(modifier.Rotation(), 0);
}

}  // namespace
}  // namespace Scrimlands
