/*
 * Draws one element on the root of the core and follows a change of the window size.
 */
#include <gtest/gtest.h>

#include "engine/host/Screen.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/layout/Rulers.h"

namespace Pravix {
namespace {

TEST(CoreScreenTest, DrawsItsRootAndFollowsTheWindow) {
    Testing::UITestContext ui;
    UIElement::Create(ui.Screen(), FixedSize(100), FixedSize(100)).SetDebugDraw(true);
    int changes = 0;
    const auto subscription = ui.Core().OnResolutionChanged.Subscribe([&] { ++changes; });
    ui.Step();
    // The element is 100 wide about the middle, so 960 lies in it and 800 does not.
    EXPECT_NE(ui.Pixel(960, 540), ui.Pixel(800, 540));

    ui.Engine().Screen().SetSize({800, 600});
    ui.Step(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ui.Screen().Size(), Float2(800, 600));
}

}  // namespace
}  // namespace Pravix
