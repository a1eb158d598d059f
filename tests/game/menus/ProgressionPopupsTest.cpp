#include "game/menus/jams/JamListPopup.h"
#include "game/menus/leagues/LeagueProgressionPopup.h"
#include "game/menus/mentors/MentorPopups.h"
#include "game/menus/ranks/RankTrialCooldownPopup.h"
#include "game/menus/ranks/RewardLooks.h"
#include "support/framework/TestApp.h"
#include "support/ui/UITestContext.h"
#include "ui/builder/LayoutAssembly.h"
#include "ui/elements/layout/Rulers.h"

namespace Scrimlands {
namespace {

TEST(LeagueBar, FillsBetweenLeagueStartsAndIsFullPastATopLeagueOfNoWidth) {
    struct Case {
        int rankPoints, from, to;
        float fill;
    };
    const Case cases[] = {
        {1500, 1000, 2000, 0.5f},
        {1000, 1000, 2000, 0},
        {2500, 1000, 2000, 1.5f},
        // The top league is its own next league: no span to divide by.
        {6000, 6000, 6000, 1},
        {5999, 6000, 6000, 0},
        {9000, 6000, 6000, 1},
        // Rank points and starts too far apart for an int.
        {INT_MAX, -1, 1, 1073741824.0f},
        {0, INT_MIN, INT_MAX, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LeagueSpanFill(c.rankPoints, c.from, c.to), c.fill) << c.rankPoints << " " << c.from;

    // A bar button's past fill: empty half-way from the league before, full at the league's own start.
    const auto pastFill = [](int rp) { return std::clamp((LeagueSpanFill(rp, 1000, 2000) - 0.5f) * 2, 0.0f, 1.0f); };
    EXPECT_FLOAT_EQ(pastFill(1500), 0);
    EXPECT_FLOAT_EQ(pastFill(2000), 1);
}

/// A screen half as wide as its container, placed by its horizontal ruler.
class SlidingScreen : public LayoutAssembly {
public:
    explicit SlidingScreen(UIElement parent) { Initialized(Base(parent, ContainerSize(0.5f), ContainerSize())); }

    const Align& Ruler() const { return BaseElement().RulerH<Align>(); }
};

TEST(RewardLooks, TheRisenScreenSlidesOutLeftAsThePathComesBackToTheMiddle) {
    Testing::UITestContext ui;
    const auto path = New<SlidingScreen>(ui.Screen());
    const auto risen = New<SlidingScreen>(ui.Screen());
    int done = 0;
    RewardLooks::SlideBackToPath(ui.Screen(), 0.3f, path, risen, [&done] { ++done; });
    ui.Wait(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(path->Ruler().Pivot(), 0.5f);
    EXPECT_FLOAT_EQ(path->Ruler().Alignment(), 0.5f);
    EXPECT_FLOAT_EQ(risen->Ruler().Pivot(), 1);
    EXPECT_FLOAT_EQ(risen->Ruler().Alignment(), 0);

    // A screen that closes half-way leaves the slide to finish with the other.
    const auto other = New<SlidingScreen>(ui.Screen());
    RewardLooks::SlideBackToPath(ui.Screen(), 0.3f, path, other, [&done] { ++done; });
    ui.Wait(0.1f);
    other->Destroy();
    ui.Wait(0.4f);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(path->Ruler().Pivot(), 0.5f);
}

TEST(JamTickets, GemsCoverOnlyAShortfall) {
    EXPECT_EQ(TicketShortfallGems(5, 2, 10), 30);
    EXPECT_EQ(TicketShortfallGems(5, 5, 10), 0);
    EXPECT_EQ(TicketShortfallGems(5, 9, 10), 0);
    // Prices, tickets and rates so large that the shortfall or its gems leave an int.
    EXPECT_EQ(TicketShortfallGems(1000000000, 0, 100000), INT_MAX);
    EXPECT_EQ(TicketShortfallGems(INT_MAX, -1, 1), INT_MAX);
    EXPECT_EQ(TicketShortfallGems(2, INT_MIN, 1), INT_MAX);
}

TEST(RankCooldown, SkipsAreSoldPerSport) {
    EXPECT_EQ(RankTrialCooldownPopup::ShopLocation(Sport::BMX), "refreshChallengesBmx");
    EXPECT_EQ(RankTrialCooldownPopup::ShopLocation(Sport::SKATE), "refreshChallengesSkate");
    EXPECT_EQ(RankTrialCooldownPopup::ShopLocation(Sport::FREERUN), "refreshChallengesFreerun");
    EXPECT_EQ(RankTrialCooldownPopup::ShopLocation(Sport::NONE), "");
}

TEST(MentorLinks, OnlyWebAddressesReachTheBrowser) {
    ::Testing::TestApp app;
    EXPECT_EQ(StyleSportId(TrickStyle::WILD, Sport::BMX), "WILD_BMX");
    for (const char* link : {"javascript:alert(1)", "intent://instagram.com#Intent;end", "file:///etc/passwd",
                             "instagram.com/rider", ""}) {
        EXPECT_FALSE(OpenMentorLink(link)) << link;
    }
}

}  // namespace
}  // namespace Scrimlands
