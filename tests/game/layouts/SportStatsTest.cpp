/*
 * Checks a row of the sport statistics and the button that opens them. Both tests register an
 * action under a key, tap the widget and count the calls, and between those steps they change
 * parameters and read back widths, activity and colours.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/sports/SportStats.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

using Testing::Descend;

TEST(StatsEntry, FillsItsBarByProgressAndShowsItsUpgradePartsTogether) {
    Testing::UITestContext ui;
    const auto row = New<StatsEntryUIA>(ui.Screen());
    const UIElement progress = Descend(row->BaseElement(), {"Middle", "Progress"});
    const UIElement bar = Descend(progress, {"Progress Bar"});
    const UIElement button = Descend(row->BaseElement(), {"Right", "Upgrade Button"});
    // The action holds a copy of this pointer, so its calls and the test's checks work on the same
    // counter.
    const auto upgrades = std::make_shared<int>(0);
    row->SetAction("upgrade", [=] { ++*upgrades; });
    ui.Step();

    // The row starts at half progress, so its width divided by 0.5 is the full room: a bar of 120
    // gives 240. This must be read before the progress is changed.
    const float room = bar.Rect().width / 0.5f;
    EXPECT_GT(room, 0);
    row->SetParameterProgress(1);
    ui.Step();
    EXPECT_NEAR(bar.Rect().width, room, 1);
    row->SetParameterProgress(0);
    ui.Step();
    EXPECT_NEAR(bar.Rect().width, 0, 1);

    for (bool upgrade : {true, false}) {
        row->SetParameterUpgrade(upgrade);
        EXPECT_EQ(Descend(button, {"Upgrade Flash"}).Activity(), upgrade);
        EXPECT_EQ(Descend(button, {"UPGRADE"}).Activity(), upgrade);
    }
    // The loop ends with the upgrade parts hidden, so this tap shows that the button still sends
    // its action without them.
    ui.Tap(button);
    EXPECT_EQ(*upgrades, 1);
    row->SetParameterIsNotMaxLevel(false);
    EXPECT_FALSE(row->CostElement().BaseElement().IsActive());
}

TEST(StatsButton, OpensTheStatisticsAndRecoloursOnlyItsStripe) {
    Testing::UITestContext ui;
    const auto button = New<StatsButtonUIA>(ui.Screen());
    const auto opened = std::make_shared<int>(0);
    button->SetAction("open_stats", [=] { ++*opened; });
    ui.Step();

    button->SetParameterSportColor("00FF00");
    const UIElement stripe = Descend(button->BaseElement(), {"Content", "Element 3"});
    // The stripe takes the sport's colour while the button's own graphic stays white.
    EXPECT_EQ(stripe.GetGraphicAt(0)->GetColor(), Color("00FF00"));
    EXPECT_EQ(button->BaseElementGraphics().GetColor(), Color("FFFFFF"));
    ui.Tap(button->BaseElement());
    EXPECT_EQ(*opened, 1);
}

}  // namespace
}  // namespace Scrimlands
