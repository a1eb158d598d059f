// A new player's first minutes against a backend of which a share of the answers are lost, late, cut off or 503: the
// game retries or starts again until the journey is done, and the account ends as it does without faults.

#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "engine/Engine.h"
#include "engine/host/Application.h"
#include "engine/serialization/Archive.h"
#include "engine/serialization/Json.h"
#include "framework/app/App.h"
#include "framework/app/states/StateManager.h"
#include "framework/app/states/StateTree.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/layouts/progression/ProgressionSteps.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/ranks/RankProgressionPopup.h"
#include "game/menus/rewards/RewardClaimPopup.h"
#include "game/meta/sports/SportManager.h"
#include "game/protocol/messages/Challenges.h"
#include "game/shell/Game.h"
#include "game/shell/auth/SignInPopup.h"
#include "hardening/support/FaultyRelay.h"
#include "hardening/support/PlayedGame.h"
#include "support/common/TempFolder.h"

namespace Scrimlands::Hardening {
namespace {

using Scrimlands::Backend::Account;
using Tolvex::AccountManager;
using Tolvex::App;

/// What a player owns and where they stand, as the backend keeps it.
std::string Inventory(const Account& account) {
    engine::Json owned;
    Scrimlands::PlayerInventoryResponseData inventory = account.inventory;
    // When energy last grew follows the clock, which runs on while answers are late.
    inventory.energy.lastRegenAt = {};
    owned.Set("inventory", engine::Write(inventory));
    owned.Set("careers", engine::Write(account.careers));
    owned.Set("claimedMails", engine::Write(account.claimedMails));
    owned.Set("xp", engine::Write(account.xp));
    return owned.ToString(true);
}

class FaultyBackendTest : public testing::Test {
protected:
    /// Plays from the first start to the claimed welcome gift, and answers whatever the game shows on the way,
    /// errors included. Returns the account as the backend then keeps it. `watch` looks at each frame first.
    static std::optional<Account> PlayWelcome(PlayedGame& game, const std::function<void()>& watch = {},
                                              double limitSeconds = 600) {
        Scrimlands::Driver& drive = game.Drive();
        // A first login whose answer was lost leaves an account that nobody signs in to: the one that counts is the
        // game's.
        const auto played = [&]() -> std::optional<Account> {
            const AccountManager* signedIn = App::GetManager<AccountManager>();
            if (!signedIn || signedIn->PlayerId().empty()) return std::nullopt;
            for (const Account& account : game.Backend().Accounts())
                if (account.id == signedIn->PlayerId()) return account;
            return std::nullopt;
        };
        const auto claimed = [&] {
            const std::optional<Account> account = played();
            return account && !account->claimedMails.empty();
        };
        const bool done = drive.RunUntil(
            [&] {
                if (watch) watch();
                for (const char* answer : {"Retry", "Restart", "button_consent", "download_button"}) {
                    if (game.TapIfShown(answer)) return false;
                }
                if (drive.IsStateActive("SportSelectionPopup")) {
                    if (!game.TapIfShown("sport_choose_click")) {
                        std::vector<Scrimlands::Driver::Button> cards;
                        for (const auto& button : drive.Buttons())
                            if (button.key == "sport_card_click") cards.push_back(button);
                        std::ranges::sort(cards, {}, [](const auto& card) { return card.center.x; });
                        if (!cards.empty()) drive.TapAt(cards.back().center);
                    }
                } else if (drive.IsStateActive("TutorialPopup")) {
                    drive.TapAt({640, 360});
                } else if (drive.IsStateActive("RewardClaimPopup")) {
                    if (!game.TapIfShown("claim")) drive.TapAt({640, 360});
                    drive.Step(40);
                } else if (drive.IsStateActive("MailPopup")) {
                    // Claimed once its gift has come, and closed once it is claimed.
                    if (!game.TapIfShown("claim") && claimed()) game.TapIfShown("close");
                }
                drive.Step(2);
                return claimed() && game.AtMainMenu();
            },
            limitSeconds);
        if (!done) return std::nullopt;
        return played();
    }

    /// A relay, kept in `relay`, that answers every request of the path with a 503.
    static std::function<std::string(const std::string&)> Unavailable(std::unique_ptr<FaultyRelay>& relay,
                                                                      std::string path) {
        return [&relay, path = std::move(path)](const std::string& backend) {
            relay = std::make_unique<FaultyRelay>(FaultyRelay::Options{
                .target = backend, .rate = 1, .faults = {FaultyRelay::Fault::UNAVAILABLE}, .path = path});
            return relay->Url();
        };
    }

    /// The account at the end of the journey without faults.
    static const std::string& Clean() {
        static const std::string clean = [] {
            Testing::TempFolder folder;
            PlayedGame game({.folder = folder.Path(), .seed = 5});
            const std::optional<Account> account = PlayWelcome(game);
            return account ? Inventory(*account) : std::string("the journey without faults did not end");
        }();
        return clean;
    }
};

TEST_F(FaultyBackendTest, ATenthOfTheAnswersSpoiltLeavesTheSameInventory) {
    const std::string& clean = Clean();

    for (const uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE(fmt::format("relay seed {}", seed));
        Testing::TempFolder folder;
        std::unique_ptr<FaultyRelay> relay;
        PlayedGame game({.folder = folder.Path(), .seed = 5, .relay = [&](const std::string& backend) {
                             relay =
                                 std::make_unique<FaultyRelay>(FaultyRelay::Options{.target = backend, .seed = seed});
                             return relay->Url();
                         }});
        const std::optional<Account> account = PlayWelcome(game);
        std::string faults;
        for (const auto& [fault, count] : relay->Counts())
            faults += fmt::format(" {} {}", FaultyRelay::Name(fault), count);
        ASSERT_TRUE(account) << "faults:" << faults << "\n" << game.Report();
        EXPECT_FALSE(relay->Counts().empty()) << "no answer was spoilt";
        EXPECT_EQ(Inventory(*account), clean) << "faults:" << faults;
        RecordProperty(fmt::format("faults_seed_{}", seed), faults);
        std::cout << fmt::format("seed {}: {} answers, spoilt:{}\n", seed, relay->Answers(), faults);
    }
}

// The gift's claim is granted, but its answer is a 503: its reward popup closes at once rather than wait under the
// prompt for a grant that will not come, and what the retry brings is granted once, and revealed as any grant is.
// (A lost or cut answer is sent again by the request itself before the claim hears of it.)
TEST_F(FaultyBackendTest, AFailedClaimClosesItsRewardPopup) {
    const std::string& clean = Clean();
    Testing::TempFolder folder;
    std::unique_ptr<FaultyRelay> relay;
    PlayedGame game({.folder = folder.Path(), .seed = 5, .relay = Unavailable(relay, "/v1/mail/claimMailResources")});
    int prompts = 0, promptsOverTheRewardPopup = 0;
    bool revealedAfterRetry = false;
    const std::optional<Account> account = PlayWelcome(game, [&] {
        if (relay->Counts().empty()) return;
        relay->SetEnabled(false);  // one failed claim
        if (game.Drive().FindButton("Retry") || game.Drive().FindButton("Restart")) {
            ++prompts;
            if (game.Drive().IsStateActive("RewardClaimPopup")) ++promptsOverTheRewardPopup;
        }
        const RewardClaimPopup* reward = Driver::ActiveState<RewardClaimPopup>();
        if (prompts > 0 && reward && reward->GroupCount() > 0) revealedAfterRetry = true;
    });
    ASSERT_TRUE(account) << game.Report();
    EXPECT_FALSE(relay->Counts().empty()) << "the claim was not spoilt";
    EXPECT_GT(prompts, 0) << "the failure was not told";
    EXPECT_EQ(promptsOverTheRewardPopup, 0) << "the reward popup waited under the prompt";
    EXPECT_TRUE(revealedAfterRetry) << "the gift that the retry brought was not shown";
    EXPECT_EQ(Inventory(*account), clean);
}

// A trial's claim is granted, but its answer is a 503; the prompt's retry brings the grant. The trials then show the
// step as claimed and the next one as current, or the new rank after a rank's fifth, and a press on the claim that
// stood there before sends no second claim, which the backend would refuse with the prompt that restarts the game.
TEST_F(FaultyBackendTest, ATrialClaimedOnRetryShowsTheStepClaimedAndIsNotClaimedTwice) {
    // In the first two ranks: from the third, the mentor picker comes over the menu first.
    for (const int level : {7, 5}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Testing::TempFolder folder;
        std::unique_ptr<FaultyRelay> relay;
        PlayedGame game({.folder = folder.Path(),
                         .seed = 5,
                         .startLevel = level,
                         .relay = Unavailable(relay, "/v1/challenge/claim")});
        ASSERT_TRUE(game.SettleInMainMenu()) << game.Report();
        Driver& drive = game.Drive();
        const Sport sport = Game::SelectedSport();
        ASSERT_EQ(Game::SportManager().GetLevel(sport), level);
        // The trial has been won: the backend keeps it so, and the run's end told the game.
        game.Backend().EditAccount(App::AccountManager().PlayerId(),
                                   [sport](Account& account) { account.careers[sport].isTrialWon = true; });
        Game::SportManager().RefreshCurrentChallengeClaimability({.claimable = true}, sport);
        Game::Popups().OpenRankProgression();
        ASSERT_TRUE(drive.RunUntil([] { return Driver::ActiveState<RankProgressionPopup>() != nullptr; }, 30))
            << game.Report();
        RankProgressionPopup* trials = Driver::ActiveState<RankProgressionPopup>();
        const int step = Game::SportManager().GetCurrentChallengeIndex(sport);
        const int next = (step + 1) % SportManager::RANK_CHALLENGE_COUNT;
        ASSERT_TRUE(trials->Steps().at(step)->IsClaimable()) << game.Report();

        int fatalPrompts = 0;
        const auto watch = [&] {
            if (drive.FindButton("Restart")) ++fatalPrompts;
        };
        ASSERT_TRUE(trials->Steps()[step]->UIA()->CallAction("claim"));
        // One failed answer, then the player retries, and taps through what the retry brings.
        bool revealed = false;
        ASSERT_TRUE(drive.RunUntil(
            [&] {
                watch();
                if (!relay->Counts().empty()) relay->SetEnabled(false);
                game.TapIfShown("Retry");
                if (RewardClaimPopup* reward = Driver::ActiveState<RewardClaimPopup>(); reward && reward->Screen()) {
                    revealed = true;
                    reward->Continue();
                }
                drive.Step(2);
                return !relay->Counts().empty() && Game::SportManager().GetLevel(sport) == level + 1 &&
                       !drive.IsStateActive("RewardClaimPopup") && !drive.FindButton("Retry");
            },
            60))
            << game.Report();
        drive.Step(10);
        ASSERT_EQ(&App::RootState().ActiveState(), trials) << game.Report();
        EXPECT_TRUE(revealed) << "the reward that the retry brought was not shown";
        EXPECT_EQ(relay->Counts().at(FaultyRelay::Fault::UNAVAILABLE), 1);
        EXPECT_EQ(trials->RankUpUI() != nullptr, next == 0) << "the new rank is shown\n" << game.Report();
        EXPECT_TRUE(trials->Steps().at(next)->IsCurrent()) << game.Report();
        for (const auto& shown : trials->Steps()) EXPECT_FALSE(shown->IsClaimable()) << game.Report();

        // A press on the claim as it stood before the grant came.
        ASSERT_TRUE(trials->Steps()[step]->UIA()->CallAction("claim"));
        for (int frame = 0; frame < 90; ++frame) {
            watch();
            drive.Step(2);
        }
        EXPECT_EQ(fatalPrompts, 0) << game.Report();
        EXPECT_EQ(Game::SportManager().GetLevel(sport), level + 1);
        for (const Account& account : game.Backend().Accounts()) {
            if (account.id == App::AccountManager().PlayerId()) {
                EXPECT_EQ(account.careers.at(sport).level, level + 1);
            }
        }
    }
}

// The account service's sign-in page answers 503: the player is told that signing in is not possible now, in place
// of a press on "Sign in" that does nothing, and is back in the settings once that is read.
TEST_F(FaultyBackendTest, ASignInPageThatDoesNotAnswerIsTold) {
    Testing::TempFolder folder;
    std::unique_ptr<FaultyRelay> relay;
    PlayedGame game({.folder = folder.Path(), .seed = 5, .relay = Unavailable(relay, "/")});
    ASSERT_TRUE(game.SettleInMainMenu()) << game.Report();
    Driver& drive = game.Drive();
    drive.Tap("Settings");
    ASSERT_TRUE(drive.RunUntil([&] { return drive.IsStateActive("SettingsPopup"); }, 10)) << game.Report();
    drive.Step(10);
    drive.Tap("settings_sign_in");
    const auto told = [&] {
        return std::ranges::count(drive.VisibleTexts(), std::string(SignInPopup::NO_ANSWER_TEXT)) == 1;
    };
    ASSERT_TRUE(drive.RunUntil(told, 30)) << game.Report();
    EXPECT_FALSE(relay->Counts().empty()) << "the page was not spoilt";
    EXPECT_FALSE(drive.IsStateActive("SignInPopup"));
    drive.Tap("OK");
    ASSERT_TRUE(drive.RunUntil([&] { return !told(); }, 10)) << game.Report();
    EXPECT_TRUE(drive.IsStateActive("SettingsPopup"));
}

// A player comes back to the game where the session check cannot reach the backend: the prompt offers a retry, the
// menu waits under it, and once the backend answers the player is where he was, with no restart.
TEST_F(FaultyBackendTest, ASessionCheckOnTheWayBackThatFailsIsRetriedWithoutARestart) {
    Testing::TempFolder folder;
    std::unique_ptr<FaultyRelay> relay;
    PlayedGame game({.folder = folder.Path(), .seed = 5, .startLevel = 5, .relay = Unavailable(relay, "/v1/relogin")});
    ASSERT_TRUE(game.SettleInMainMenu()) << game.Report();
    Driver& drive = game.Drive();
    const Game* before = Game::TryInstance();
    engine::Application& application = game.Host().Engine().Application();
    application.SetPaused(true);
    drive.Step(5);
    application.SetPaused(false);

    ASSERT_TRUE(drive.RunUntil([&] { return drive.FindButton("Retry").has_value(); }, 30)) << game.Report();
    EXPECT_FALSE(drive.FindButton("Restart")) << game.Report();
    EXPECT_TRUE(App::StateManager().IsInReloginState()) << "the main flow waits for the check";
    relay->SetEnabled(false);
    drive.Tap("Retry");
    ASSERT_TRUE(drive.RunUntil([] { return !App::StateManager().IsInReloginState(); }, 30)) << game.Report();
    drive.Step(30);
    EXPECT_EQ(Game::TryInstance(), before) << game.Report();
    EXPECT_TRUE(game.AtMainMenu()) << game.Report();
    EXPECT_FALSE(drive.FindButton("Retry")) << game.Report();
}

}  // namespace
}  // namespace Scrimlands::Hardening
