/*
 * Drives the league path, the events menu, the leagues popup and the sport tabs through their
 * states and layouts, and checks what each shows and how it is left. The state tests enter a state
 * through the machine or a parent state, press its layout's actions, and then look at the state,
 * its popup and the machine. The tab test has no state: it feeds league and sport managers with
 * sample results and reads the parameters the listings write into the layout.
 */
#include <gtest/gtest.h>

#include "framework/app/managers/NotificationManager.h"
#include "framework/app/ui/PopupHandle.h"
#include "framework/app/ui/UIManager.h"
#include "game/layouts/leagues/LeagueNameProgressUIA.h"
#include "game/layouts/leagues/LeaguesUIA.h"
#include "game/layouts/menu/NotificationElementUIA.h"
#include "game/layouts/ranks/SportLevelUIA.h"
#include "game/layouts/sports/SportSelectionListingUIA.h"
#include "game/menus/SportData.h"
#include "game/menus/leagues/LeagueProgressionState.h"
#include "game/menus/unused/EventsAndLeaguesStates.h"
#include "game/menus/unused/SportSelectionListing.h"
#include "game/meta/LoginFixture.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/sports/SportManager.h"
#include "game/protocol/messages/Jams.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

// A state without behaviour, used as a parent for sub-states and as the next state when another
// has to be left.
struct Idle : State {};

// Counts how often the state is left. The base exit still runs, so the state leaves as it would
// without the counter.
struct CountedLeagues : LeaguesState {
    int exits = 0;
    void OnExit() override {
        ++exits;
        LeaguesState::OnExit();
    }
};

class LeagueStatesTest : public testing::Test {
protected:
    ::Testing::TestApp app;
    // Declared after the app, so it is created later and released earlier.
    Ptr<StateMachine> machine = New<StateMachine>();
};

// The path runs as a sub-state of an idle parent, so leaving it must clear only the parent's
// sub-state and not the machine's current state. The two ways out differ in the callback: the
// layout's back action skips it, ExitLeagueProgressionState runs it once.
TEST_F(LeagueStatesTest, TheLeaguePathLeavesThroughItsParentOnBackAndRunsItsCallbackFromTheTopBar) {
    int callbacks = 0;
    auto parent = New<Idle>();
    machine->ChangeState(parent);
    auto path = New<LeagueProgressionState>([&callbacks] { ++callbacks; });
    parent->ChangeSubState(path);
    EXPECT_EQ(path->GetStateIDForAnalytics(), "LeagueProgressionState.NONE");
    EXPECT_TRUE(path->BaseElement());
    EXPECT_EQ(path->UIA().Parameters().m_header, "Freerun Leagues") << "it shows the samples";

    EXPECT_TRUE(path->UIA().CallAction("back"));
    EXPECT_TRUE(path->IsDestroyed());
    EXPECT_EQ(parent->SubState(), nullptr);
    EXPECT_EQ(machine->CurrentState(), parent.Get()) << "only the path was left";
    EXPECT_EQ(callbacks, 0) << "back does not run the callback";

    // A new path is needed because the first was destroyed by going back. The same parent takes
    // it, as its sub-state is empty again.
    auto again = New<LeagueProgressionState>([&callbacks] { ++callbacks; });
    parent->ChangeSubState(again);
    again->ExitLeagueProgressionState();
    EXPECT_TRUE(again->IsDestroyed());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(LeagueStatesTest, TheEventsMenuShowsItsSampleAndLeavesWithItsState) {
    auto events = New<EventsState>();
    machine->ChangeState(events);
    EXPECT_EQ(events->GetStateIDForAnalytics(), std::nullopt);
    EXPECT_TRUE(events->BaseElement());
    EXPECT_TRUE(events->UIA().FindElement("Ranked Match List"));
    // The action leaves the state alive; only the change to another state destroys it.
    events->close();
    EXPECT_FALSE(events->IsDestroyed()) << "close does nothing";
    machine->ChangeState(New<Idle>());
    EXPECT_TRUE(events->IsDestroyed());
}

// Both ways out must leave the state exactly once and remove its popup handle. The close of the
// popup and the exit of the state belong together, so a second exit would show in the counter.
TEST_F(LeagueStatesTest, TheLeaguesOverviewOpensInAPopupThatBackOrATapOutsideCloses) {
    const size_t before = PopupHandle::Handles().size();
    auto leagues = New<CountedLeagues>();
    machine->ChangeState(leagues);
    EXPECT_EQ(leagues->GetStateIDForAnalytics(), std::nullopt);
    // An assertion rather than an expectation, because the lines below use the layout and would
    // dereference null.
    ASSERT_TRUE(dynamic_cast<LeaguesUIA*>(leagues->Layout()));
    EXPECT_EQ(PopupHandle::Handles().size(), before + 1);
    EXPECT_TRUE(leagues->Layout()->CallAction("back"));
    EXPECT_FALSE(leagues->Popup());
    EXPECT_EQ(PopupHandle::Handles().size(), before);
    // Back leaves the machine with no current state, so a new instance can be entered for the
    // second way out.
    EXPECT_EQ(machine->CurrentState(), nullptr);
    EXPECT_EQ(leagues->exits, 1);

    auto outside = New<CountedLeagues>();
    machine->ChangeState(outside);
    // Closes the popup directly, without going through the layout's back action, and expects the
    // same end result.
    outside->Popup()->Close();
    EXPECT_EQ(outside->exits, 1);
    EXPECT_FALSE(outside->Popup());
    EXPECT_EQ(PopupHandle::Handles().size(), before);
}

TEST_F(LeagueStatesTest, SelectingAnotherSportMovesTheStripeTheWhiteTabAndTheHiddenBadge) {
    auto& notifications = App::NotificationManager();
    for (const char* sport : {"freerun", "bmx", "skate"}) {
        notifications.DefineNotification(sport, NotificationType::Reward);
        // Every sport gets a count above zero, so a hidden badge can only come from the selection
        // and not from a lack of notifications.
        notifications.SetNotificationCount(sport, 2);
    }
    // Silver everywhere, half-way from 1000 to 2000; skate has reached 2750, half-way through gold.
    const auto leagues = New<LeagueManager>();
    leagues->ApplyLoginData(Testing::MetaLogin());
    // Only skate gets a match result, which replaces its league and rank points. Silver starts at
    // 1000 and gold at 2000, so 2750 being half-way through gold puts the next start at 3500: 750
    // of 1500 gives the 0.5 expected below.
    ClaimJamMatchRewardsResponse skate;
    skate.resultingLeague = "GOLD";
    skate.resultingRp = 2750;
    leagues->ApplyMatchResult(Sport::SKATE, skate);
    const auto sports = New<SportManager>();
    PlayerProgressionResponseData progression;
    // The three levels differ so that a tab showing another sport's level would fail.
    progression.sportLevels = {{Sport::FREERUN, 4}, {Sport::BMX, 5}, {Sport::SKATE, 6}};
    sports->ApplyProgressionData(progression);
    Sport selected = Sport::BMX;
    // Captures the selection by reference, so each call sees its current value. The listings keep
    // this reader, and changing the variable is enough to move the selection at their next update.
    const auto read = [&](Sport sport) { return SportListingData::From(*leagues, *sports, selected, sport); };
    const auto column = New<SportSelectionUIA>(App::UI().MainElement());
    const std::pair<SportSelectionListingUIA*, Sport> tabs[] = {{&column->ButtonFreerun(), Sport::FREERUN},
                                                                {&column->ButtonBMX(), Sport::BMX},
                                                                {&column->ButtonSkate(), Sport::SKATE}};
    // Holds the listings beyond the life of their layout, so that the end of the test can still
    // ask them whether they are destroyed.
    std::vector<Ptr<SportSelectionListing>> listings;
    for (const auto& [tab, sport] : tabs) {
        listings.push_back(New<SportSelectionListing>(*tab, read));
        listings.back()->Init(sport);
    }

    // Checks all three tabs each time, because a change of selection must also reset the tab that
    // was selected before. The sport's colour and level are the same in both cases; the active
    // flag, height, tab colour and badge depend on the selection.
    const auto expectSelected = [&](Sport sport) {
        for (const auto& [tab, tabSport] : tabs) {
            // Adds the sport's name to any failure inside the loop, which otherwise would not tell
            // which tab was meant.
            SCOPED_TRACE(engine::EnumName(tabSport));
            const bool on = tabSport == sport;
            const auto& p = tab->Parameters();
            EXPECT_EQ(p.m_active, on);
            EXPECT_EQ(p.m_tabHeight, on ? 160 : 120);
            EXPECT_EQ(p.m_tabColor, Color(on ? "FFFFFF" : "CECECE"));
            EXPECT_EQ(p.m_sportColor, SportData::GetSportColor(tabSport));
            // The badge is the one value that goes the other way: it is active on the tabs that
            // are not selected.
            EXPECT_EQ(tab->NotificationElement().BaseElement().Activity(), !on);
            EXPECT_EQ(tab->SportLevel().Parameters().m_sportLevel, std::to_string(sports->GetLevel(tabSport)));
        }
    };
    // Init alone must have filled the tabs, as no update has run yet.
    expectSelected(Sport::BMX);
    const auto& skateLeague = column->ButtonSkate().LeagueNameProgress().Parameters();
    EXPECT_EQ(skateLeague.m_league, LeagueManager::GetName(League::GOLD));
    EXPECT_EQ(skateLeague.m_leagueGradient, "gradient_gold");
    EXPECT_FLOAT_EQ(skateLeague.m_leagueProgress, 0.5f);
    const auto& bmxLeague = column->ButtonBMX().LeagueNameProgress().Parameters();
    EXPECT_EQ(bmxLeague.m_league, LeagueManager::GetName(League::SILVER));
    EXPECT_EQ(bmxLeague.m_leagueGradient, "gradient_silver");
    EXPECT_FLOAT_EQ(bmxLeague.m_leagueProgress, 0.5f);

    selected = Sport::SKATE;
    // Every listing is updated, not just the newly selected one, so that the BMX tab gives up its
    // height and colour.
    for (const auto& listing : listings) listing->Update();
    expectSelected(Sport::SKATE);

    // The layout is destroyed without touching the listings; each must notice that its tab is
    // gone.
    column->Destroy();
    Object::ReleaseDead();
    for (const auto& listing : listings) EXPECT_TRUE(listing->IsDestroyed()) << "the tab went with its layout";
    listings.front()->Update();  // and does nothing then
}

}  // namespace
}  // namespace Scrimlands
