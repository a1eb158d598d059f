/*
 * Checks the league cards, menus, headers and progress bars, together with the sport selector and
 * the leaderboard panel that contains it. The tests read defaults first, then change parameters
 * and look at the elements those parameters drive. Key presses are counted by a listener on the
 * outer layout, which also proves that keys from nested layouts climb to it. Fill amounts, frames
 * and colours follow a setter at once, while measured sizes are read after a ui.Step.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/leagues/LeagueButtons.h"
#include "game/layouts/leagues/LeagueNameProgressUIA.h"
#include "game/layouts/leagues/LeaguePath.h"
#include "game/layouts/leagues/LeagueProgressionUIA.h"
#include "game/layouts/leagues/LeagueScreens.h"
#include "game/layouts/offers/OfferCards.h"
#include "game/layouts/sports/SportSelectors.h"
#include "game/layouts/sports/SportsLeaderboardUIA.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

// The league button keeps no field for its badge, which nobody reaches.
template <class T>
concept ReachesItsBadge = requires(T& layout) {
    // Naming the member is the whole test: if T has no such accessible member, the concept is
    // false instead of stopping the build.
    layout.ZVContentLeagueBadge;
};
// The second half guards the first: if the member's name were mistyped in the concept, the
// league-up layout would fail it too and the assertion would not hold.
static_assert(!ReachesItsBadge<ZVContainerLeagueButtonUIA> && ReachesItsBadge<ZVContainerLeagueUpUIA>);

// Returns a reference to the element's own graphic, so a test can fetch it once and watch later
// setters change it. The index picks one of several graphics on the same element; the progress
// bars below have their fill at 1.
Image& ImageOf(UIElement element, int index = 0) {
    return *dynamic_cast<Image*>(element.GetGraphicAt(index));
}

/// Counts the presses of a key that reach the layout's listener.
std::shared_ptr<int> Count(UIAssembly& layout, const char* key) {
    // The listener holds its own share of the counter, so the number stays valid for as long as
    // either the layout or the test needs it.
    auto count = std::make_shared<int>(0);
    layout.SetAction(key, [count] { ++*count; });
    return count;
}

TEST(LeagueEntry, ShowsOnlyItsCardUntilToldAndSendsClaimWhateverItsMarks) {
    Testing::UITestContext ui;
    const auto card = New<LeagueEntryUIA>(ui.Screen());
    const auto claims = Count(*card, "claim");
    ui.Step();
    for (const char* mark : {"Locked", "Claimed", "Claim Flash", "Icon"}) {
        EXPECT_FALSE(card->FindElement(mark).Activity()) << mark;
    }
    EXPECT_EQ(card->BaseElementGraphics().GetColor(), Color("E2E9E9"));
    EXPECT_FALSE(card->BaseElementGraphics1().GetUseGradient());
    EXPECT_EQ(ImageOf(card->FindElement("Reward Container")).GetFrameName(), "reward_gacha");

    // Neither mark blocks the press: locked and claimed at once, the card still sends its key.
    card->SetParameterLocked(true);
    card->SetParameterClaimed(true);
    ui.Step();
    EXPECT_TRUE(card->FindElement("Locked").Activity());
    ui.Tap(card->BaseElement());
    EXPECT_EQ(*claims, 1);

    // One size sets both sides: 400 gives a width of 400 and a height of 280, which is 0.7 of it.
    card->SetParameterSize(400);
    ui.Step();
    EXPECT_NEAR(card->BaseElement().Rect().width, 400, 0.5f);
    EXPECT_NEAR(card->BaseElement().Rect().height, 280, 0.5f);
}

TEST(LeagueProgressionMenu, KeepsThePointsReadableAtNoProgressAndShowsTheAdOnlyWhenAsked) {
    Testing::UITestContext ui;
    const auto menu = New<LeagueProgressionMenuUIA>(ui.Screen());
    const auto claims = Count(*menu, "claim");
    ui.Step();
    EXPECT_FALSE(menu->FindElement("Season Pass Ad").Activity());
    EXPECT_TRUE(menu->OfferItem().BaseElement());

    // At zero the bar shrinks to nothing, but the tip and the points keep least widths of 6 and
    // 140, so the number still has room.
    menu->SetParameterLeagueProgression(0);
    ui.Step();
    EXPECT_NEAR(menu->ProgressBar().Rect().width, 0, 0.5f);
    EXPECT_GE(menu->FindElement("Tip").Rect().width, 6 - 0.5f);
    EXPECT_GE(menu->ProgressPoints().Rect().width, 140 - 0.5f);

    menu->SetParameterLeaguePoints(1250);
    const UIElement points = menu->ProgressPoints().Children()[1];
    // Stops the test if the order of the children changes, before the text of some other element
    // is looked up and dereferenced.
    ASSERT_EQ(points.Name(), "Points");
    EXPECT_EQ(points.Graphics().Find<Pravix::Text>()->GetDefaultContent(), "1250");
    menu->SetParameterAdVisible(true);
    EXPECT_TRUE(menu->FindElement("Season Pass Ad").Activity());

    // The key of the entry inside the nested step climbs to the menu.
    const UIElement step = menu->Path().Children()[0];
    // The entry is taken by its index in the step, so the step's name is confirmed before that
    // index is used.
    ASSERT_EQ(step.Name(), "LeagueProgressionStep");
    ui.Tap(step.Children()[3]);
    EXPECT_EQ(*claims, 1);
}

TEST(LeagueNameProgress, FillsItsBarAndHidesItsBadge) {
    Testing::UITestContext ui;
    const auto widget = New<LeagueNameProgressUIA>(ui.Screen());
    // The second graphic of the bar is its fill; the gradient parameter below changes the frame of
    // this same image.
    Image& fill = ImageOf(widget->FindElement("Progress Bar 1"), 1);
    EXPECT_FLOAT_EQ(fill.GetFillAmount(), 0.3f);
    widget->SetParameterLeagueProgress(0.75f);
    widget->SetParameterLeagueGradient("gradient_gold");
    EXPECT_FLOAT_EQ(fill.GetFillAmount(), 0.75f);
    EXPECT_EQ(fill.GetFrameName(), "gradient_gold");
    widget->SetParameterBadgeVisible(false);
    EXPECT_FALSE(widget->FindElement("Icon").Activity());
}

TEST(LeagueProgression, StartsEmptyTintsOnlyItsStarAndSendsOpenLeagues) {
    Testing::UITestContext ui;
    const auto widget = New<LeagueProgressionUIA>(ui.Screen());
    const auto opened = Count(*widget, "open_leagues");
    ui.Step();
    Image& fill = ImageOf(widget->FindElement("Progress Bar"), 1);
    EXPECT_FLOAT_EQ(fill.GetFillAmount(), 0);
    EXPECT_EQ(fill.GetFrameName(), "gradient_silver");
    const UIElement next = widget->FindElement("Next League Icon");
    EXPECT_FALSE(next.Activity());
    // Giving an icon swaps the frame but does not show the element; its activity is a separate
    // matter.
    widget->SetParameterNextLeagueIcon("league_bmx_gold");
    EXPECT_FALSE(next.Activity());
    EXPECT_EQ(ImageOf(next).GetFrameName(), "league_bmx_gold");

    const UIElement star = Testing::Descend(widget->BaseElement(), {"Star", "Element 1"});
    // Remembered before the tint, so that the comparison below proves the bar kept its colour
    // while the star took the new one.
    const Color bar = ImageOf(widget->FindElement("Progress Bar")).GetColor();
    widget->SetParameterLeagueColor("FF0000");
    EXPECT_EQ(ImageOf(star).GetColor(), Color("FF0000"));
    EXPECT_EQ(ImageOf(widget->FindElement("Progress Bar")).GetColor(), bar);
    widget->SetParameterLeagueProgression(0.4f);
    EXPECT_FLOAT_EQ(fill.GetFillAmount(), 0.4f);

    ui.Tap(widget->FindElement("League Title"));
    EXPECT_EQ(*opened, 1);
}

TEST(LeagueHeader, ShowsTheRequiredPointsAsANumberAndKeepsTheBronzeBadgeUnlessGivenOne) {
    Testing::UITestContext ui;
    // Zero is a real value here and has to appear as "0", not as an empty label. The record names
    // no badge, so the bronze one stays.
    const auto header = New<LeagueHeaderUIA>(ui.Screen(), LeagueHeaderParams{.m_pointsRequired = 0});
    const UIElement points = header->FindElement("Points Required");
    EXPECT_EQ(points.Graphics().Find<Pravix::Text>()->GetDefaultContent(), "0");
    EXPECT_EQ(ImageOf(header->FindElement("Badge")).GetFrameName(), "league_bmx_bronze");
    header->SetParameterPointsRequired(2000);
    EXPECT_EQ(points.Graphics().Find<Pravix::Text>()->GetDefaultContent(), "2000");
}

TEST(ZVContainerLeagueButton, FillsBothStretchesFromTheFutureFillAndHidesStretchesByVisibility) {
    Testing::UITestContext ui;
    const auto button = New<ZVContainerLeagueButtonUIA>(ui.Screen());
    const UIElement bar = button->FindElement("bar stepped");
    EXPECT_FALSE(button->FindElement("start").Activity());
    EXPECT_FALSE(button->FindElement("end").Activity());
    EXPECT_TRUE(button->FindElement("text_container").Activity());

    std::vector<Image*> fillers;
    for (UIElement stretch : bar.Children()) {
        // The bar has other children too, so the fillers are gathered from the two stretches by
        // name.
        if (stretch.Name() != "past" && stretch.Name() != "future") continue;
        for (UIElement child : stretch.Children()) {
            if (child.Name() == "filler") fillers.push_back(&ImageOf(child));
        }
    }
    // Without this count an empty list would let the loop below pass without checking anything.
    ASSERT_EQ(fillers.size(), 2u);
    EXPECT_FLOAT_EQ(button->Parameters().m_pastFill, 1);
    EXPECT_FLOAT_EQ(button->Parameters().m_futureFill, 1);
    button->SetParameterPastFill(0.1f);  // stored only
    // The past stretch follows this value as well: after 0.1 for the past and 0.4 for the future,
    // both fillers stand at 0.4.
    button->SetParameterFutureFill(0.4f);
    for (Image* filler : fillers) EXPECT_FLOAT_EQ(filler->GetFillAmount(), 0.4f);

    button->SetParameterBarPastVisible(false);
    const UIElement past = button->FindElement("past");
    // The stretch stays active and loses its visibility, unlike "start" and "end" above, which are
    // inactive. A check of Activity() alone would miss the change.
    EXPECT_TRUE(past.Activity());
    EXPECT_FALSE(past.Visibility());
}

TEST(SportSelector, MarksATabThroughItsParametersAndStartsWithBmxSelected) {
    Testing::UITestContext ui;
    const auto row = New<SportSelectorContainerUIA>(ui.Screen());
    const auto bmx = Count(*row, "select_bmx");
    ui.Step();
    SportSelectorButtonUIA& tab = row->BmxSelectorButton();
    // The selected tab is 120 high and the others' height is 100, so the difference marks the
    // selection along with the sport colour.
    EXPECT_NEAR(tab.BaseElement().Rect().height, 120, 0.5f);
    EXPECT_NEAR(row->SkateSelectorButton().BaseElement().Rect().height, 100, 0.5f);
    EXPECT_TRUE(tab.FindElement("Sport Color").Activity());

    // Marking goes through the stored parameters, so these change together with the look; the step
    // is needed for the measured height.
    tab.MarkDelected();
    ui.Step();
    EXPECT_EQ(tab.Parameters().m_tabHeight, 100);
    EXPECT_FALSE(tab.Parameters().m_activeTab);
    EXPECT_NEAR(tab.BaseElement().Rect().height, 100, 0.5f);
    EXPECT_FALSE(tab.FindElement("Sport Color").Activity());
    tab.MarkSelected();
    ui.Step();
    EXPECT_NEAR(tab.BaseElement().Rect().height, 120, 0.5f);
    ui.Tap(tab.BaseElement());
    EXPECT_EQ(*bmx, 1);

    // The listener for the old key stays in place. After the rename the tap raises the new count
    // to 1 and leaves the old one at 1, so the tab has stopped sending "select_bmx".
    const auto renamed = Count(*row, "pick_bmx");
    tab.SetParameterButtonAction("pick_bmx");
    ui.Tap(tab.BaseElement());
    EXPECT_EQ(*renamed, 1);
    EXPECT_EQ(*bmx, 1);
}

TEST(SportsLeaderboard, DrawsNoPanelColourAndPassesTheTabsKeysUp) {
    Testing::UITestContext ui;
    const auto panel = New<SportsLeaderboardUIA>(ui.Screen(), SportsLeaderboardParams{});
    const auto skate = Count(*panel, "select_skate");
    ui.Step();
    // The image is there but is not drawn; this asks the graphic for its visibility, not the
    // element.
    EXPECT_FALSE(ImageOf(panel->FindElement("Container")).GetVisibility());
    panel->SetParameterSportColor("A96BC8");
    EXPECT_EQ(ImageOf(panel->FindElement("Divider")).GetColor(), Color("A96BC8"));
    // The divider carries two images, and the sport colour reaches the first while the second
    // stays black.
    EXPECT_EQ(ImageOf(panel->FindElement("Divider"), 1).GetColor(), Color("000000"));
    // The key climbs through two layouts, from the tab to the selector container and on to the
    // panel.
    ui.Tap(panel->SportSelectorContainer().SkateSelectorButton().BaseElement());
    EXPECT_EQ(*skate, 1);
}

}  // namespace
}  // namespace Scrimlands
