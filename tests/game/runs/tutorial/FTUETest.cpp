/*
 * Drives the tutorial's manager through a fake game and checks which button presses it lets
 * through. A screen first announces a button with ShowFinger or a popup with AllowPopup, which
 * sets the filter that Press then consults. Press runs the action or holds it back, and reports
 * completed steps and hints through the callbacks of FakeGame. A relaunch of the game is played by
 * building a new manager on the same FakeGame and calling ApplyLoginData, so just the stored ids
 * carry over. Other tests compare the script itself, level by level and between the sports.
 */
#include <gtest/gtest.h>

#include "framework/services/http/CoreMessages.h"
#include "game/protocol/messages/Login.h"
#include "game/runs/tutorial/FTUEManager.h"

namespace Scrimlands {
namespace {

/// What the tutorial sees of a game: one sport at a level, a screen, and what it was asked to show.
struct FakeGame {
    Sport sport = Sport::BMX;
    std::map<Sport, int> levels{{Sport::BMX, 1}, {Sport::SKATE, 1}, {Sport::FREERUN, 1}};
    // A sport without an entry reads as 0, because the callback's operator[] inserts a zero.
    std::map<Sport, int> rankPoints;
    bool notificationAnswered = false;
    std::string stateId;
    // Grows by one id per completion, repeats included, so a test can see that the same step was
    // completed twice.
    std::vector<std::string> completedSteps;
    std::vector<std::string> hints;
    int popupsOpened = 0;
    /// The done steps as the game keeps them between its runs.
    std::vector<std::string> storedDone;

    // The callbacks capture this, so the FakeGame must outlive the manager and must not move. They
    // read the fields when called, so a test changes the level or the screen by assigning a field,
    // with no call to the manager.
    FTUEManager::Context Context() {
        return {
            .selectedSport = [this] { return sport; },
            .sportLevel = [this](Sport s) { return levels[s]; },
            .rankPoints = [this](Sport s) { return rankPoints[s]; },
            .notificationPermissionAnswered = [this] { return notificationAnswered; },
            .activeStateId = [this] { return stateId; },
            .stepCompleted = [this](const FTUEStep& step, Sport) { completedSteps.push_back(step.m_id); },
            .showFloatingInfo = [this](const std::string& id) { hints.push_back(id); },
            .openPopup = [this](const Ptr<Tolvex::State>&) { ++popupsOpened; },
            .loadDoneSteps = [this] { return storedDone; },
            .storeDoneSteps = [this](const std::vector<std::string>& ids) { storedDone = ids; },
        };
    }
};

// Gives each test a fresh game, a BMX rider at level 1, and a manager wired to it.
class FTUETest : public ::testing::Test {
protected:
    FTUETest() : manager(New<FTUEManager>(game.Context())) {
        // Popup steps get a null state from this factory, so no real popup is built when one
        // opens.
        manager->m_popupFactory = [](const FTUEStep&) { return Ptr<Tolvex::State>(); };
    }

    /// Presses a button and tells whether its action ran.
    bool Press(const std::string& buttonId, bool isPopup = false) {
        // Stays false when the gate holds the press back, and also when a popup step takes the
        // place of the action. The action has to run before Press returns, or it would count as
        // held back.
        bool ran = false;
        manager->Press(
            buttonId, [&] { ran = true; }, isPopup);
        return ran;
    }

    // Sets the level of the selected sport, but the screen's id is fixed to BMX, so this fits
    // while game.sport keeps its default.
    void InLobby(int level) {
        game.levels[game.sport] = level;
        game.stateId = "HomeTrackLobbyState.BMX";
    }

    // Must be declared before the manager: members are initialised in this order, and the
    // manager's constructor argument calls game.Context(). The reverse order of destruction also
    // lets the manager go first, while its callbacks still point at a live game.
    FakeGame game;
    Ptr<FTUEManager> manager;
};

TEST_F(FTUETest, EverySportHasTheWholeScriptInOrder) {
    for (Sport sport : SPORTS) {
        const std::vector<FTUEStep>& steps = manager->Steps(sport);
        ASSERT_EQ(steps.size(), size_t(FTUEManager::STEPS_PER_SPORT));
        std::set<std::string> ids;
        std::map<int, int> perLevel;
        for (size_t i = 0; i < steps.size(); ++i) {
            // A step's index is its position in the sport's list, so inserting a step renumbers
            // those after it.
            EXPECT_EQ(steps[i].m_index, int(i));
            EXPECT_FALSE(steps[i].m_buttonLocked);
            // Ids must be unique within a sport, because opened popups and done steps are
            // remembered by id.
            EXPECT_TRUE(ids.insert(steps[i].m_id).second) << steps[i].m_id;
            ++perLevel[steps[i].m_expectedSportRank];
        }
        // The counts add up to 175, so the last step of a sport has index 174.
        const std::map<int, int> expected{{1, 8},  {2, 9},  {3, 12}, {4, 16},  {5, 17},  {6, 16},
                                          {7, 17}, {8, 18}, {9, 17}, {10, 17}, {11, 20}, {12, 8}};
        EXPECT_EQ(perLevel, expected);
    }
}

TEST_F(FTUETest, StepsCarryTheScriptsIdsStatesAndPages) {
    // Returns a pointer into the manager's own list, null when no step has the id. It holds only
    // as long as that list is left alone.
    const auto find = [&](Sport sport, const std::string& id) -> const FTUEStep* {
        for (const FTUEStep& step : manager->Steps(sport)) {
            if (step.m_id == id) return &step;
        }
        return nullptr;
    };
    const FTUEStep* welcome = find(Sport::BMX, "BMX_1_5_popup_welcome_1_3");
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->m_stateId, "HomeTrackLobbyState.BMX");
    // A popup step keeps the popup's id in the field where a button step keeps its button. The
    // tests below reach this same step through FTUE::TUTORIAL_POPUP_RANK_TRIALS_LOBBY.
    EXPECT_EQ(welcome->m_expectedButtonId, "TUTORIAL_POPUP_HOME_TRACK_LOBBY");
    EXPECT_EQ(welcome->m_contentLocaIds, std::vector<std::string>{"tutorial_3_1"});
    EXPECT_EQ(welcome->m_mentorId, "mentorBmx_Core");
    // Skate's welcome has two pages where the BMX one has a single page.
    EXPECT_EQ(find(Sport::SKATE, "SKATE_1_5_popup_welcome_1_3")->m_contentLocaIds.size(), 2u);

    // The spelling of the ids is uneven, with a doubled underscore in some and none before
    // "popup". They are compared as exact text and stored between runs, so a tidied id would no
    // longer match one already stored.
    EXPECT_TRUE(find(Sport::BMX, "BMX__3_1popup_trick"));
    EXPECT_TRUE(find(Sport::SKATE, "SKATE__12_8popup_jam_finished"));
    EXPECT_TRUE(find(Sport::BMX, "BMX_12_8_popup_jam_finished"));
    EXPECT_EQ(find(Sport::FREERUN, "FREERUN_12_7_popup_jam_lobby")->m_mentorId, "mentorFreerun_Fresh");
    EXPECT_EQ(find(Sport::FREERUN, "FREERUN__3_1popup_trick")->m_contentLocaIds.front(),
              "tutorial_add_trick_parkour_1");
    const FTUEStep* go = find(Sport::SKATE, "SKATE_2_7_start_rt");
    ASSERT_TRUE(go);
    EXPECT_EQ(go->m_expectedButtonId, FTUE::LOBBY_GO_BUTTON);
    EXPECT_EQ(go->m_type, FTUEStepType::Button);
    EXPECT_EQ(find(Sport::BMX, "BMX_11_1_claim_mentor")->m_stateId, "MentorsPopup.BMX");
    EXPECT_TRUE(find(Sport::BMX, "BMX_11_11_add_trick"));
}

TEST_F(FTUETest, SwitchesItselfOffOncePastTheTutorial) {
    struct Case {
        const char* name;
        int skateLevel;
        int freerunRankPoints;
        bool notificationAnswered;
        bool off;
    };
    // Each sign is given alone. Level 12, the script's last, still keeps the tutorial on, and 13
    // turns it off. The level belongs to skate and the rank points to freerun while BMX is
    // selected, so progress in a sport not being played counts too.
    for (const Case& c : {Case{"fresh player", 1, 0, false, false}, Case{"level 12", 12, 0, false, false},
                          Case{"level 13", 13, 0, false, true}, Case{"rank points", 1, 5, false, true},
                          Case{"notifications answered", 1, 0, true, true}}) {
        // Each case needs its own game and manager, because a tutorial once switched off stays
        // off.
        FakeGame fake;
        fake.levels[Sport::SKATE] = c.skateLevel;
        fake.rankPoints[Sport::FREERUN] = c.freerunRankPoints;
        fake.notificationAnswered = c.notificationAnswered;
        const Ptr<FTUEManager> tutorial = New<FTUEManager>(fake.Context());
        tutorial->MarkFTUEDisabled();
        // One sport's progress switches the tutorial off in the other sports as well.
        for (Sport sport : SPORTS) EXPECT_EQ(tutorial->IsDisabled(sport), c.off) << c.name;
    }
    manager->SetDisabled(true);
    // This game is still at level 1 with nothing answered, so the check finds no reason to switch
    // off. It must leave the switch as it is rather than set it back on.
    manager->MarkFTUEDisabled();
    EXPECT_TRUE(manager->IsDisabled(Sport::SKATE)) << "a switch set off stays off";
}

TEST_F(FTUETest, DisabledTutorialLetsEveryPressThrough) {
    InLobby(1);
    manager->SetDisabled(true);
    EXPECT_FALSE(manager->ShowFinger(FTUE::LOBBY_GO_BUTTON, game.stateId, false));
    EXPECT_FALSE(manager->HasFTUESteps());
    EXPECT_TRUE(Press(FTUE::LOBBY_GO_BUTTON));
    EXPECT_TRUE(Press(FTUE::LOBBY_DONE_BUTTON));
    // GO is a step of this level, but while the tutorial is off the press runs its action without
    // completing it.
    EXPECT_TRUE(game.completedSteps.empty());
}

TEST_F(FTUETest, FingerOnGoLetsOnlyGoThrough) {
    InLobby(1);
    EXPECT_TRUE(manager->HasFTUESteps());
    ASSERT_TRUE(manager->ShowFinger(FTUE::LOBBY_GO_BUTTON, game.stateId, false));
    // No step of this level asks for this button on this screen, so the call fails. It also leaves
    // the filter on GO as it was, which is why the next press is held back.
    EXPECT_FALSE(manager->ShowFinger(FTUE::LOBBY_DONE_BUTTON, game.stateId, false));
    EXPECT_FALSE(Press(FTUE::LOBBY_DONE_BUTTON));
    // One press held back gives one hint, and a press let through gives none.
    EXPECT_EQ(game.hints, std::vector<std::string>{"follow_the_finger_please"});
    EXPECT_TRUE(Press(FTUE::LOBBY_GO_BUTTON));
    EXPECT_EQ(game.completedSteps, std::vector<std::string>{"BMX_1_6_start_rt"});
}

TEST_F(FTUETest, ScreenWithoutStepsAtThisLevelProceeds) {
    game.levels[Sport::BMX] = 1;
    game.stateId = "JamLobbyState.BMX";
    // No finger was shown first: without a step for this screen at this level there is nothing to
    // hold the press against.
    EXPECT_TRUE(Press(FTUE::LOBBY_GO_BUTTON));
    EXPECT_FALSE(manager->HasFTUESteps());
}

TEST_F(FTUETest, ButtonNamedTwiceAlwaysChoosesTheFirstStep) {
    InLobby(2);
    ASSERT_TRUE(manager->ShowFinger(FTUE::LOBBY_DONE_BUTTON, game.stateId, false));
    EXPECT_TRUE(Press(FTUE::LOBBY_DONE_BUTTON));
    EXPECT_TRUE(Press(FTUE::LOBBY_DONE_BUTTON));
    // Level 2 has three steps for changing a piece. The search takes the first one in script order
    // that names the button, and having completed it does not move the search on, so the second
    // press reports the same id again.
    EXPECT_EQ(game.completedSteps, (std::vector<std::string>{"BMX_2_6_change_tp", "BMX_2_6_change_tp"}));
}

TEST_F(FTUETest, TutorialPopupOpensOncePerRun) {
    InLobby(1);
    // Puts the popup in the filter. Without this call before it, the press below would find
    // nothing to open.
    manager->AllowPopup(FTUE::TUTORIAL_POPUP_RANK_TRIALS_LOBBY, game.stateId, false);
    EXPECT_FALSE(Press(FTUE::TUTORIAL_POPUP_RANK_TRIALS_LOBBY, true)) << "a popup step does not run the action";
    // The press returned false and yet completed a step: for a popup, opening it is the
    // completion.
    EXPECT_EQ(game.completedSteps, std::vector<std::string>{"BMX_1_5_popup_welcome_1_3"});
    EXPECT_EQ(manager->m_alreadyOpenedPopups, std::vector<std::string>{"BMX_1_5_popup_welcome_1_3"});

    // The id is among the opened popups by now, so this call no longer lets the popup in and the
    // next press completes nothing.
    manager->AllowPopup(FTUE::TUTORIAL_POPUP_RANK_TRIALS_LOBBY, game.stateId, false);
    EXPECT_TRUE(Press(FTUE::TUTORIAL_POPUP_RANK_TRIALS_LOBBY, true)) << "only popup steps match: the empty action runs";
    EXPECT_EQ(game.completedSteps.size(), 1u);

    manager->ShowFinger(FTUE::LOBBY_GO_BUTTON, game.stateId, false);
    EXPECT_FALSE(Press(FTUE::TUTORIAL_POPUP_RANK_TRIALS_LOBBY, true)) << "a pending button step holds it back";
    // A popup held back by a pending button stays silent. The hint to follow the finger is for
    // presses on buttons.
    EXPECT_TRUE(game.hints.empty());
}

TEST_F(FTUETest, APopupReadOrAnUpgradeOrShuffleDoneIsNotShownAgainInThisRunOrTheNext) {
    InLobby(1);
    manager->AllowPopup(FTUE::TUTORIAL_POPUP_RANK_TRIALS_LOBBY, game.stateId, false);
    Press(FTUE::TUTORIAL_POPUP_RANK_TRIALS_LOBBY, true);
    EXPECT_TRUE(game.storedDone.empty()) << "a popup that the game closes over before its last page comes again";
    // Stands for the last page being read. Opening alone keeps the popup from showing twice in
    // this run, but it is FinishPopup that gets its id stored for the next one.
    manager->FinishPopup();
    ASSERT_TRUE(manager->ShowFinger(FTUE::LOBBY_GO_BUTTON, game.stateId, false));
    EXPECT_TRUE(Press(FTUE::LOBBY_GO_BUTTON));
    // GO's step was completed too, but it is not stored, so the finger can point at GO again in a
    // later run.
    EXPECT_EQ(game.storedDone, std::vector<std::string>{"BMX_1_5_popup_welcome_1_3"});
    // Back in the lobby after a lost run, the finger shows GO again, and GO, done, holds nothing back.
    manager->AllowPopup(FTUE::TUTORIAL_POPUP_RANK_TRIALS_LOBBY, game.stateId, false);
    EXPECT_TRUE(manager->ShowFinger(FTUE::LOBBY_GO_BUTTON, game.stateId, false));
    // With GO pressed before in this run, its finger only points. The same press on this screen is
    // refused in FingerOnGoLetsOnlyGoThrough, where GO is still to be done.
    EXPECT_TRUE(Press(FTUE::LOBBY_DONE_BUTTON));

    InLobby(5);
    ASSERT_TRUE(manager->ShowFinger(FTUE::LOBBY_RANDOMIZE_TRACK_PIECES_BUTTON, game.stateId, false));
    EXPECT_TRUE(Press(FTUE::LOBBY_RANDOMIZE_TRACK_PIECES_BUTTON));
    // A shuffle counts as done with its one press, unlike the upgrade below, which takes presses
    // on two screens.
    EXPECT_FALSE(manager->ShowFinger(FTUE::LOBBY_RANDOMIZE_TRACK_PIECES_BUTTON, game.stateId, false));
    ASSERT_TRUE(manager->ShowFinger(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON, game.stateId, false));
    EXPECT_TRUE(Press(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON));
    game.stateId = "TrickUpgradePopup.BMX";
    ASSERT_TRUE(manager->ShowFinger(FTUE::UPGRADE_TRICK_BUTTON, game.stateId, false));
    // This press, on the popup's own button, is the one that finishes the upgrade.
    EXPECT_TRUE(Press(FTUE::UPGRADE_TRICK_BUTTON));
    InLobby(5);
    EXPECT_FALSE(manager->ShowFinger(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON, game.stateId, false));
    // Level 5 has four upgrade steps, and the two that were pressed are listed. The welcome of
    // level 1 has been dropped, because the list is cut to the current level when it is stored.
    EXPECT_EQ(game.storedDone,
              (std::vector<std::string>{"BMX_5_10_randomize_tp", "BMX_5_11_upgrade_trick", "BMX_5_13_upgrade_trick"}))
        << "the popups and steps of the levels passed are not kept";

    // The next run of the game opens no popup seen before and points at neither again.
    manager = New<FTUEManager>(game.Context());
    // Reads the stored ids back. The new manager knows nothing of the earlier presses, so what it
    // refuses below comes from the store.
    manager->ApplyLoginData(TXLoginResponse{});
    EXPECT_FALSE(manager->ShowFinger(FTUE::LOBBY_RANDOMIZE_TRACK_PIECES_BUTTON, game.stateId, false));
    EXPECT_FALSE(manager->ShowFinger(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON, game.stateId, false));
    EXPECT_TRUE(manager->ShowFinger(FTUE::LOBBY_GO_BUTTON, game.stateId, false));
    // Put back by hand, because the move to level 5 dropped it. The manager is then built again so
    // that it loads the longer list.
    game.storedDone.push_back("BMX_1_5_popup_welcome_1_3");
    manager = New<FTUEManager>(game.Context());
    manager->ApplyLoginData(TXLoginResponse{});
    InLobby(1);
    manager->AllowPopup(FTUE::TUTORIAL_POPUP_RANK_TRIALS_LOBBY, game.stateId, false);
    Press(FTUE::TUTORIAL_POPUP_RANK_TRIALS_LOBBY, true);
    // A popup known from the store is skipped before it opens, so it does not enter the list of
    // popups opened in this run.
    EXPECT_TRUE(manager->m_alreadyOpenedPopups.empty()) << "the welcome was seen in the run before";
}

TEST_F(FTUETest, AnUpgradeDoneAtALevelIsExpectedNoMore) {
    InLobby(4);
    // Expects needs no finger shown first. It goes by the level, the active screen and what has
    // been done, and leaves the filter out of it.
    EXPECT_TRUE(manager->Expects(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON));
    EXPECT_FALSE(manager->Expects(FTUE::UPGRADE_TRICK_BUTTON)) << "a step of another screen";
    ASSERT_TRUE(manager->ShowFinger(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON, game.stateId, false));
    EXPECT_TRUE(Press(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON));
    EXPECT_TRUE(manager->Expects(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON)) << "the upgrade is not paid for yet";
    game.stateId = "TrickUpgradePopup.BMX";
    // The same question was answered with false in the lobby: the step belongs to the popup's
    // screen, which is active now.
    EXPECT_TRUE(manager->Expects(FTUE::UPGRADE_TRICK_BUTTON));
    ASSERT_TRUE(manager->ShowFinger(FTUE::UPGRADE_TRICK_BUTTON, game.stateId, false));
    EXPECT_TRUE(Press(FTUE::UPGRADE_TRICK_BUTTON));
    InLobby(4);
    // The payment made on the popup also settles the lobby's step that led to it.
    EXPECT_FALSE(manager->Expects(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON));
    game.stateId = "TrickUpgradePopup.BMX";
    manager->SetDisabled(true);
    EXPECT_FALSE(manager->Expects(FTUE::UPGRADE_TRICK_BUTTON));
}

// The player follows the upgrade lesson as far as the upgrade's own popup and closes the game there: the skill points
// are unspent, so the next run of the game points at the upgrade again rather than leaving it for GO.
TEST_F(FTUETest, AnUpgradeFollowedToItsPopupButNotPaidForIsAskedForAgainAfterARelaunch) {
    InLobby(4);
    ASSERT_TRUE(manager->ShowFinger(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON, game.stateId, false));
    EXPECT_TRUE(Press(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON));
    ASSERT_TRUE(manager->ShowFinger(FTUE::LOBBY_TRICK_UPGRADE_BUTTON, game.stateId, false));
    EXPECT_TRUE(Press(FTUE::LOBBY_TRICK_UPGRADE_BUTTON));
    // Neither press so far has paid for the upgrade, so nothing in the store marks the lesson as
    // done.
    manager = New<FTUEManager>(game.Context());
    manager->ApplyLoginData(TXLoginResponse{});
    InLobby(4);
    EXPECT_TRUE(manager->Expects(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON));
    EXPECT_TRUE(manager->ShowFinger(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON, game.stateId, false));
    // Both lobby steps come back, the trick and the upgrade button, not just the last one reached.
    EXPECT_TRUE(manager->ShowFinger(FTUE::LOBBY_TRICK_UPGRADE_BUTTON, game.stateId, false));
}

// The player fills a spot and upgrades a trick from the upgrade button of another card, never pressing the trick that
// the lobby's finger would have shown first: the upgrade is made, and neither this run of the game nor the next asks
// for it again at this level.
TEST_F(FTUETest, AnUpgradePaidForFromAnyCardEndsTheLevelsUpgradeLesson) {
    InLobby(4);
    // Starts at the second of the lobby's upgrade buttons, so the step for the first is never
    // completed by a press.
    ASSERT_TRUE(manager->ShowFinger(FTUE::LOBBY_TRICK_UPGRADE_BUTTON, game.stateId, false));
    EXPECT_TRUE(Press(FTUE::LOBBY_TRICK_UPGRADE_BUTTON));
    game.stateId = "TrickUpgradePopup.BMX";
    ASSERT_TRUE(manager->ShowFinger(FTUE::UPGRADE_TRICK_BUTTON, game.stateId, false));
    EXPECT_TRUE(Press(FTUE::UPGRADE_TRICK_BUTTON));
    // The first pass checks what the manager remembers, the second what it reads back from the
    // store. The expectations are the same, so a lesson ended in memory but not stored fails in
    // the second pass.
    for (const bool relaunched : {false, true}) {
        SCOPED_TRACE(relaunched ? "after a relaunch" : "in the same run");
        if (relaunched) {
            manager = New<FTUEManager>(game.Context());
            manager->ApplyLoginData(TXLoginResponse{});
        }
        InLobby(4);
        EXPECT_FALSE(manager->ShowFinger(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON, game.stateId, false));
        EXPECT_FALSE(manager->Expects(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON));
        EXPECT_FALSE(manager->ShowFinger(FTUE::LOBBY_TRICK_UPGRADE_BUTTON, game.stateId, false));
        // GO must still be pointed at, or ending the upgrade lesson would leave the player without
        // a next step.
        EXPECT_TRUE(manager->ShowFinger(FTUE::LOBBY_GO_BUTTON, game.stateId, false));
    }
    // The next level's lesson is its own.
    InLobby(5);
    // Done steps belong to a level: the steps of level 5 have ids of their own, and those of level
    // 4 do not touch them.
    EXPECT_TRUE(manager->ShowFinger(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON, game.stateId, false));
}

TEST_F(FTUETest, ForceSkippedPopupStillResetsTheFilter) {
    InLobby(1);
    // Fills the filter with GO, so that the check for an empty filter below has something to
    // prove.
    manager->ShowFinger(FTUE::LOBBY_GO_BUTTON, game.stateId, false);
    // The last argument forces the popup to be skipped. The call must still clear the filter, or
    // GO from the earlier screen would go on holding back presses on the new one.
    manager->AllowPopup(FTUE::TUTORIAL_POPUP_RANK_TRIALS_LOBBY, "JamLobbyState.BMX", true);
    EXPECT_TRUE(manager->m_pressCheckFilter.empty());
    // The filter takes the screen from the argument, not from the active state, which is still the
    // home track's lobby here.
    EXPECT_EQ(manager->m_pressCheckFilterStateId, "JamLobbyState.BMX");
}

TEST_F(FTUETest, WithdrawnFingerNoLongerBlocksTheScreen) {
    InLobby(2);
    ASSERT_TRUE(manager->ShowFinger(FTUE::LOBBY_TRACK_PIECE_WITH_UPGRADES_BUTTON, game.stateId, false));
    // Held back at first, which proves that the finger did block the screen before it was
    // withdrawn.
    EXPECT_FALSE(Press(FTUE::LOBBY_GO_BUTTON));
    manager->WithdrawFinger(FTUE::LOBBY_TRACK_PIECE_WITH_UPGRADES_BUTTON, game.stateId);
    EXPECT_TRUE(Press(FTUE::LOBBY_GO_BUTTON));
}

TEST_F(FTUETest, EachLessonIsHeldToOnlyAtItsFirstLevelAndNothingAfterTheGoodbye) {
    // The button steps that hold back other presses, level by level: entering the trial, running and claiming at the
    // first level, then the piece, the trick, the upgrade and the shuffle each at the level that brings it in.
    const std::vector<std::string> held{"eegvv", "ccc", "ttt", "uuuu", "r", "", "", "", "", "", "", ""};
    for (Sport sport : SPORTS) {
        std::vector<std::string> levels(12);
        for (const FTUEStep& step : manager->Steps(sport)) {
            // Popups are left out, and so are buttons that the finger points at without holding
            // back others. Level 2 is "eepcccgvv" in the script: entering, going and claiming were
            // held at level 1, so "ccc" remains.
            if (step.m_type != FTUEStepType::Button || manager->OnlyPoints(step)) continue;
            // A held step of another kind, such as claim_mentor or add_trick, becomes a question
            // mark and fails the comparison.
            const char* letter = step.m_id.find("enter_rt") != std::string::npos        ? "e"
                                 : step.m_id.find("change_tp") != std::string::npos     ? "c"
                                 : step.m_id.find("trick_rt") != std::string::npos      ? "t"
                                 : step.m_id.find("upgrade_trick") != std::string::npos ? "u"
                                 : step.m_id.find("randomize_tp") != std::string::npos  ? "r"
                                 : step.m_id.find("start_rt") != std::string::npos      ? "g"
                                 : step.m_id.find("claim_rt") != std::string::npos      ? "v"
                                                                                        : "?";
            // Levels count from 1 and the list from 0. With at, a level outside 1 to 12 throws
            // instead of writing past the list.
            levels.at(step.m_expectedSportRank - 1) += letter;
        }
        EXPECT_EQ(levels, held) << engine::EnumName(sport);
    }
}

TEST_F(FTUETest, AFingerOnALessonTaughtBeforeLetsTheOtherPressesThrough) {
    struct Case {
        const char* name;
        int level;
        const char* state;
        const char* finger;
        const char* other;
        // Also tells whether the hint stays away, because a press that is held back shows one.
        bool otherRuns;
    };
    for (const Case& c : {
             Case{"the piece brought in", 2, "HomeTrackLobbyState", FTUE::LOBBY_TRACK_PIECE_WITH_UPGRADES_BUTTON,
                  FTUE::LOBBY_GO_BUTTON, false},
             Case{"the shuffle brought in", 5, "HomeTrackLobbyState", FTUE::LOBBY_RANDOMIZE_TRACK_PIECES_BUTTON,
                  FTUE::LOBBY_GO_BUTTON, false},
             Case{"the first trial", 1, "MainMenuState", FTUE::MAIN_MENU_RANK_TRIALS_BUTTON, FTUE::SHOP_BUTTON, false},
             Case{"the piece again", 6, "HomeTrackLobbyState", FTUE::LOBBY_TRACK_PIECE_WITH_UPGRADES_BUTTON,
                  FTUE::LOBBY_GO_BUTTON, true},
             Case{"the shuffle again", 7, "HomeTrackLobbyState", FTUE::LOBBY_RANDOMIZE_TRACK_PIECES_BUTTON,
                  FTUE::LOBBY_GO_BUTTON, true},
             Case{"the trial again", 2, "MainMenuState", FTUE::MAIN_MENU_RANK_TRIALS_BUTTON, FTUE::SHOP_BUTTON, true},
             Case{"after the goodbye: shop", 11, "MainMenuState", FTUE::MAIN_MENU_RANK_TRIALS_BUTTON, FTUE::SHOP_BUTTON,
                  true},
             Case{"after the goodbye: jams", 11, "MainMenuState", FTUE::MAIN_MENU_RANK_TRIALS_BUTTON,
                  FTUE::MAIN_MENU_JAMS_BUTTON, true},
             Case{"after the goodbye: mail", 11, "MainMenuState", FTUE::MAIN_MENU_RANK_TRIALS_BUTTON,
                  FTUE::MESSAGING_BUTTON, true},
             Case{"a mentor's reward after the goodbye", 11, "MentorsPopup", FTUE::MENTOR_CLAIM_FIRST_REWARD_BUTTON,
                  FTUE::BACK_TO_MAIN_MENU_BUTTON, true},
             Case{"the jams' own level", 12, "MainMenuState", FTUE::CUSTOMIZE_BUTTON, FTUE::SHOP_BUTTON, true},
         }) {
        // A new game for each case, so that hints and completed steps start empty and can be
        // counted.
        FakeGame fake;
        fake.levels[Sport::BMX] = c.level;
        fake.stateId = std::string(c.state) + ".BMX";
        const Ptr<FTUEManager> tutorial = New<FTUEManager>(fake.Context());
        // The finger appears in the cases that hold back other presses and in those that only
        // point, so its return value does not tell the two apart.
        ASSERT_TRUE(tutorial->ShowFinger(c.finger, fake.stateId, false)) << c.name;
        bool ran = false;
        tutorial->Press(
            c.other, [&] { ran = true; }, false);
        EXPECT_EQ(ran, c.otherRuns) << c.name;
        EXPECT_EQ(fake.hints.empty(), c.otherRuns) << c.name;
        EXPECT_TRUE(fake.completedSteps.empty()) << c.name << ": the press past the finger completes no step";
        // The finger's own button still completes its step.
        tutorial->Press(
            c.finger, [] {}, false);
        // Exactly one step over both presses: the finger's own button counts, the other one does
        // not.
        EXPECT_EQ(fake.completedSteps.size(), 1u) << c.name;
    }
}

TEST_F(FTUETest, FailingActionIsSwallowed) {
    InLobby(1);
    manager->ShowFinger(FTUE::LOBBY_GO_BUTTON, game.stateId, false);
    // Press catches what the action throws, so a broken action does not take down the screen that
    // called it.
    EXPECT_NO_THROW(manager->Press(
        FTUE::LOBBY_GO_BUTTON, [] { throw std::runtime_error("boom"); }, false));
    EXPECT_TRUE(game.completedSteps.empty()) << "the step counts only once its action has run";
    // An int is not a std::exception, so a handler for that type alone would let this one out.
    EXPECT_NO_THROW(manager->Press(
        FTUE::LOBBY_GO_BUTTON, [] { throw 42; }, false))
        << "a failure of any kind stays inside the gate";
}

TEST_F(FTUETest, EachLevelFollowsTheScript) {
    // One letter per step: p popup, e enter the trial, c change a piece, t add a trick, u upgrade a trick,
    // r shuffle the pieces, g go, v claim after the run, m claim the mentor's reward, x leave, k customise, j jam.
    const std::map<std::string, char> letters{{"enter_rt", 'e'},
                                              {"change_tp", 'c'},
                                              {"trick_rt", 't'},
                                              {"add_trick", 't'},
                                              {"upgrade_trick", 'u'},
                                              {"randomize_tp", 'r'},
                                              {"start_rt", 'g'},
                                              {"claim_rt", 'v'},
                                              {"claim_mentor", 'm'},
                                              {"exit_rt", 'x'},
                                              {"enter_customization", 'k'},
                                              {"enter_jam", 'j'}};
    // One string per level, and each is as long as that level's count in
    // EverySportHasTheWholeScriptInOrder: 8, 9, 12 and so on. A step added to the script has to be
    // entered in both tests.
    const std::vector<std::string> script{
        "pepepgvv",          "eepcccgvv",         "peeccctttgvv",         "eepccctttuuuugvv",
        "peeccctttruuuugvv", "peeccctttuuuugvv",  "peeccctttuuuurgvv",    "eeccctttpuuuuurgvv",
        "eeccctttuuuuurgvv", "peeccctttuuuuugvv", "mmmeeccctttruuuuugvv", "xpkjjjpp"};
    for (Sport sport : SPORTS) {
        std::vector<std::string> levels(12);
        for (const FTUEStep& step : manager->Steps(sport)) {
            char letter = 'p';
            // Popup ids are not taken apart, because their spelling varies, as in
            // BMX__3_1popup_trick. Button ids do follow one pattern.
            if (step.m_type == FTUEStepType::Button) {
                const std::string prefix = fmt::format("{}_{}_", engine::EnumName(sport), step.m_expectedSportRank);
                // Checks that the level in the id agrees with the step's own level. It has to come
                // first, since the cut below relies on the prefix being there.
                ASSERT_TRUE(step.m_id.starts_with(prefix)) << step.m_id;
                const std::string rest = step.m_id.substr(prefix.size());
                // From BMX_2_6_change_tp the prefix BMX_2_ leaves "6_change_tp", and what follows
                // the next underscore is "change_tp", the letter c. A kind of step that is not in
                // the map throws here.
                letter = letters.at(rest.substr(rest.find('_') + 1));
            }
            levels.at(step.m_expectedSportRank - 1) += letter;
        }
        EXPECT_EQ(levels, script) << engine::EnumName(sport);
    }
}

TEST_F(FTUETest, SportsShareOneScript) {
    // Only the sport's name, the mentors, some pages and one id of the skate script tell the sports apart.
    const auto plain = [](std::string text, Sport sport) {
        const std::string name = engine::EnumName(sport);
        // Starts again from the front after each replacement, and ends because the star put in
        // contains no part of a name. SKATE_2_7_start_rt becomes *_2_7_start_rt.
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name))
            text.replace(at, name.size(), "*");
        return text;
    };
    const std::vector<FTUEStep>& bmx = manager->Steps(Sport::BMX);
    for (Sport sport : {Sport::SKATE, Sport::FREERUN}) {
        const std::vector<FTUEStep>& other = manager->Steps(sport);
        // The loop reads both lists by one index, so a difference in length must end the test
        // here.
        ASSERT_EQ(other.size(), bmx.size());
        for (size_t i = 0; i < bmx.size(); ++i) {
            EXPECT_EQ(plain(other[i].m_stateId, sport), plain(bmx[i].m_stateId, Sport::BMX));
            EXPECT_EQ(other[i].m_expectedButtonId, bmx[i].m_expectedButtonId) << other[i].m_id;
            EXPECT_EQ(other[i].m_expectedSportRank, bmx[i].m_expectedSportRank) << other[i].m_id;
            EXPECT_EQ(other[i].m_type, bmx[i].m_type) << other[i].m_id;
            // Skate spells this id with a doubled underscore where BMX has
            // BMX_12_8_popup_jam_finished, so the two differ even without the sport's name. The
            // step's other fields are still compared.
            if (other[i].m_id != "SKATE__12_8popup_jam_finished") {
                EXPECT_EQ(plain(other[i].m_id, sport), plain(bmx[i].m_id, Sport::BMX));
            }
        }
    }
    EXPECT_EQ(bmx[1].m_mentorId.size(), 0u) << "a button step names no mentor";
    EXPECT_EQ(manager->Steps(Sport::SKATE)[0].m_mentorId, "mentorSkate_Core");
    // Levels 1 to 11 hold 167 steps, so index 167 is the first step of level 12 and 168 the popup
    // after it. Index 174 below is the last step of the script. The mentor changes within a sport
    // as the script goes on.
    EXPECT_EQ(manager->Steps(Sport::BMX)[168].m_mentorId, "mentorBmx_Dark");
    EXPECT_EQ(manager->Steps(Sport::SKATE)[174].m_id, "SKATE__12_8popup_jam_finished");
    EXPECT_EQ(manager->Steps(Sport::SKATE)[174].m_mentorId, "mentorSkate_Wild");
}

TEST_F(FTUETest, LoginDataOfAnotherKindIsRefused) {
    // A login response with another payload than the TXLoginResponse used above. It compiles as an
    // argument, so the mismatch shows only at run time, and it must throw rather than be ignored.
    const LoginResponse<PlayerResponseData> other;
    EXPECT_THROW(manager->ApplyLoginData(other), std::invalid_argument);
}

}  // namespace
}  // namespace Scrimlands
