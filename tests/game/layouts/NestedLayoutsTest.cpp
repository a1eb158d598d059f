/*
 * Checks layouts that contain other layouts: a tap inside a settings row that either the row or
 * its panel answers, and a progress bar whose parts share its width by weight.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/progression/ProgressionSteps.h"
#include "game/layouts/settings/SettingsContents.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

using Testing::Descend;

TEST(SettingsPanel, HearsATapOnThePlayerIdUnlessTheRowTakesIt) {
    Testing::UITestContext ui;
    const auto panel = New<ZVContentSettingsUIA>(ui.Screen());
    const auto heard = std::make_shared<std::string>();
    panel->SetAction("toggle_player_id", [=] { *heard += "panel "; });
    const UIElement field = Descend(panel->PlayerId().BaseElement(), {"player_id"});
    ui.Step();

    ui.Tap(field);
    // Once the row has its own action the tap stops there; if the panel heard it too, its word
    // would appear a second time.
    panel->PlayerId().SetAction("toggle_player_id", [=] { *heard += "row"; });
    ui.Tap(field);
    EXPECT_EQ(*heard, "panel row");
}

TEST(ProgressionStep, SharesItsBarByWeightAndKeepsTheRoomOfAHiddenHalf) {
    Testing::UITestContext ui;
    const auto step = New<ZVProgressionRewardHorizontalUIA>(ui.Screen());
    const UIElement past = Descend(step->ProgressBar(), {"bar stepped", "past"});
    const UIElement future = Descend(step->ProgressBar(), {"bar stepped", "future"});

    step->SetParameterBarPastWeight(2);
    step->SetParameterBarFutureVisible(false);
    step->SetParameterStartCapVisible(true);
    step->SetParameterStartCapSize(24);
    ui.Step();
    // Two widths of zero would satisfy the ratio below, so the hidden half must first prove that
    // it still takes room. With past at weight 2, 300 units would split into 200 and 100.
    EXPECT_GT(future.Rect().width, 0);
    EXPECT_NEAR(past.Rect().width, 2 * future.Rect().width, 2);
    EXPECT_NEAR(Descend(step->ProgressBar(), {"bar stepped", "start"}).Rect().width, 24, 1);
}

}  // namespace
}  // namespace Scrimlands
