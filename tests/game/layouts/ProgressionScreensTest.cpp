/*
 * Builds the league, rank and leaderboard layouts in a UI test context and measures what comes
 * out. A test creates its layout under the screen, the game layer or a sized element, then drives
 * it through its SetParameter calls. Positions and sizes are read after ui.Step(), because they
 * come from the layout pass, while activity and colours can be read straight after a setter. Parts
 * without an accessor are reached by name through Descend, so the tests also pin down the element
 * names and their nesting.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/jams/LeaderboardEntry.h"
#include "game/layouts/leagues/LeagueBar.h"
#include "game/layouts/leagues/LeaguePath.h"
#include "game/layouts/leagues/LeagueScreens.h"
#include "game/layouts/ranks/RankScreens.h"
#include "game/layouts/ranks/SportRankPath.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"

namespace Scrimlands {
namespace {

using Testing::Descend;

// Turns a share of the element's inner width into a screen x, 0 being the inner left edge and 1
// the inner right. With inner bounds from -200 to 200, a share of 0.75 gives the local x 100,
// which is then converted to the screen.
float InnerScreenX(UIElement element, float share) {
    const Bounds inner = element.InnerBounds();
    return element.ToScreenPosition({inner.left + share * (inner.right - inner.left), 0}).x;
}

TEST(LeagueBar, AHiddenHalfKeepsItsShareOfTheBar) {
    Testing::UITestContext ui;
    const auto league = New<ZVContainerLeagueBarContainerUIA>(ui.Screen());
    const UIElement bar = Descend(league->BaseElement(), {"progress_bar", "bar stepped"});
    const UIElement past = Descend(bar, {"past"});
    const UIElement future = Descend(bar, {"future"});
    ui.Step();
    EXPECT_FALSE(Descend(bar, {"start"}).IsActive());
    EXPECT_FALSE(Descend(bar, {"end"}).IsActive());
    // The two halves have fillers of their own with different defaults, half full for the past and
    // full for the future, so mixing them up fails here.
    EXPECT_FLOAT_EQ(Testing::Part<Image>(Descend(past, {"filler"})).GetFillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(Testing::Part<Image>(Descend(future, {"filler"})).GetFillAmount(), 1);
    EXPECT_NEAR(past.Width(), future.Width(), 0.5f);
    const float width = future.Width();
    // The threshold stands between the bar and the badge, on neither.
    const Kandrel::Rect threshold = Testing::ScreenRect(Descend(bar, {"text_container", "text"})),
                        stretch = Testing::ScreenRect(bar),
                        badge = Testing::ScreenRect(league->ZVContainerLeagueBadge().BaseElement());
    EXPECT_GT(threshold.height, 0);
    // Screen y grows upwards: the threshold's lower edge must be at or above the bar's top, and
    // its upper edge at or below the badge's lower edge. Half a pixel of slack absorbs rounding.
    EXPECT_GE(threshold.y, stretch.y + stretch.height - 0.5f);
    EXPECT_LE(threshold.y + threshold.height, badge.y + 0.5f);

    // The past half stops being drawn together with its filler and shadow, yet the future half
    // must keep the width measured before. If hiding took the half out of the layout, the future
    // half would spread over the free room.
    league->SetParameterBarPastVisible(false);
    ui.Step();
    for (UIElement part : {past, Descend(past, {"filler"}), Descend(past, {"shadow"})}) {
        EXPECT_FALSE(part.IsVisible()) << part.Name();
    }
    EXPECT_NEAR(future.Width(), width, 0.5f);

    // One setter colours both fillers, the hidden one included, so the past half has the right
    // colour when it is shown again.
    league->SetParameterFullColor("00FF00");
    EXPECT_EQ(Testing::Part<Image>(Descend(past, {"filler"})).GetColor(), Color("00FF00"));
    EXPECT_EQ(Testing::Part<Image>(Descend(future, {"filler"})).GetColor(), Color("00FF00"));
}

// The next league's badge ends the bar beside the play button in the corner, with room between them.
TEST(LeagueProgression, TheNextLeaguesBadgeStaysClearOfThePlayButton) {
    constexpr float GAP = 8;  // screen pixels
    // Two wide screens and a narrower 4:3 one, each in a fresh context, since the room between the
    // badge and the corner depends on the screen's shape.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1280, 720}, {1024, 768}}) {
        Testing::UITestContext ui({.width = width, .height = height});
        const auto path = New<ZVContainerLeagueProgressionUIA>(Testing::GameLayer(ui));
        ui.Step();
        const Kandrel::Rect badge = Testing::ScreenRect(path->ZVContentLeagueBadge1().BaseElement()),
                            play = Testing::ScreenRect(path->ZVButtonBaseCircle().BaseElement());
        // The gap runs from the badge's right edge to the button's left edge. A badge at 1700 that
        // is 60 wide ends at 1760, so the button may start at 1768 at the earliest.
        EXPECT_GE(play.x - (badge.x + badge.width), GAP) << width << badge.ToString() << play.ToString();
    }
}

TEST(LeagueProgression, SlidesTheTrophyAlongItsPathWhateverTheStepsBeforeIt) {
    Testing::UITestContext ui;
    const auto path = New<ZVContainerLeagueProgressionUIA>(ui.Screen());
    const UIElement slide = path->TrophySlideContainer();
    const UIElement trophy = path->ButtonContainer();
    ui.Step();
    // An assertion that ends the test: on a slide without width both ends would coincide, and the
    // trophy checks below would say nothing.
    ASSERT_GT(InnerScreenX(slide, 1) - InnerScreenX(slide, 0), 400);
    EXPECT_NEAR(trophy.ScreenCenter().x, InnerScreenX(slide, 1), 0.5f) << "at the end by default";

    path->SetParameterProgress(0);
    ui.Step();
    EXPECT_NEAR(trophy.ScreenCenter().x, InnerScreenX(slide, 0), 0.5f);
    const Float2 place = slide.ScreenPosition();
    // Adds three steps of 300 to the list that also holds the slide. The slide must stay the first
    // child and keep its place on the screen, or the trophy would drift as steps are added.
    for (int step = 0; step < 3; ++step) UIElement::Create(path->HorizontalList(), FixedSize(300), ContainerSize());
    ui.Step();
    EXPECT_EQ(slide.ScreenPosition(), place);
    EXPECT_EQ(path->HorizontalList().GetChildAt(0), slide) << "the steps come after the trophy";
}

TEST(LeaguesHeader, PutsAwayItsLeaguesAndKeepsTheSport) {
    Testing::UITestContext ui;
    const auto header = New<ZVContainerLeaguesHeaderUIA>(ui.Screen());
    ui.Step();
    EXPECT_TRUE(header->ZVContentLeaguePointsCounter().BaseElement().IsActive());

    // One switch puts away both the icons and the points counter, while the sport's header beside
    // them stays active.
    header->SetParameterLeaguesVisible(false);
    EXPECT_FALSE(header->LeagueIconsContainer().IsActive());
    EXPECT_FALSE(header->ZVContentLeaguePointsCounter().BaseElement().IsActive());
    EXPECT_TRUE(header->ZVElementSportHeader().BaseElement().IsActive());
}

TEST(RankHeader, SwitchesItsStatisticsWithoutMovingTheirBox) {
    Testing::UITestContext ui;
    const auto header = New<ZVContainerRankHeaderUIA>(ui.Screen());
    const UIElement box = Descend(header->BaseElement(), {"info_box"});
    ui.Step();
    EXPECT_TRUE(header->RankStatsContainer().IsActive());
    // The box is measured with its statistics shown and compared after they go, so a box that
    // sized itself by its active content would fail.
    const Rect rect = box.Rect();

    header->SetParameterStatsVisible(false);
    ui.Step();
    EXPECT_FALSE(header->RankStatsContainer().IsActive());
    EXPECT_EQ(box.Rect(), rect);

    const auto path = New<ZVContainerRankProgressionUIA>(ui.Screen());
    const auto cooldown = New<ZVContainerRankPlayPopupUIA>(ui.Screen());
    // The same header sits in both layouts with opposite defaults. Activity reads the element's
    // own switch, so no step is needed first.
    EXPECT_TRUE(path->ZVContainerRankHeader().RankStatsContainer().Activity());
    EXPECT_FALSE(cooldown->ZVContainerRankHeader().RankStatsContainer().Activity());
}

TEST(SportRankPath, StretchesTheStartsDiscsAndTheRankCardsMarks) {
    Testing::UITestContext ui;
    const auto screen = New<SportRankProgressionUIA>(ui.Screen());
    const UIElement rim = Descend(screen->Path(), {"Start", "Circle"});
    // Two nested discs share the name "Element 1", so the inner one is looked up from the outer
    // one.
    const UIElement outer = Descend(rim, {"Element 1"});
    EXPECT_EQ(Testing::Part<Image>(rim).GetMode(), Image::Mode::FIT);
    EXPECT_EQ(Testing::Part<Image>(outer).GetMode(), Image::Mode::STRETCH);
    EXPECT_EQ(Testing::Part<Image>(Descend(outer, {"Element 1"})).GetMode(), Image::Mode::STRETCH);

    // The league's card, built from the same parts, fits its marks.
    const Ptr<UIAssembly> rankCard = New<SportRankEntryUIA>(ui.Screen());
    const Ptr<UIAssembly> leagueCard = New<LeagueEntryUIA>(ui.Screen());
    for (const auto& [card, mode] : {std::pair{rankCard, Image::Mode::STRETCH}, {leagueCard, Image::Mode::FIT}}) {
        for (const char* mark : {"Locked", "Claimed"}) {
            EXPECT_EQ(Testing::Part<Image>(card->FindElement(mark)).GetMode(), mode) << mark;
        }
    }
}

TEST(LeaderboardEntry, AShortRowGivesItsNameTheWholeRowAndTheOwnRowReachesOut) {
    Testing::UITestContext ui;
    const UIElement list = UIElement::Create(ui.Screen(), FixedSize(800), FixedSize(600));
    const auto row = New<ZVContainerJamsLeaderboardEntryUIA>(list);
    const auto entry = New<ZVButtonContentLeaderboardEntryUIA>(row->BaseElement());
    const UIElement place = Descend(entry->HorizontalList(), {"placement_container"});
    const UIElement name = Descend(entry->HorizontalList(), {"name_container"});
    ui.Step();
    EXPECT_FALSE(Testing::Part<Image>(place).GetVisibility()) << "no placement colour by default";
    EXPECT_TRUE(entry->ZVTextHeader().BaseElement().IsVisible());
    EXPECT_NEAR(row->BaseElement().Height(), 56, 0.01f);
    const float shared = name.Width();

    entry->SetParameterFullSizeEntry(false);
    ui.Step();
    EXPECT_GT(name.Width(), shared);
    // Of the list's 800 the name gets all but 60, that is 740.
    EXPECT_NEAR(name.Width(), 800 - 60, 0.5f);

    // A negative offset moves the left edge out by 30 and widens the row by the same amount. The
    // right edge stays put, since -30 + 830 = 800, and so does the height.
    row->SetParameterEntryOffset(-30);
    ui.Step();
    EXPECT_NEAR(row->BaseElement().ScreenPosition().x, list.ScreenPosition().x - 30, 0.5f);
    EXPECT_NEAR(row->BaseElement().Width(), 830, 0.5f);
    EXPECT_NEAR(row->BaseElement().Height(), 56, 0.01f);
}

}  // namespace
}  // namespace Scrimlands
