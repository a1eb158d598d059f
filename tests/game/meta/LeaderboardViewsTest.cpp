/*
 * Checks the leaderboard rows and lists, and the rank points a jam gives for a place. The fixture
 * fills one board, which the newer row widget reads entry by entry, while the two older lists take
 * the whole board and follow its updates for as long as their parent element exists.
 * JamRankPointChange() is tested on its own with two point tables.
 */
#include <gtest/gtest.h>

#include "framework/app/ui/UIManager.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/rewards/RewardItems.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "game/meta/leaderboards/OlderLeaderboardViews.h"
#include "game/meta/leaderboards/ZVLeaderboardEntryUI.h"
#include "game/protocol/gamedata/Configs.h"
#include "support/framework/TestApp.h"
#include "ui/elements/text/TextTags.h"

namespace Scrimlands {
namespace {

struct LeaderboardViews : testing::Test {
    // The rows are local to this constructor and passed by pointer, while the tests read the
    // board's entries long afterwards. Cy's score of 0 provides the case of a player without a
    // place.
    LeaderboardViews() {
        const std::vector<StageLeaderboardEntryResponseData> rows = {
            {"Ann", 900, "a", {}}, {"Me", 500, "me", {}}, {"Bo", 300, "b", {}}, {"Cy", 0, "c", {}}};
        board->UpdateEntries(&rows, "me");
        parent = UIElement::Create(App::UI().MainElement(), ContainerSize(), ContainerSize());
    }

    ::Testing::TestApp app;
    Ptr<Leaderboard> board = New<Leaderboard>();
    UIElement parent;
};

TEST_F(LeaderboardViews, ARowShowsItsPlaceItsRankPointsAndWhoseItIs) {
    // A gain gets a plus sign, zero gets no sign, and a loss turns red.
    const std::tuple<int, int, std::string_view, Color> cases[] = {
        {1, 30, "+30", "FFFFFF"}, {2, 0, "0", "FFFFFF"}, {3, -10, "-10", "FF3333"}, {4, -30, "-30", "FF3333"}};
    for (const auto& [placement, change, text, color] : cases) {
        // Places start at 1 and entries at 0, hence the subtraction.
        const auto row =
            New<ZVLeaderboardEntryUI>(board->Entries()[placement - 1], placement, change, true, parent, nullptr);
        EXPECT_EQ(row->RankPoints().Parameters().m_itemAmountString, text);
        EXPECT_EQ(row->RankPoints().Parameters().m_itemAmountColor, color);
        const auto& content = row->Content().Parameters();
        // Only the first three places have a colour of their own.
        EXPECT_EQ(content.m_placementColorVisible, placement <= 3) << placement;
        // No click handler was passed, so the button is switched off; the row with a handler
        // further down has it on.
        EXPECT_FALSE(row->ButtonBase().Parameters().m_buttonControllerEnabled);
    }
    // Players choose their names: a tag in one is shown, not obeyed.
    const std::vector<StageLeaderboardEntryResponseData> tagged = {{"<b>Bold", 5, "t", {}}};
    const auto taggedBoard = New<Leaderboard>();
    taggedBoard->UpdateEntries(&tagged, "me");
    const auto taggedRow = New<ZVLeaderboardEntryUI>(taggedBoard->Entries()[0], 1, 0, true, parent, nullptr);
    EXPECT_EQ(taggedRow->Content().ZVTextHeaderAutosize().Parameters().m_textString, EscapeTags("<b>Bold"));
    // Without this, the check above would also pass if EscapeTags() returned its input unchanged.
    EXPECT_NE(EscapeTags("<b>Bold"), "<b>Bold");

    // Default parameters serve as the source of the expected colours. Binding the temporary to a
    // const reference keeps it alive to the end of the test.
    const auto& palette = ZVButtonContentLeaderboardEntryParams();
    const auto first = New<ZVLeaderboardEntryUI>(board->Entries()[0], 1, 30, true, parent, nullptr);
    EXPECT_EQ(first->Content().Parameters().m_placementColor, palette.m_placementColor1);
    EXPECT_EQ(first->Content().Parameters().m_backgroundColor, palette.m_backgroundColor2);
    EXPECT_EQ(first->UIA()->Parameters().m_entryOffset, 0);

    int clicks = 0;
    const auto mine =
        New<ZVLeaderboardEntryUI>(board->Entries()[1], 2, 10, false, parent, [&](ZVLeaderboardEntryUI&) { ++clicks; });
    // The local player's row stands out by an offset and a background of its own; the other row
    // has offset 0.
    EXPECT_EQ(mine->UIA()->Parameters().m_entryOffset, ZVLeaderboardEntryUI::LOCAL_PLAYER_OFFSET);
    EXPECT_EQ(mine->Content().Parameters().m_backgroundColor, palette.m_backgroundColorPlayer);
    EXPECT_FALSE(mine->Content().Parameters().m_fullSizeEntry);
    EXPECT_TRUE(mine->ButtonBase().Parameters().m_buttonControllerEnabled);
    mine->ButtonBase().CallAction("entry");
    EXPECT_EQ(clicks, 1);
}

TEST(JamRankPoints, APlayerWhoPostedNoScoreGainsNoPlaceOnlyTheLastPlacesLoss) {
    // Points by place, starting at index 0. The tables differ in their last value: 20 is a gain,
    // -20 a loss.
    const std::vector<int> first{150, 120, 90, 60, 40, 20}, third{150, 100, 70, 30, 0, -20};
    const struct {
        // Refers to the tables above instead of copying them, so they have to outlive the rows.
        const std::vector<int>& table;
        size_t position;
        int score, change;
    } rows[] = {
        {first, 0, 900, 150}, {first, 4, 10, 40}, {first, 1, 0, 0}, {first, 4, 0, 0},
        {third, 0, 0, -20},   {third, 3, 5, 30},  {third, 6, 5, 0}, {first, 9, 0, 0},
    };
    // With a score the place decides: index 4 of the first table gives 40, and index 6, past the
    // end of the third, gives 0. Without a score the place is ignored: the third table gives its
    // last value, -20, even at index 0, while the first gives 0 because its last value is no loss.
    for (const auto& row : rows) {
        EXPECT_EQ(JamRankPointChange(row.table, row.position, row.score), row.change)
            << "place " << row.position + 1 << ", score " << row.score;
    }
    EXPECT_EQ(JamRankPointChange({}, 0, 100), 0);
}

TEST_F(LeaderboardViews, OlderListsFollowTheBoardUntilTheirParentGoes) {
    const auto list = New<LeaderboardEntriesUI>(parent, board);
    ASSERT_EQ(list->Rows().size(), 4u);
    EXPECT_EQ(list->Rows()[0]->Parameters().m_placement, "1.");
    // Cy is fourth on the board but has no score, so both older lists show "-" instead of a place.
    EXPECT_EQ(list->Rows()[3]->Parameters().m_placement, "-");
    EXPECT_EQ(list->Rows()[1]->Parameters().m_backgroundColor, Color(LeaderboardEntriesUI::LOCAL_PLAYER_COLOR));

    int clicked = -1;
    // Declared ahead of its construction because the click handler captures it by reference; it is
    // assigned by the time a click runs the handler.
    Ptr<OverallLeaderboardEntriesUI> overall;
    overall =
        New<OverallLeaderboardEntriesUI>(parent, board, [&](OverallEntryUI& row) { clicked = overall->IndexOf(row); });
    ASSERT_EQ(overall->Rows().size(), 4u);
    EXPECT_EQ(overall->GetEntryUI(0).UIA()->Parameters().m_placement, "1st");
    EXPECT_EQ(overall->GetEntryUI(0).UIA()->Parameters().m_entryHeight, 80);
    EXPECT_EQ(overall->GetEntryUI(3).UIA()->Parameters().m_placement, "-");
    // Rows can be looked up by board entry as well as by index.
    EXPECT_EQ(overall->GetEntryUI(*board->Entries()[2])->UIA()->Parameters().m_playerName, "Bo");
    overall->GetEntryUI(2).UIA()->CallAction("leaderboard_listing");
    EXPECT_EQ(clicked, 2);
    overall->GetEntryUI(1).SetFollowed(true);
    EXPECT_TRUE(overall->GetEntryUI(1).UIA()->Parameters().m_ghostIndicator);

    const std::vector<StageLeaderboardEntryResponseData> two = {{"Me", 950, "me", {}}, {"Ann", 900, "a", {}}};
    // Neither list is told directly: both rebuild their rows because the board changed, going from
    // four to two.
    board->UpdateEntries(&two, "me");
    EXPECT_EQ(list->Rows().size(), 2u);
    EXPECT_EQ(overall->Rows().size(), 2u);
    EXPECT_EQ(overall->GetEntryUI(0).UIA()->Parameters().m_backgroundColor, Color("#FFFFFF"));

    parent.Destroy();
    board->UpdateEntries(&two, "me");
    // Nothing is built once the parent has gone: the rows that were there went with it.
    ASSERT_EQ(list->Rows().size(), 2u);
    // The last update again brought two entries, so the count alone could not tell old rows from
    // new ones; being destroyed shows they are the old ones.
    for (const auto& row : list->Rows()) EXPECT_TRUE(row->IsDestroyed());
}

}  // namespace
}  // namespace Scrimlands
