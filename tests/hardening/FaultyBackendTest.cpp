// A new player's first minutes against a backend of which a share of the answers are lost, late, cut off or 503: the
// game retries or starts again until the journey is done, and the account ends as it does without faults.

#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "engine/serialization/Archive.h"
#include "engine/serialization/Json.h"
#include "framework/app/App.h"
#include "framework/services/accounts/AccountManager.h"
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
// prompt for a grant that will not come, and what the retry brings is granted once. (A lost or cut answer is sent
// again by the request itself before the claim hears of it.)
TEST_F(FaultyBackendTest, AFailedClaimClosesItsRewardPopup) {
    const std::string& clean = Clean();
    Testing::TempFolder folder;
    std::unique_ptr<FaultyRelay> relay;
    PlayedGame game({.folder = folder.Path(), .seed = 5, .relay = [&](const std::string& backend) {
                         relay = std::make_unique<FaultyRelay>(FaultyRelay::Options{
                             .target = backend,
                             .rate = 1,
                             .faults = {FaultyRelay::Fault::UNAVAILABLE},
                             .path = "/v1/mail/claimMailResources",
                         });
                         return relay->Url();
                     }});
    int prompts = 0, promptsOverTheRewardPopup = 0;
    const std::optional<Account> account = PlayWelcome(game, [&] {
        if (relay->Counts().empty()) return;
        relay->SetEnabled(false);  // one failed claim
        if (game.Drive().FindButton("Retry") || game.Drive().FindButton("Restart")) {
            ++prompts;
            if (game.Drive().IsStateActive("RewardClaimPopup")) ++promptsOverTheRewardPopup;
        }
    });
    ASSERT_TRUE(account) << game.Report();
    EXPECT_FALSE(relay->Counts().empty()) << "the claim was not spoilt";
    EXPECT_GT(prompts, 0) << "the failure was not told";
    EXPECT_EQ(promptsOverTheRewardPopup, 0) << "the reward popup waited under the prompt";
    EXPECT_EQ(Inventory(*account), clean);
}

}  // namespace
}  // namespace Scrimlands::Hardening
