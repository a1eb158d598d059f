/*
 * Checks leaderboard rows inside their boards and the tabs of the overview, by tapping them and by
 * changing their parameters. Rows are built into a board's List() and listened to directly,
 * whereas the tab keys are heard on the layout that holds the tabs. Setters show or hide parts at
 * once, but a changed height needs another ui.Step before it can be measured.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/jams/LeaderboardRows.h"
#include "game/layouts/jams/Leaderboards.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

// The oldest row takes its parent only together with a record.
static_assert(!std::is_constructible_v<LeaderboardListingUIA, UIElement>);
// An overall row needs no record, so the test below builds it from the list alone.
static_assert(std::is_constructible_v<OverallEntryUIA, UIElement>);

TEST(LeaderboardRows, TheReplayButtonLiesOverTheRowAndSendsItsOwnKey) {
    Testing::UITestContext ui;
    const auto board = New<LeaderboardUIA>(ui.Screen());
    const auto row = New<LeaderboardEntryUIA>(board->List());
    std::vector<std::string> heard;
    for (const char* key : {"leaderboard_listing", "replay"})
        row->SetAction(key, [&heard, key] { heard.push_back(key); });
    ui.Step();

    EXPECT_FALSE(row->FindElement("Replay Button").Activity());
    ui.Tap(row->FindElement("Prize"));
    row->SetParameterReplayButton(true);
    ui.Step();
    // Drops whatever the first tap sent, so that a "replay" found below can come from the second
    // tap alone.
    heard.clear();
    ui.Tap(row->FindElement("Prize"));
    // Searches the list instead of comparing all of it, so the test does not settle whether the
    // row's own key arrives as well.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "replay"), heard.end());

    // Folding hides the name and the score, and keeps the place and the points.
    row->SetParameterExpanded(false);
    EXPECT_FALSE(row->FindElement("Name and Score").Activity());
    EXPECT_TRUE(row->FindElement("Prize").Activity());
    row->SetParameterPlacement("1.");
    EXPECT_EQ(Testing::Part<Text>(row->FindElement("Placement")).GetDefaultContent(), "1.");
}

TEST(LeaderboardRows, AnOverallRowResizesTurnsItsArrowAndShowsItsGhost) {
    Testing::UITestContext ui;
    const auto board = New<OverallLeaderboardUIA>(ui.Screen());
    const auto row = New<OverallEntryUIA>(board->List());
    ui.Step();
    EXPECT_FLOAT_EQ(row->BaseElement().Rect().height, 52);
    row->SetParameterEntryHeight(80);
    ui.Step();
    EXPECT_FLOAT_EQ(row->BaseElement().Rect().height, 80);

    // The arrow is turned by switching a ready-made modifier on. The reference is kept, so the
    // check after the setter looks at the same modifier.
    const auto& arrow = dynamic_cast<TransformModifier&>(*row->FindElement("Arrow").GetModifierAt(0));
    EXPECT_FALSE(arrow.Enabled());
    row->SetParameterArrowDown(true);
    EXPECT_TRUE(arrow.Enabled());

    EXPECT_FALSE(row->FindElement("Chost Indicator").Activity());
    row->SetParameterGhostIndicator(true);
    EXPECT_TRUE(row->FindElement("Chost Indicator").Activity());
}

TEST(OverviewTabs, TabsSendTheirActionAndTheBadgeCountsWhetherShownOrNot) {
    Testing::UITestContext ui;
    const auto tabs = New<OverviewTabsUIA>(ui.Screen());
    int selected = 0;
    tabs->SetAction("select_sport", [&selected] { ++selected; });
    ui.Step();
    // Both tabs send the same key, so one listener on the container counts them together: two taps
    // give 2.
    ui.Tap(tabs->Sports().GetChildAt(0));
    ui.Tap(tabs->Sports().GetChildAt(1));
    EXPECT_EQ(selected, 2);

    const auto tab = New<OverviewTabUIA>(ui.Screen());
    EXPECT_FALSE(tab->Notification().Activity());
    // The number is written while the badge is still hidden, and the integer 3 has to arrive as
    // the text "3".
    tab->SetParameterNotificationNumber(3);
    EXPECT_EQ(Testing::Part<Text>(tab->FindElement("Number")).GetDefaultContent(), "3");
    tab->SetParameterButtonAction("open_missions");
    EXPECT_EQ(tab->BaseElementController().ClickActionKey(), "open_missions");
}

}  // namespace
}  // namespace Scrimlands
