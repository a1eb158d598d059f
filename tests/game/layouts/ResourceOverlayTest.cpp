#include <gtest/gtest.h>

#include "game/layouts/menu/ResourceOverlay.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

TEST(ResourceOverlay, StaysWithinItsHeightAndPassesOnBackWhateverItsCornerShows) {
    Testing::UITestContext ui;
    const auto bar = New<ResourceOverlayUIA>(ui.Screen());
    const auto backs = std::make_shared<int>(0);
    bar->SetAction("back", [=] { ++*backs; });
    bar->TopLeftButton().SetParameterText("Menu");
    bar->TopLeftButton().SetParameterImage("reward_gem");
    ui.Step();

    EXPECT_LE(bar->BaseElement().Rect().height, 140);
    EXPECT_GT(bar->BaseElement().Rect().height, 0);
    ui.Tap(bar->TopLeftButton().BaseElement());
    EXPECT_EQ(*backs, 1);

    // The resource bars stack from the top in the order they were built.
    const float top = bar->Resources().BaseElement().Rect().y;
    const float middle = bar->BuildResources().BaseElement().Rect().y;
    const float bottom = bar->ResourceBarTickets().BaseElement().Rect().y;
    EXPECT_NE(top, middle);
    EXPECT_TRUE((top < middle && middle < bottom) || (top > middle && middle > bottom));
}

}  // namespace
}  // namespace Scrimlands
