/*
 * Enters screens over a running main menu and checks that each shows its data, answers its presses
 * and leaves the menu clean. Most tests note the number of open popups, put a screen in as the
 * menu's sub-state through Enter, press its buttons and finish with ExpectBackAtTheMenu, which
 * compares against that first count. The two tests that need a changed account edit it in the
 * local backend and restart the game before they enter anything. The sport tabs are tested without
 * a state, on a column that the test builds and destroys itself.
 */
#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "engine/graphics/Camera.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/states/StateTree.h"
#include "framework/app/ui/PopupHandle.h"
#include "framework/app/ui/UIManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/layouts/buttons/ButtonFrames.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/leagues/LeagueNameProgressUIA.h"
#include "game/layouts/leagues/LeaguePath.h"
#include "game/layouts/leagues/LeaguesUIA.h"
#include "game/layouts/menu/NotificationElementUIA.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/ranks/SportLevelUIA.h"
#include "game/layouts/seasons/path/SeasonProgressionUIA.h"
#include "game/layouts/shop/ShopUIA.h"
#include "game/layouts/sports/SportSelectionListingUIA.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/layouts/tokens/Tokens.h"
#include "game/menus/SportData.h"
#include "game/menus/leagues/LeagueProgressionState.h"
#include "game/menus/mainmenu/NewMainMenuState.h"
#include "game/menus/ranks/RankProgressionPopup.h"
#include "game/menus/unused/DeveloperTestScreens.h"
#include "game/menus/unused/EventsAndLeaguesStates.h"
#include "game/menus/unused/MentorStates.h"
#include "game/menus/unused/MenuStates.h"
#include "game/menus/unused/RankProgressionState.h"
#include "game/menus/unused/SportSelectionListing.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/mentors/Mentor.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/sports/SportManager.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"
#include "journeys/ScreensJourney.h"

namespace Journeys {
namespace {

using Kandrel::New;
using Kandrel::Ptr;
using Scrimlands::Game;
using Scrimlands::Sport;
using Tolvex::App;

/// The menu screens, mentor screens, rank and league paths and developer screens that no menu opens, entered over the
/// running main menu as its sub-state.
class UnopenedMenusJourney : public ScreensJourney {
protected:
    /// Enters the screen over the main menu.
    template <class T>
    T& Enter(Ptr<T> screen) {
        // The screen becomes the menu's sub-state directly, with no button press, so a test
        // depends on the main menu being up at this point.
        Menu()->ChangeSubState(screen);
        m_driver.Step(3);
        // The caller gets a plain reference, and a temporary from New leaves it no Ptr of its own.
        // Tests that read a screen after it has closed keep a Ptr beside the call, as the trial
        // test does for IsEntered.
        return *screen;
    }

    /// The top bar's back button, as a player finds it.
    static Pravix::UIElement BackButton() { return Game::ResourceOverlay()->BackButton().BaseElement(); }

    /// Back at the main menu with nothing of the screen left over it.
    void ExpectBackAtTheMenu(size_t popupsBefore) {
        // Leaving is given three frames to settle before anything is compared. The popup count
        // passed in must be taken before the screen was entered, or a popup left behind would be
        // counted as normal.
        m_driver.Step(3);
        // A failed ASSERT here returns from this helper and not from the test that called it. It
        // guards the lines below, which dereference Menu().
        ASSERT_TRUE(Menu()) << Report();
        EXPECT_EQ(Menu()->SubState(), nullptr) << Report();
        EXPECT_EQ(&App::RootState().ActiveState(), Menu()) << Report();
        EXPECT_EQ(OpenPopups(), popupsBefore) << Report();
    }
};

TEST_F(UnopenedMenusJourney, TheSingleScreenMenusShowTheirLayoutsTakeTheirPressesAndLeave) {
    const size_t popups = OpenPopups();

    // The play menu's six jam buttons answer, and it shows the player's tickets in the top bar.
    auto& play = Enter(New<Scrimlands::PlayMenuState>());
    EXPECT_TRUE(m_driver.IsStateActive("PlayMenuState"));
    EXPECT_TRUE(Game::ResourceOverlay()->JamTicketsCounter().BaseElement().IsActive());
    // The counter shows text, so the ticket count is turned into a string before the two are
    // compared.
    EXPECT_EQ(Game::ResourceOverlay()->JamTicketsCounter().ZVTextCost().Parameters().m_textString,
              std::to_string(Game::PlayerData().Tickets()));
    for (const char* action : Scrimlands::PlayMenuState::ACTIONS) {
        const auto button = m_driver.FindButton(action);
        ASSERT_TRUE(button) << action << "\n" << Report();
        EXPECT_TRUE(Press(button->element)) << action;
    }
    // The sub-state is still the same object after six presses, so none of them opened another
    // screen or left this one. That is why the test has to call Exit itself.
    EXPECT_EQ(Menu()->SubState(), &play) << "the jam buttons do nothing yet";
    play.Exit();
    ExpectBackAtTheMenu(popups);

    // The settings and the events menu are screens that their state holds.
    auto& settings = Enter(New<Scrimlands::SettingsState>());
    EXPECT_TRUE(m_driver.IsStateActive("SettingsState"));
    EXPECT_TRUE(settings.BaseElement().IsActive());
    // The element is copied out before Exit, so that the check for its destruction goes through
    // this handle and not through the settings state, which has been left by then.
    const Pravix::UIElement settingsScreen = settings.BaseElement();
    settings.Exit();
    ExpectBackAtTheMenu(popups);
    EXPECT_TRUE(settingsScreen.IsDestroyed());

    auto& events = Enter(New<Scrimlands::EventsState>());
    EXPECT_TRUE(events.UIA().FindElement("Ranked Match List"));
    // Closing the events menu leaves its state in place as the sub-state. It takes the separate
    // Exit below to get back to the main menu.
    events.close();
    EXPECT_EQ(Menu()->SubState(), &events);
    events.Exit();
    ExpectBackAtTheMenu(popups);

    // The seasons, shop and leagues screens open in a popup: "back" closes it, and so does a tap outside.
    const auto backOf = [](Scrimlands::PopupScreenState& state) { return state.Layout()->CallAction("back"); };
    // The lambda takes the shared PopupScreenState type, so the same call serves the seasons and
    // the shop. CallAction must return true, which shows that the layout has a "back" action to
    // run.
    auto& seasons = Enter(New<Scrimlands::SeasonsState>());
    EXPECT_TRUE(m_driver.IsStateActive("SeasonsState"));
    // Layout() is typed for all popup screens, so the cast is what proves that this state built
    // the seasons layout and not another one.
    EXPECT_TRUE(dynamic_cast<Scrimlands::SeasonProgressionUIA*>(seasons.Layout()));
    EXPECT_EQ(OpenPopups(), popups + 1);
    EXPECT_TRUE(backOf(seasons));
    ExpectBackAtTheMenu(popups);

    auto& shop = Enter(New<Scrimlands::ShopState>());
    EXPECT_TRUE(m_driver.IsStateActive("ShopState"));
    EXPECT_TRUE(dynamic_cast<Scrimlands::ShopUIA*>(shop.Layout()));
    EXPECT_TRUE(backOf(shop));
    ExpectBackAtTheMenu(popups);

    auto& leagues = Enter(New<Scrimlands::LeaguesState>());
    ASSERT_TRUE(dynamic_cast<Scrimlands::LeaguesUIA*>(leagues.Layout()));
    EXPECT_EQ(OpenPopups(), popups + 1);
    // No Exit is called here: the tap has to close the popup, and the closed popup has to take the
    // state with it, or the check below still finds a sub-state.
    TapOutside();
    ExpectBackAtTheMenu(popups);
}

TEST_F(UnopenedMenusJourney, TheDeveloperScreensShowTheirSamplesOverABlurredWorldAndClosingTheirPopupLeavesThem) {
    const size_t popups = OpenPopups();
    // Each screen is paired with whether it blurs the world behind it. The list holds the Ptrs, so
    // a screen can still be asked for its background after its popup has closed.
    const std::vector<std::pair<Ptr<Scrimlands::DeveloperTestScreen>, bool>> screens = {
        {New<Scrimlands::TestPopup>(), false},
        {New<Scrimlands::TestPopup2>(), false},
        {New<Scrimlands::TestMaineMenuElements>(), true},
        {New<Scrimlands::TestMentorUnlock>(), true},
    };
    for (const auto& [screen, blurred] : screens) {
        SCOPED_TRACE(screen->ToString());
        Enter(screen);
        ASSERT_TRUE(screen->Popup());
        EXPECT_EQ(OpenPopups(), popups + 1);
        ASSERT_TRUE(screen->Frame());
        EXPECT_GT(screen->Frame()->ScrollContentContainer().ChildCount(), 0) << "the sample is built";
        EXPECT_EQ(screen->HasBackground(), blurred);
        // A culling mask of 0 makes the camera draw no layer. A blurred screen stands over a
        // picture of the world, so the mask must be 0 for the last two screens and not 0 for the
        // first two.
        EXPECT_EQ((App::CameraManager().Camera().cullingMask != 0), !blurred);
        // Twelve frames are enough for the blur passes to run out; the counter must have come down
        // to 0 by then.
        m_driver.Step(12);
        EXPECT_EQ(screen->BlurIterations(), 0) << "one pass a frame, then no more";

        // The frame swallows every press, so nothing behind it is reached; closing its popup leaves it.
        TapOutside();
        // Unlike the seasons, shop and leagues popups, this one stays after a tap outside, so it
        // is closed through its handle.
        EXPECT_EQ(Menu()->SubState(), screen.Get());
        screen->Popup()->Close();
        ExpectBackAtTheMenu(popups);
        EXPECT_FALSE(screen->HasBackground());
        EXPECT_TRUE((App::CameraManager().Camera().cullingMask != 0)) << "the world is drawn again";
    }
}

TEST_F(UnopenedMenusJourney, TheRankPathShowsTheSportsChallengesAndItsBackButtonLeaves) {
    const size_t popups = OpenPopups();
    const Sport sport = Game::SelectedSport();
    const int level = Game::SportManager().GetLevel(sport);
    int exits = 0;
    // The callback counts how often the state tells its opener that it has left. The count is
    // checked to be exactly 1, so a second call would fail as well as a missing one.
    auto& path = Enter(New<Scrimlands::RankProgressionState>([&exits] { ++exits; }));
    EXPECT_TRUE(m_driver.IsStateActive(fmt::format("RankProgressionState.{}", engine::EnumName(sport))));
    EXPECT_EQ(path.UIA().Parameters().m_sport, engine::EnumName(sport));
    EXPECT_EQ(path.UIA().SportLevel().Parameters().m_sportLevel, std::to_string(level));

    // One step for each of the sport's challenges in the game data, in order, with its required score.
    std::vector<const Scrimlands::ChallengeResponseData*> challenges;
    // The list keeps pointers to the definitions, so the sort below reorders the pointers and
    // leaves the game data as it was. The loop takes references for the same reason: the address
    // of a copy would dangle.
    for (const Scrimlands::ChallengeResponseData& data : Game::SportManager().GetChallengeDefinitions(sport))
        challenges.push_back(&data);
    ASSERT_FALSE(challenges.empty());
    ASSERT_EQ(path.Steps().size(), challenges.size());
    // The path shows its steps by sport level, whatever order the data has them in. A stable sort
    // keeps challenges of equal level in their data order, so the comparison by index has one
    // expected result.
    std::ranges::stable_sort(challenges, {}, &Scrimlands::ChallengeResponseData::sportLevel);
    for (size_t i = 0; i < challenges.size(); ++i) {
        const auto& step = *path.Steps()[i];
        EXPECT_EQ(step.Parameters().m_rankNumber, float(challenges[i]->sportLevel));
        EXPECT_EQ(step.SportRankEntry().Parameters().m_rewardText, std::to_string(challenges[i]->requiredScore));
        // The step at the player's own level is drawn larger. At level 1 the step for level 1 has
        // size 200 and those for levels 2 and up have 120.
        EXPECT_EQ(step.Parameters().m_rankSize, challenges[i]->sportLevel == level ? 200 : 120);
    }
    ASSERT_TRUE(path.CurrentStep());
    EXPECT_EQ(path.CurrentStep()->Parameters().m_rankNumber, float(level));

    // The top bar's back button leaves it and tells its opener.
    EXPECT_TRUE(BackButton().IsActive());
    ASSERT_TRUE(Press(BackButton()));
    // The callback has already run when the press returns; no frame is stepped between the two
    // lines.
    EXPECT_EQ(exits, 1);
    ExpectBackAtTheMenu(popups);
}

TEST_F(UnopenedMenusJourney, AClaimableTrialIsClaimedFromTheRankPathWhichClosesWithTheRewards) {
    const Sport sport = Game::SelectedSport();
    // The trial is marked as won in the backend's account, behind the back of the running game.
    // The restart that follows makes the game load the account again and see it.
    m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [sport](Scrimlands::Backend::Account& a) {
        a.careers[sport].isTrialWon = true;
    });
    ASSERT_TRUE(RestartToMainMenu(60)) << Report();
    ASSERT_TRUE(Until([] { return Menu() != nullptr; })) << Report();
    m_driver.Step(60);
    // The game must have derived a claimable challenge from the edited account. Without one the
    // current step has no claim to press and the rest of the test would mean nothing.
    const Scrimlands::Challenge* challenge = Game::SportManager().GetCurrentChallenge(sport);
    ASSERT_TRUE(challenge && challenge->claimable) << Report();
    // The level is noted before the claim, as the end of the test expects exactly one more: a
    // player at level 1 must be at level 2.
    const int level = Game::SportManager().GetLevel(sport);

    int exits = 0;
    // This Ptr is kept because the path closes during the test and is asked afterwards whether it
    // is still entered.
    const auto path = New<Scrimlands::RankProgressionState>([&exits] { ++exits; });
    Enter(path);
    ASSERT_TRUE(path->CurrentStep());
    const Scrimlands::SportRankEntryUIA& entry = path->CurrentStep()->SportRankEntry();
    EXPECT_EQ(entry.Parameters().m_size, 320);
    EXPECT_TRUE(entry.Parameters().m_claim);
    EXPECT_EQ(entry.Parameters().m_bgColor, Kandrel::Color("FFCA31"));
    EXPECT_EQ(entry.Parameters().m_textColor, Kandrel::Color("000000"));

    // The path has scrolled the current step into view; its claim reveals the rewards, and closing them closes the
    // path too.
    m_driver.Step(60);
    const Kandrel::Float2 at = entry.BaseElement().ScreenCenter();
    // The centre of the entry must lie between the left and right edges of the camera's picture. A
    // press on an entry that was still scrolled out of view would miss it.
    EXPECT_GT(at.x, 0) << Report();
    EXPECT_LT(at.x, float(App::CameraManager().Camera().PixelWidth())) << Report();
    ASSERT_TRUE(Press(entry.BaseElement()));
    // The condition also does the work: each poll makes at most one tap. The named buttons are
    // tried in turn, and the plain tap comes only if none of them is shown. Once exits is 1 the
    // tapping stops, so no stray tap lands on the main menu.
    ASSERT_TRUE(Until(
        [this, &exits] {
            // The reveal moves on with taps, and its last page has a button to close it.
            if (exits == 0 && !TapIfShown("close") && !TapIfShown("yes_button") && !TapIfShown("claim_button"))
                m_driver.TapAt({640, 360});
            return exits == 1;
        },
        60))
        << Report();
    EXPECT_FALSE(path->IsEntered());
    // The new level is read only after the game has come to rest, when the claim and what follows
    // it have been dealt with.
    ASSERT_TRUE(Quieten()) << Report();
    EXPECT_EQ(Game::SportManager().GetLevel(sport), level + 1);
    EXPECT_EQ(Menu()->SubState(), nullptr);
}

TEST_F(UnopenedMenusJourney, TheMentorGridOpensAMentorsPageAndBothBackButtonsLeaveInTurn) {
    const size_t popups = OpenPopups();
    const Sport sport = Game::SelectedSport();
    const Scrimlands::MentorsManager& mentors = Game::MentorsManager();
    int exits = 0;
    auto& grid = Enter(New<Scrimlands::MentorState>([&exits] { ++exits; }));
    EXPECT_TRUE(m_driver.IsStateActive(fmt::format("MentorState.{}", engine::EnumName(sport))));
    EXPECT_FALSE(Game::ResourceOverlay()->MessagingButton().BaseElement().IsActive());

    // A card for each style's mentor of the sport; a new player has recruited none of them.
    ASSERT_EQ(grid.Cards().size(), std::size(Scrimlands::MentorState::GRID_STYLES));
    // Cards and GRID_STYLES share their order, so index i names the same mentor in both. The size
    // check above keeps the loop from reading past the end of the styles.
    for (size_t i = 0; i < grid.Cards().size(); ++i) {
        const Scrimlands::Mentor& mentor = mentors.GetMentorData(sport, Scrimlands::MentorState::GRID_STYLES[i]);
        const auto& card = grid.Cards()[i]->Parameters();
        EXPECT_EQ(card.m_mentorName, mentor.m_name);
        // A mentor that has not been recruited has level -1, so even level 0 would fail here. The
        // lock and the unlock text below hold for this case alone.
        ASSERT_EQ(mentor.m_level, -1) << mentor.m_name;
        EXPECT_TRUE(card.m_lockVisible);
        EXPECT_EQ(card.m_infoText,
                  fmt::format("UNLOCKS AT {} RANK {}", engine::EnumName(sport), mentors.LastMentorSportLevel()));
    }

    // A card opens the mentor's page over the grid.
    const Scrimlands::Mentor& wild = mentors.GetMentorData(sport, Scrimlands::TrickStyle::WILD);
    // The card at index 1 has to be the one for WILD. If the order of GRID_STYLES changes, the
    // comparison of the page's mentor with &wild fails.
    ASSERT_TRUE(Press(grid.Cards()[1]->BaseElement()));
    m_driver.Step(3);
    auto* page = Active<Scrimlands::SingleMentorState>();
    ASSERT_TRUE(page) << Report();
    EXPECT_EQ(page->ParentState(), &grid);
    EXPECT_EQ(page->GetMentor(), &wild);
    EXPECT_EQ(page->UIA().Parameters().m_mentorName, wild.m_name);
    // The page has one path item for each entry in the mentor's rewards per level, and all of them
    // are locked while the mentor is not recruited.
    EXPECT_EQ(page->PathItems().size(), wild.m_rewardsPerLevel.size());
    for (const auto& item : page->PathItems()) EXPECT_TRUE(item->Parameters().m_locked) << "a locked mentor";

    // The top bar's back leaves the page, then the grid.
    ASSERT_TRUE(Press(BackButton()));
    m_driver.Step(3);
    // The first press takes away the page alone. The grid is still the menu's sub-state, and its
    // callback has not run, so exits stays 0 until the second press.
    EXPECT_EQ(Active<Scrimlands::SingleMentorState>(), nullptr);
    EXPECT_EQ(grid.SubState(), nullptr);
    EXPECT_EQ(Menu()->SubState(), &grid);
    EXPECT_EQ(exits, 0);
    ASSERT_TRUE(Press(BackButton()));
    EXPECT_EQ(exits, 1);
    ExpectBackAtTheMenu(popups);

    // The layout's own back asks the menu to leave its screen.
    auto& again = Enter(New<Scrimlands::MentorState>());
    EXPECT_TRUE(again.UIA().CallAction("back"));
    ExpectBackAtTheMenu(popups);
}

TEST_F(UnopenedMenusJourney, ARecruitedMentorsPageUpgradesItThroughTheRewardsAndBothScreensFollow) {
    const Sport sport = Game::SelectedSport();
    // The id is copied into a string because a restart lies between this lookup and the next use
    // of the mentor. The mentor itself is looked up again afterwards.
    const std::string id = Game::MentorsManager().GetMentorData(sport, Scrimlands::TrickStyle::WILD).m_mentorId;
    m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [&id](Scrimlands::Backend::Account& a) {
        // Level 1 makes the mentor a recruited one. The check after the restart that m_level is 1
        // proves that the game has loaded this edit.
        a.inventory.mentors[id] = 1;
        a.inventory.streetCred = 100000;
    });
    ASSERT_TRUE(RestartToMainMenu(60)) << Report();
    ASSERT_TRUE(Until([] { return Menu() != nullptr; })) << Report();
    ASSERT_TRUE(Quieten()) << Report();
    const Scrimlands::Mentor& wild = Game::MentorsManager().GetMentorData(sport, Scrimlands::TrickStyle::WILD);
    ASSERT_EQ(wild.m_level, 1) << Report();

    const auto grid = New<Scrimlands::MentorState>();
    Enter(grid);
    // The card names the level that comes next, which is the current one plus one: level 1 gives
    // "Upgrade to level 2", and after the claim level 2 gives "Upgrade to level 3".
    EXPECT_EQ(grid->Cards()[1]->Parameters().m_infoText, "Upgrade to level 2");
    EXPECT_FALSE(grid->Cards()[1]->Parameters().m_lockVisible);
    ASSERT_TRUE(Press(grid->Cards()[1]->BaseElement()));
    m_driver.Step(3);
    auto* page = Active<Scrimlands::SingleMentorState>();
    ASSERT_TRUE(page) << Report();
    // The number of links is noted before the upgrade. The page is refreshed when the rewards
    // close, and a refresh that added the links again would make this number grow.
    const size_t socials = page->SocialButtons().size();
    ASSERT_GT(page->PathItems().size(), 1u);
    // Items start at level 1, so index 1 is the step to level 2, the one that a level 1 mentor can
    // claim. The size check above makes the index valid.
    Scrimlands::MentorPathItemUIA& next = *page->PathItems()[1];
    ASSERT_TRUE(next.Parameters().m_claim) << "the next step can be claimed";

    // The claim upgrades the mentor; once the rewards close, the page and the grid show the new level.
    ASSERT_TRUE(next.CallAction("claim"));
    ASSERT_TRUE(Until(
        [this, sport] {
            if (!TapIfShown("close") && !TapIfShown("yes_button")) m_driver.TapAt({640, 360});
            // Level 2 alone is not enough to stop, as the rewards may still cover the page. The
            // page must exist and also be the active state, so that the back button pressed later
            // belongs to it.
            return Game::MentorsManager().GetMentorData(sport, Scrimlands::TrickStyle::WILD).m_level == 2 &&
                   Active<Scrimlands::SingleMentorState>() &&
                   &App::RootState().ActiveState() == Active<Scrimlands::SingleMentorState>();
        },
        60))
        << Report();
    m_driver.Step(5);
    // The page is fetched again after the rewards, so the check does not lean on a pointer taken
    // before them.
    page = Active<Scrimlands::SingleMentorState>();
    EXPECT_EQ(page->SocialButtons().size(), socials) << "each link once";
    EXPECT_EQ(grid->Cards()[1]->Parameters().m_infoText, "Upgrade to level 3");
    // The first press leaves the mentor's page and the second leaves the grid.
    ASSERT_TRUE(Press(Game::ResourceOverlay()->BackButton().BaseElement())) << Report();
    ASSERT_TRUE(Press(Game::ResourceOverlay()->BackButton().BaseElement()));
    m_driver.Step(3);
    EXPECT_EQ(Menu()->SubState(), nullptr) << Report();
}

TEST_F(UnopenedMenusJourney, TheLeaguePathLeavesByTheTopBarOrItsOwnBack) {
    const size_t popups = OpenPopups();
    int exits = 0;
    auto& path = Enter(New<Scrimlands::LeagueProgressionState>([&exits] { ++exits; }));
    EXPECT_TRUE(
        m_driver.IsStateActive(fmt::format("LeagueProgressionState.{}", engine::EnumName(Game::SelectedSport()))));
    EXPECT_TRUE(path.BaseElement().IsActive());
    EXPECT_FALSE(path.UIA().Parameters().m_header.empty());
    EXPECT_FALSE(Game::ResourceOverlay()->MessagingButton().BaseElement().IsActive());
    ASSERT_TRUE(Press(BackButton()));
    EXPECT_EQ(exits, 1);
    ExpectBackAtTheMenu(popups);

    auto& again = Enter(New<Scrimlands::LeagueProgressionState>([&exits] { ++exits; }));
    EXPECT_TRUE(again.UIA().CallAction("back"));
    // Both paths share one counter, and the first visit left it at 1. It must still be 1 here,
    // since this way out leaves the opener untold.
    EXPECT_EQ(exits, 1) << "its own back runs no callback";
    ExpectBackAtTheMenu(popups);
}

TEST_F(UnopenedMenusJourney, TheSportTabsShowEachSportsStandingAndFollowTheSelection) {
    // The column stands in front of every layer, as no screen holds it.
    const auto column = New<Scrimlands::SportSelectionUIA>(App::UI().ErrorElement());
    // The pointers lead to tabs that belong to the column, so they are good only while the column
    // lives. It is destroyed at the very end, after the last use of a tab.
    const std::pair<Scrimlands::SportSelectionListingUIA*, Sport> tabs[] = {{&column->ButtonFreerun(), Sport::FREERUN},
                                                                            {&column->ButtonBMX(), Sport::BMX},
                                                                            {&column->ButtonSkate(), Sport::SKATE}};
    std::vector<Ptr<Scrimlands::SportSelectionListing>> listings;
    for (const auto& [tab, sport] : tabs) {
        // A listing drives a tab that already exists: it is built on the tab and then told its
        // sport by Init, after which the tab must show that sport's standing.
        listings.push_back(New<Scrimlands::SportSelectionListing>(*tab));
        listings.back()->Init(sport);
    }
    // The check runs over all three tabs, so it also proves that no second tab is active. With BMX
    // selected, its tab is 160 high and the freerun and skate tabs are 120.
    const auto expectSelected = [&](Sport selected) {
        for (const auto& [tab, sport] : tabs) {
            SCOPED_TRACE(engine::EnumName(sport));
            const auto& shown = tab->Parameters();
            const Scrimlands::League league = Game::LeagueManager().GetLeague(sport);
            EXPECT_EQ(tab->LeagueNameProgress().Parameters().m_league, Scrimlands::LeagueManager::GetName(league));
            EXPECT_FLOAT_EQ(tab->LeagueNameProgress().Parameters().m_leagueProgress,
                            Game::LeagueManager().GetLeagueProgress(sport));
            EXPECT_EQ(tab->SportLevel().Parameters().m_sportLevel,
                      std::to_string(Game::SportManager().GetLevel(sport)));
            EXPECT_EQ(shown.m_sportColor, Scrimlands::SportData::GetSportColor(sport));
            EXPECT_EQ(shown.m_active, sport == selected);
            EXPECT_EQ(shown.m_tabHeight, sport == selected ? 160 : 120);
        }
    };
    expectSelected(Game::SelectedSport());

    // A press on a tab reaches its action; choosing that sport and updating moves the white tab.
    std::vector<std::string> pressed;
    // The lambda copies the action pointer, which points to a string literal and so outlives the
    // loop. The list of presses is captured by reference and must outlive the column's actions.
    for (const char* action : {"action_freerun", "action_bmx", "action_skate"})
        column->SetAction(action, [&pressed, action] { pressed.emplace_back(action); });
    m_driver.Step(3);
    // The choice differs from the current sport in each case: BMX gives SKATE, while FREERUN and
    // SKATE both give BMX. Selecting the same sport again would not show the tab moving.
    const Sport other = Game::SelectedSport() == Sport::BMX ? Sport::SKATE : Sport::BMX;
    Scrimlands::SportSelectionListingUIA& otherTab = other == Sport::BMX ? column->ButtonBMX() : column->ButtonSkate();
    ASSERT_TRUE(Press(otherTab.BaseElement()));
    // Comparing the whole list catches a press that runs twice or reaches a neighbour's action as
    // well.
    EXPECT_EQ(pressed, std::vector<std::string>{other == Sport::BMX ? "action_bmx" : "action_skate"});
    const Sport before = Game::SelectedSport();
    Game::Instance().ChangeSport(other);
    ASSERT_EQ(Game::SelectedSport(), other);
    // The actions set above only record the press, so the test changes the sport itself and then
    // has each listing bring its tab up to date.
    for (const auto& listing : listings) listing->Update();
    expectSelected(other);
    // The player's earlier sport is put back before the column goes.
    Game::Instance().ChangeSport(before);

    column->Destroy();
    m_driver.Step(2);
    // The list still holds the Ptrs, so the listings can be asked about their state after the
    // column has taken its tabs away.
    for (const auto& listing : listings) EXPECT_TRUE(listing->IsDestroyed()) << "the tabs went with their column";
}

}  // namespace
}  // namespace Journeys
