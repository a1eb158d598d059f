#include <functional>

#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "engine/serialization/EnumNames.h"
#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/app/managers/SettingsManager.h"
#include "framework/app/states/StateTree.h"
#include "framework/app/ui/UIManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/jams/JamPlayCards.h"
#include "game/layouts/jams/LevelCard.h"
#include "game/layouts/mail/MailPanels.h"
#include "game/layouts/mentors/MentorContainers.h"
#include "game/layouts/progression/ProgressionSteps.h"
#include "game/layouts/progression/ZVContentProgressionSelectionUIA.h"
#include "game/layouts/ranks/PlayCards.h"
#include "game/layouts/ranks/RankScreens.h"
#include "game/layouts/rating/ZVContentRatingUIA.h"
#include "game/layouts/rewards/claim/RewardsClaimUIA.h"
#include "game/layouts/seasons/path/SeasonPathParts.h"
#include "game/layouts/seasons/path/SeasonProgressionUIA.h"
#include "game/layouts/tricks/TrickUpgradeContents.h"
#include "game/layouts/tutorial/TutorialMentorPopups.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/base/MenuBaseState.h"
#include "game/menus/jams/JamListPopup.h"
#include "game/menus/leagues/LeagueProgressionPopup.h"
#include "game/menus/mail/MailPopups.h"
#include "game/menus/mainmenu/GameModeButtons.h"
#include "game/menus/mainmenu/NewMainMenuState.h"
#include "game/menus/mentors/MentorPopups.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/ranks/RankProgressionPopup.h"
#include "game/menus/ranks/RankTrialCooldownPopup.h"
#include "game/menus/rating/RatingPopup.h"
#include "game/menus/rewards/RewardClaimPopup.h"
#include "game/menus/shop/ShopPopups.h"
#include "game/menus/sports/SportSelectionPopups.h"
#include "game/menus/tricks/TrickUpgradePopup.h"
#include "game/menus/tutorial/TutorialPopup.h"
#include "game/meta/gacha/GachaData.h"
#include "game/meta/gacha/GachaManager.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/mail/TXMailManager.h"
#include "game/meta/mentors/Mentor.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/offers/PurchaseSuccessPopup.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/seasons/SeasonManager.h"
#include "game/meta/seasons/SeasonProgressionPopups.h"
#include "game/meta/seasons/SeasonRewardEntryUI.h"
#include "game/meta/sports/Challenge.h"
#include "game/meta/sports/SportManager.h"
#include "game/protocol/records/Inventory.h"
#include "game/runs/scoring/Trick.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/scoring/TrickStatsManager.h"
#include "game/runs/states/LobbyStates.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"
#include "journeys/JourneyFixture.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/controllers/Scroller.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/skeletal/SpineSkeleton.h"

namespace Journeys {
namespace {

using Scrimlands::Game;
using Tolvex::App;

/// A new player at the home track, with the popups of the meta-game over it.
class PopupJourney : public Journey {
protected:
    PopupJourney() = default;
    explicit PopupJourney(engine::int2 size) : Journey("LinuxPlayer", size) {}
    explicit PopupJourney(StartLevel start) : Journey(start) {}

    void SetUp() override {
        m_host.Start();
        ASSERT_TRUE(ReachHomeTrack()) << Report();
        ChooseStarterSport();
    }

    /// A new player's menu asks for the starter sport before anything else can be reached. It is answered with the
    /// sport that is selected already, as a player would, so that the popups opened here lie over the menu.
    void ChooseStarterSport() {
        ASSERT_TRUE(Until([] { return InMainMenu() && Game::SportSelected(); })) << Report();
        ASSERT_TRUE(AwaitUncovered()) << Report();
        m_driver.Step(2);
        const Scrimlands::Sport sport = Game::SelectedSport();
        ASSERT_TRUE(Until([this, sport] {
            if (!Active<Scrimlands::SportSelectionPopup>()) return true;
            if (!TapIfShown("sport_choose_click")) {
                std::vector<Scrimlands::Driver::Button> cards;
                for (const auto& button : m_driver.Buttons())
                    if (button.key == "sport_card_click") cards.push_back(button);
                std::ranges::sort(cards, {}, [](const auto& card) { return card.center.x; });
                // Freerun, skate and BMX from left to right.
                const size_t card = sport == Scrimlands::Sport::FREERUN ? 0 : sport == Scrimlands::Sport::SKATE ? 1 : 2;
                if (cards.size() == 3) m_driver.TapAt(cards[card].center);
            }
            m_driver.Step(5);
            return false;
        })) << Report();
        EXPECT_EQ(Game::SelectedSport(), sport);
        AnswerTheTutorialsWelcome();
    }

    Scrimlands::Backend::Account Stored() const {
        const std::string id = App::AccountManager().PlayerId();
        for (const auto& account : m_host.LocalBackend()->Accounts())
            if (account.id == id) return account;
        ADD_FAILURE() << "no stored account " << id;
        return {};
    }

    /// Changes the stored account, then starts the game again so that it logs in with the change.
    void EditAndRestart(const std::function<void(Scrimlands::Backend::Account&)>& edit) {
        m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [&edit](auto& account) {
            // The welcome mail, shown at the first start, has been read: left unanswered, it would come back.
            if (std::ranges::find(account.viewedMails, "welcome") == account.viewedMails.end())
                account.viewedMails.push_back("welcome");
            edit(account);
        });
        const Game* before = Game::TryInstance();
        App::Instance().Restart();
        ASSERT_TRUE(Until(
            [before] {
                const Game* game = Game::TryInstance();
                // The popups open over the main menu, and not over the level that is still loading.
                return game && game != before && Game::RootState() && Game::RootState()->EnteredMainMenu() &&
                       InMainMenu();
            },
            300))
            << Report();
        // A player meets the menu once its fade from black is over.
        ASSERT_TRUE(AwaitUncovered()) << Report();
        m_driver.Step(5);
        // The starter sport is asked for once per launch: a new start of the game leaves it answered.
        EXPECT_FALSE(Active<Scrimlands::SportSelectionPopup>()) << Report();
        AnswerTheTutorialsWelcome();
    }

    /// Starts again at that level of the selected sport, its trial won or not, and opens the trials over the menu
    /// once its own offer is closed; null, and a failure, when they do not open.
    Scrimlands::RankProgressionPopup* OpenTrialsAt(int level, bool won) {
        const Scrimlands::Sport sport = Game::SelectedSport();
        EditAndRestart([sport, level, won](Scrimlands::Backend::Account& account) {
            account.careers[sport].level = level;
            account.careers[sport].isTrialWon = won;
        });
        if (auto* offer = Active<Scrimlands::MainMenuOfferPopup>()) offer->Exit();
        m_driver.Step(2);
        Game::Popups().OpenRankProgression();
        EXPECT_TRUE(Until([this] { return Active<Scrimlands::RankProgressionPopup>() != nullptr; })) << Report();
        return Active<Scrimlands::RankProgressionPopup>();
    }

    /// The menu greets with the tutorial's popup a moment after it has focus; a player taps it away before reaching
    /// anything else, so the popups opened here do not lie over it.
    void AnswerTheTutorialsWelcome() {
        int quietFrames = 0;
        ASSERT_TRUE(Until([this, &quietFrames] {
            if (m_driver.IsStateActive("TutorialPopup")) {
                m_driver.TapAt({640, 360});
                quietFrames = 0;
            }
            return ++quietFrames > WELCOME_FRAMES;
        })) << Report();
    }
    /// Longer than the menu waits before it greets.
    static constexpr int WELCOME_FRAMES = 60;

    /// A grant of these boxes, each a list of {category, name, amount}, that leaves the player as the backend keeps
    /// them.
    Scrimlands::AddResourceResponseData GrantOf(
        const std::vector<std::vector<std::tuple<std::string, std::string, int>>>& boxes) const {
        const Scrimlands::Backend::Account stored = Stored();
        Scrimlands::AddResourceResponseData grant;
        grant.inventory = stored.inventory;
        grant.progression.resources = stored.xp;
        grant.progression.resources["playerXp"] = Game::PlayerData().PlayerXp();
        grant.progression.branchUnlocks = stored.unlockedBranches;
        for (const Scrimlands::Sport each :
             {Scrimlands::Sport::BMX, Scrimlands::Sport::SKATE, Scrimlands::Sport::FREERUN})
            grant.progression.sportLevels[each] = Game::SportManager().GetLevel(each);
        for (const auto& box : boxes) {
            Tolvex::AddedResourceGroupResponseData group;
            for (const auto& [category, name, amount] : box) {
                Tolvex::AddedResourceResponseData added;
                added.resource = std::make_shared<Tolvex::BasicResourceResponseData>();
                added.resource->category = category;
                added.resource->name = name;
                added.resource->amount = amount;
                group.resources.push_back(added);
            }
            grant.addedResourceGroups.push_back(group);
        }
        return grant;
    }

    /// Whether the main menu is on, under any popups.
    static bool InMainMenu() {
        for (Tolvex::State* state = &App::RootState(); state; state = state->SubState())
            if (dynamic_cast<Scrimlands::NewMainMenuState*>(state)) return true;
        return false;
    }

    /// The deepest open state of the type, under whatever else has opened over it.
    template <class T>
    T* Active() const {
        T* found = nullptr;
        for (Tolvex::State* state = &App::RootState(); state; state = state->SubState())
            if (auto* match = dynamic_cast<T*>(state)) found = match;
        return found;
    }

    bool Until(const std::function<bool()>& condition, double seconds = 30) {
        return m_driver.RunUntil(condition, seconds);
    }
};

TEST_F(PopupJourney, TheWelcomeMailOpensByItselfAndIsClaimedOnceTheBackendGrantsIt) {
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::MailPopup>() != nullptr; })) << Report();
    Scrimlands::MailPopup& mail = *Active<Scrimlands::MailPopup>();
    Picture("popups-welcome-mail");
    EXPECT_EQ(mail.Mail().mailId, "welcome");
    ASSERT_TRUE(mail.OpenUIA());
    EXPECT_TRUE(mail.OpenUIA()->Parameters().m_claimVisible);
    const int gems = Game::PlayerData().Gems();

    // The press goes through the layout's action, as a tap on its button would send it.
    ASSERT_TRUE(mail.OpenUIA()->CallAction("claim"));
    EXPECT_TRUE(mail.IsClaiming());
    EXPECT_FALSE(mail.OpenUIA()->Parameters().m_claimVisible);
    // Pressed again while the claim is on its way: nothing more is sent.
    mail.OpenUIA()->CallAction("claim");
    ASSERT_TRUE(Until([this] {
        const auto& mails = Game::MailManager().GetMail();
        return !mails.empty() && mails.front().claimed;
    })) << Report();
    EXPECT_EQ(Game::PlayerData().Gems(), gems + 100);
    const auto account = Stored();
    EXPECT_EQ(account.claimedMails, std::vector<std::string>{"welcome"});
    // The mail stays open under the reward, and says where its button was that its gift is claimed.
    Scrimlands::MailPopup* open = Active<Scrimlands::MailPopup>();
    ASSERT_TRUE(open) << Report();
    EXPECT_FALSE(open->OpenUIA()->Parameters().m_claimVisible);
    EXPECT_TRUE(open->OpenUIA()->Parameters().m_claimedVisible);
    ASSERT_TRUE(Until([this] {
        if (auto* reward = Active<Scrimlands::RewardClaimPopup>()) reward->Continue();
        return Active<Scrimlands::RewardClaimPopup>() == nullptr;
    })) << Report();
    m_driver.Step(5);
    EXPECT_TRUE(open->OpenUIA()->ClaimedMark().Activity());
}

// The summary of the welcome gift names the new cap in the card's own lines, clear of the badge that marks it new.
TEST_F(PopupJourney, TheWelcomeGiftsSummaryNamesTheNewCapClearOfItsBadge) {
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::MailPopup>() != nullptr; })) << Report();
    ASSERT_TRUE(Active<Scrimlands::MailPopup>()->OpenUIA()->CallAction("claim"));
    ASSERT_TRUE(Until([this] {
        if (!m_driver.IsStateActive("RewardClaimPopup")) return false;
        if (m_driver.FindButton("claim")) return true;
        m_driver.TapAt({640, 360});
        m_driver.Step(40);
        return false;
    })) << Report();
    Picture("popups-welcome-gift-summary");
    // The large line of a reward card, and the tile's own name.
    std::vector<Pravix::UIElement> names;
    for (Pravix::UIElement header : m_driver.ElementsNamed("Header"))
        if (header.Parent().Name() == "Texts") names.push_back(header);
    // The card's own tile lies under the one that the game builds over it, which is the last.
    for (Pravix::UIElement tiles : m_driver.ElementsNamed("Cosmetic Item container")) {
        Pravix::UIElement last;
        for (Pravix::UIElement child : tiles.Children()) last = child;
        for (Pravix::UIElement name : m_driver.ElementsNamed("item_name"))
            if (last && name.Parent() == last) names.push_back(name);
    }
    const std::vector<Pravix::UIElement> badges = m_driver.ElementsNamed("NEW");
    ASSERT_FALSE(badges.empty()) << Report();
    for (Pravix::UIElement badge : badges)
        for (Pravix::UIElement name : names)
            EXPECT_FALSE(Testing::Overlap(Testing::ScreenRect(badge), Testing::ScreenRect(name)))
                << name.Name() << " under the badge";
    const auto texts = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(texts, "Red Cap"), texts.end()) << Report();
}

// A rider of one sport who takes up another is met there by that sport's coach, in words that hold for them as well
// as for someone new to the game: nothing greets them as a stranger to the place.
TEST_F(PopupJourney, ASecondSportsCoachSpeaksAsWellToARiderWhoKnowsTheGame) {
    const Scrimlands::Sport first = Game::SelectedSport();
    const Scrimlands::Sport second =
        first == Scrimlands::Sport::SKATE ? Scrimlands::Sport::BMX : Scrimlands::Sport::SKATE;
    // The third rank of the first sport, the tutorial still on: its twelve levels are not all behind.
    EditAndRestart([first](Scrimlands::Backend::Account& account) { account.careers[first].level = 11; });
    Game::Instance().ChangeSport(second);
    // The menu greets when it has focus again: the player looks into the mailbox and comes back.
    Game::Popups().OpenMailInbox();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::MailInboxPopup>() != nullptr; })) << Report();
    Active<Scrimlands::MailInboxPopup>()->Exit();
    ASSERT_TRUE(Until([this] {
        if (auto* offer = Active<Scrimlands::MainMenuOfferPopup>(); offer && !offer->SubState()) offer->Exit();
        return Active<Scrimlands::TutorialPopup>() != nullptr;
    })) << Report();
    m_driver.Step(Scrimlands::TutorialPopup::FADE_TICKS + 5);  // faded in
    Picture("popups-second-sport-welcome");
    const Scrimlands::Mentor* coach = Active<Scrimlands::TutorialPopup>()->Speaker();
    ASSERT_TRUE(coach);
    EXPECT_EQ(coach->m_sport, second);
    EXPECT_EQ(coach->m_style, Scrimlands::TrickStyle::NONE);
    std::vector<std::string> said;
    for (int page = 0; page < 8 && Active<Scrimlands::TutorialPopup>(); ++page) {
        said.push_back(Kandrel::ToLower(
            Scrimlands::Localized(Active<Scrimlands::TutorialPopup>()->Content()->Parameters().m_tutorialText)));
        m_driver.TapAt({640, 360});
        m_driver.Step(5);
    }
    ASSERT_GE(said.size(), 2u);
    for (const std::string& page : said)
        for (const char* greeting : {"welcome to the scrimlands", "show you around", "new here", "first time"})
            EXPECT_EQ(page.find(greeting), std::string::npos) << page;
}

// The menu's offer belongs to the menu: when its moment comes with the new sport's coach already speaking over it,
// it keeps away, and the coach's words are not covered by a second popup.
TEST_F(PopupJourney, TheMenusOfferStaysAwayWhileTheNewSportsCoachSpeaks) {
    const Scrimlands::Sport first = Game::SelectedSport();
    const Scrimlands::Sport second =
        first == Scrimlands::Sport::SKATE ? Scrimlands::Sport::BMX : Scrimlands::Sport::SKATE;
    EditAndRestart([first](Scrimlands::Backend::Account& account) { account.careers[first].level = 11; });
    // The menu has focus again and greets a moment later; the player picks the other sport meanwhile.
    Game::Popups().OpenMailInbox();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::MailInboxPopup>() != nullptr; })) << Report();
    Active<Scrimlands::MailInboxPopup>()->Exit();
    m_driver.Step(10);
    Game::Instance().ChangeSport(second);
    bool coachSpoke = false;
    bool bothOpen = false;
    Until(
        [this, &coachSpoke, &bothOpen] {
            const bool coach = Active<Scrimlands::TutorialPopup>() != nullptr;
            coachSpoke |= coach;
            bothOpen |= coach && Active<Scrimlands::MainMenuOfferPopup>() != nullptr;
            return bothOpen;
        },
        3);
    m_driver.Step(20);
    Picture("popups-offer-and-coach");
    EXPECT_TRUE(coachSpoke) << Report();
    EXPECT_FALSE(bothOpen) << Report();
}

TEST_F(PopupJourney, ARankTrialIsClaimedThenItsCooldownIsSkippedOnceForGems) {
    const Scrimlands::Sport sport = Game::SelectedSport();
    EditAndRestart([sport](Scrimlands::Backend::Account& account) {
        account.careers[sport].isTrialWon = true;
        account.inventory.gems = 0;
    });
    Game::Popups().OpenRankProgression();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RankProgressionPopup>() != nullptr; })) << Report();
    Scrimlands::RankProgressionPopup& trials = *Active<Scrimlands::RankProgressionPopup>();
    Picture("popups-rank-trial-won");
    ASSERT_EQ(trials.Steps().size(), 5u);
    {
        // Each step is named by its box as the box's name is written, even where that word names a trick as well.
        const std::vector<std::string> texts = m_driver.VisibleTexts();
        for (int i = 0; i < 5; ++i) {
            const std::string& gacha = Game::SportManager().GetChallengeData(sport, 1, i).rewardGacha;
            const Scrimlands::GachaData* box = Game::GachaManager().GetGachaData(gacha);
            ASSERT_TRUE(box) << gacha;
            EXPECT_NE(std::ranges::find(texts, box->GetName()), texts.end()) << box->GetName() << "\n" << Report();
        }
    }
    EXPECT_TRUE(trials.Steps()[0]->IsCurrent());
    EXPECT_TRUE(trials.Steps()[0]->IsClaimable());
    EXPECT_FALSE(trials.Steps()[1]->IsCurrent());

    trials.claim();
    ASSERT_TRUE(Until([sport] { return Game::SportManager().GetLevel(sport) == 2; })) << Report();
    m_driver.Step(5);
    EXPECT_EQ(Stored().careers[sport].level, 2);
    // The next step waits half an hour.
    const engine::DateTime opens = m_host.LocalBackend()->Now() + std::chrono::minutes(30);
    EditAndRestart(
        [sport, opens](Scrimlands::Backend::Account& account) { account.careers[sport].trialOpensAt = opens; });
    Game::Popups().OpenRankProgression();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RankProgressionPopup>() != nullptr; })) << Report();
    Scrimlands::RankProgressionPopup& next = *Active<Scrimlands::RankProgressionPopup>();
    Picture("popups-rank-trial-waits");
    ASSERT_EQ(next.Steps().size(), 5u);
    EXPECT_TRUE(next.Steps()[1]->IsCurrent());
    EXPECT_FALSE(next.Steps()[1]->IsClaimable());
    ASSERT_TRUE(next.Steps()[1]->SelectionContent());
    EXPECT_TRUE(next.Steps()[1]->SelectionContent()->Parameters().m_timerActive);
    const Scrimlands::Challenge* challenge = Game::SportManager().GetCurrentChallenge(sport);
    ASSERT_TRUE(challenge && challenge->IsOnTimer()) << Report();

    // Playing while the trial waits offers the skip; without gems the shop answers. The tutorial's finger leaves the
    // play button that the offer covers.
    const bool fingerOnPlay = next.ShowsPlayFinger();
    next.onClickPlay();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RankTrialCooldownPopup>() != nullptr; })) << Report();
    Scrimlands::RankTrialCooldownPopup& cooldown = *Active<Scrimlands::RankTrialCooldownPopup>();
    Picture("popups-cooldown");
    EXPECT_TRUE(fingerOnPlay) << "the tutorial points at the trial's play button";
    EXPECT_FALSE(next.ShowsPlayFinger()) << "a finger on the covered play button";
    const int price = Game::SportManager().GetChallengeRegenGemPrice(sport);
    ASSERT_GT(price, 0);
    cooldown.onClickSkip();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::OutOfResourcesPopup>() != nullptr; })) << Report();
    Picture("popups-cooldown-shortfall");
    EXPECT_EQ(Active<Scrimlands::OutOfResourcesPopup>()->Location(),
              Scrimlands::RankTrialCooldownPopup::ShopLocation(sport));
    EXPECT_FALSE(cooldown.IsSkipping());
    Active<Scrimlands::OutOfResourcesPopup>()->Exit();
    m_driver.Step(2);

    // With the gems, the skip is sent once the player has said yes.
    EditAndRestart([](Scrimlands::Backend::Account& account) { account.inventory.gems = 1000; });
    Game::Popups().OpenRankProgression();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RankProgressionPopup>() != nullptr; })) << Report();
    Active<Scrimlands::RankProgressionPopup>()->onClickPlay();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RankTrialCooldownPopup>() != nullptr; })) << Report();
    Scrimlands::RankTrialCooldownPopup& paid = *Active<Scrimlands::RankTrialCooldownPopup>();
    const int paidPrice = Game::SportManager().GetChallengeRegenGemPrice(sport);
    paid.onClickSkip();
    EXPECT_FALSE(paid.IsSkipping()) << "the skip went before the player said yes";
    ASSERT_TRUE(ConfirmPurchase());
    ASSERT_TRUE(Until([sport] {
        const Scrimlands::Challenge* now = Game::SportManager().GetCurrentChallenge(sport);
        return now && !now->IsOnTimer();
    })) << Report();
    m_driver.Step(10);
    EXPECT_EQ(Stored().inventory.gems, 1000 - paidPrice);
    EXPECT_EQ(Game::PlayerData().Gems(), 1000 - paidPrice);
    // The gems are not spent without a word: a receipt says what they bought and what it cost, and the trial's lobby
    // comes once it has been read.
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::PurchaseSuccessPopup>() != nullptr; })) << Report();
    m_driver.Step(10);
    Picture("popups-cooldown-skipped");
    const std::vector<std::string> texts = m_driver.VisibleTexts();
    const auto shows = [&texts](const std::string& text) { return std::ranges::find(texts, text) != texts.end(); };
    EXPECT_TRUE(shows("The next trial - yours now!")) << Report();
    EXPECT_TRUE(shows(fmt::format("Paid {} gems.", paidPrice))) << Report();
    m_driver.Step(60);
    EXPECT_EQ(Active<Scrimlands::LobbyState>(), nullptr) << "the lobby waits for the receipt";
    // The receipt's button takes the player's tap: nothing dims or covers it.
    const std::optional<Scrimlands::Driver::Button> proceed = m_driver.FindButton("Great!");
    ASSERT_TRUE(proceed) << Report();
    EXPECT_FALSE(IsCovered());
    m_driver.TapAt(proceed->center);
    EXPECT_TRUE(Until([this] { return Active<Scrimlands::LobbyState>() != nullptr; }, 120)) << Report();
    EXPECT_EQ(Active<Scrimlands::RewardClaimPopup>(), nullptr) << "a skip has no box to reveal";
}

TEST_F(PopupJourney, TheMenuPanelsSkipOfATrialsWaitShowsItsReceipt) {
    const Scrimlands::Sport sport = Game::SelectedSport();
    const engine::DateTime opens = m_host.LocalBackend()->Now() + std::chrono::minutes(30);
    EditAndRestart([sport, opens](Scrimlands::Backend::Account& account) {
        account.inventory.gems = 1000;
        account.careers[sport].trialOpensAt = opens;
    });
    const Scrimlands::Challenge* challenge = Game::SportManager().GetCurrentChallenge(sport);
    ASSERT_TRUE(challenge && challenge->IsOnTimer()) << Report();
    const int price = Game::SportManager().GetChallengeRegenGemPrice(sport);
    Game::HomeTrackManager().EnterHomeTrack(true);
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::LobbyState>() != nullptr; }, 120)) << Report();
    Scrimlands::MenuBaseState* menu = Active<Scrimlands::LobbyState>();
    menu->skipChallengeTimer();
    ASSERT_TRUE(ConfirmPurchase());
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::PurchaseSuccessPopup>() != nullptr; })) << Report();
    m_driver.Step(10);
    EXPECT_EQ(Stored().inventory.gems, 1000 - price);
    const std::vector<std::string> texts = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(texts, "The next trial - yours now!"), texts.end()) << Report();
    EXPECT_NE(std::ranges::find(texts, fmt::format("Paid {} gems.", price)), texts.end()) << Report();
}

TEST_F(PopupJourney, AWaitBoughtForGemsIsAskedAboutAndItsReceiptOutlastsADoubleTapOnBuy) {
    using Scrimlands::MissionGameMode;
    const Scrimlands::Sport sport = Game::SelectedSport();
    const auto trialWaits = [sport] {
        const Scrimlands::Challenge* challenge = Game::SportManager().GetCurrentChallenge(sport);
        return challenge && challenge->IsOnTimer();
    };
    const auto boardOf = [sport](const Scrimlands::Backend::Account& account) {
        for (const auto& board : account.missions)
            if (board.sport == sport && board.gameMode == MissionGameMode::single) return board;
        return Scrimlands::Backend::MissionBoard{};
    };
    const auto lobby = [this] {
        Game::FTUEManager().SetDisabled(true);
        Game::HomeTrackManager().EnterHomeTrack(true);
        return Until([this] { return Active<Scrimlands::LobbyState>() != nullptr; }, 120);
    };
    struct Purchase {
        std::string name;
        std::string picture;
        std::string question;
        std::string receipt;
        std::function<void(Scrimlands::Backend::Account&, engine::DateTime)> edit;
        /// Brings up the screen that sells it; false when it does not come.
        std::function<bool()> open;
        /// The press that pays, and what it buys.
        std::function<void()> press;
        std::function<int()> price;
        std::function<bool()> bought;
    };
    const std::vector<Purchase> purchases = {
        {"the cooldown popup's skip", "cooldown", "Skip the wait for {} gems?", "The next trial - yours now!",
         [sport](auto& account, engine::DateTime opens) { account.careers[sport].trialOpensAt = opens; },
         [this] {
             Game::Popups().OpenRankProgression();
             if (!Until([this] { return Active<Scrimlands::RankProgressionPopup>() != nullptr; })) return false;
             Active<Scrimlands::RankProgressionPopup>()->onClickPlay();
             return Until([this] { return Active<Scrimlands::RankTrialCooldownPopup>() != nullptr; });
         },
         [this] { Active<Scrimlands::RankTrialCooldownPopup>()->onClickSkip(); },
         [sport] { return Game::SportManager().GetChallengeRegenGemPrice(sport); },
         [trialWaits] { return !trialWaits(); }},
        {"the lobby panel's skip", "lobby-trial", "Skip the wait for {} gems?", "The next trial - yours now!",
         [sport](auto& account, engine::DateTime opens) { account.careers[sport].trialOpensAt = opens; }, lobby,
         [this] { Active<Scrimlands::LobbyState>()->skipChallengeTimer(); },
         [sport] { return Game::SportManager().GetChallengeRegenGemPrice(sport); },
         [trialWaits] { return !trialWaits(); }},
        {"the missions' refresh", "lobby-missions", "New missions for {} gems?", "New missions - yours now!",
         [sport](auto& account, engine::DateTime regen) {
             for (auto& board : account.missions) {
                 if (board.sport != sport || board.gameMode != MissionGameMode::single) continue;
                 board.missions.pop_back();
                 board.nextRegenTime = regen;
             }
         },
         lobby, [this] { Active<Scrimlands::LobbyState>()->skipMissionTimer(MissionGameMode::single); },
         [sport] { return Game::MissionManager().GetMissionRegenGemPrice(MissionGameMode::single, sport); },
         [this, boardOf] { return !boardOf(Stored()).nextRegenTime; }},
    };
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.name);
        const engine::DateTime later = m_host.LocalBackend()->Now() + std::chrono::minutes(30);
        EditAndRestart([&](Scrimlands::Backend::Account& account) {
            account.inventory.gems = 1000;
            purchase.edit(account, later);
        });
        if (auto* offer = Active<Scrimlands::MainMenuOfferPopup>()) offer->Exit();
        m_driver.Step(2);
        ASSERT_TRUE(purchase.open()) << Report();
        const int price = purchase.price();
        ASSERT_GT(price, 0);
        const auto shows = [this](const std::string& text) {
            const std::vector<std::string> texts = m_driver.VisibleTexts();
            return std::ranges::find(texts, text) != texts.end();
        };

        // The press asks, in words of what it buys; Cancel leaves the gems and the wait as they were.
        purchase.press();
        ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("PurchaseConfirmationPopup"); }, 5)) << Report();
        m_driver.Step(5);
        EXPECT_TRUE(shows(fmt::format(fmt::runtime(purchase.question), price))) << Report();
        EXPECT_TRUE(shows("You have 1000 gems.")) << Report();
        Picture("popups-gems-question-" + purchase.picture);
        ASSERT_TRUE(Press(m_driver.FindButton("Cancel").value().element)) << Report();
        ASSERT_TRUE(Until([this] { return !m_driver.IsStateActive("PurchaseConfirmationPopup"); }, 5)) << Report();
        m_driver.Step(30);
        EXPECT_EQ(Stored().inventory.gems, 1000);
        EXPECT_EQ(Game::PlayerData().Gems(), 1000);
        EXPECT_FALSE(purchase.bought());
        EXPECT_EQ(Active<Scrimlands::PurchaseSuccessPopup>(), nullptr);

        // A double tap on BUY pays once: its second tap, on the screen that the question leaves, asks nothing more.
        // The receipt comes a frame or two later, and a tap in its first moments, where BUY was or on its own button,
        // is the rest of that double tap: the receipt stays up to be read.
        purchase.press();
        ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("PurchaseConfirmationPopup"); }, 5)) << Report();
        m_driver.Step(5);
        const engine::float2 buy = m_driver.FindButton("BUY").value().center;
        m_driver.TapAt(buy);
        m_driver.Step(1);
        m_driver.TapAt(buy);
        ASSERT_TRUE(Until([this] { return m_driver.IsStateActive("PurchaseSuccessPopup"); }, 2)) << Report();
        m_driver.TapAt(buy);
        m_driver.TapAt(m_driver.FindButton("yes_button").value().center);
        m_driver.Step(10);
        ASSERT_TRUE(m_driver.IsStateActive("PurchaseSuccessPopup")) << "the double tap closed the receipt unread";
        EXPECT_TRUE(shows(purchase.receipt)) << Report();
        EXPECT_TRUE(shows(fmt::format("Paid {} gems.", price))) << Report();
        Picture("popups-gems-receipt-" + purchase.picture);
        EXPECT_TRUE(purchase.bought());
        EXPECT_EQ(Stored().inventory.gems, 1000 - price);
        EXPECT_EQ(Game::PlayerData().Gems(), 1000 - price);
        // Once it has been in sight, its button takes the tap.
        m_driver.Step(int(Scrimlands::PurchaseSuccessPopup::TAPS_AFTER_SECONDS * 60));
        m_driver.Tap("yes_button");
        ASSERT_TRUE(Until([this] { return !m_driver.IsStateActive("PurchaseSuccessPopup"); }, 5)) << Report();
        EXPECT_EQ(Stored().inventory.gems, 1000 - price);
    }
}

TEST_F(PopupJourney, TheFifthTrialOfARankShowsTheNewRankAndTheTopLevelsTrialShowsNone) {
    const Scrimlands::Sport sport = Game::SelectedSport();
    const auto tapThroughRewards = [this] {
        return Until([this] {
            // The main menu's offer may come up over everything meanwhile; one under the trials is left alone, as
            // closing it would close what is over it.
            if (auto* offer = Active<Scrimlands::MainMenuOfferPopup>(); offer && !offer->SubState()) offer->Exit();
            Scrimlands::RewardClaimPopup* claim = Active<Scrimlands::RewardClaimPopup>();
            if (claim) claim->Continue();
            return claim == nullptr;
        });
    };
    // Every mentor of the sport is unlocked, so that no mentor token of a reward asks for an unlock.
    std::vector<std::string> mentors;
    for (const auto& [style, mentor] : Game::MentorsManager().GetMentors(sport)) mentors.push_back(mentor->m_mentorId);
    const auto claimFifth = [&](int level) {
        EditAndRestart([sport, level, &mentors](Scrimlands::Backend::Account& account) {
            account.careers[sport].level = level;
            account.careers[sport].isTrialWon = true;
            for (const std::string& id : mentors) account.inventory.mentors.try_emplace(id, 0);
        });
        // The offer that the main menu may open by itself is closed first, as a player would.
        if (auto* offer = Active<Scrimlands::MainMenuOfferPopup>()) offer->Exit();
        m_driver.Step(2);
        Game::Popups().OpenRankProgression();
        EXPECT_TRUE(Until([this] { return Active<Scrimlands::RankProgressionPopup>() != nullptr; })) << Report();
        Scrimlands::RankProgressionPopup* trials = Active<Scrimlands::RankProgressionPopup>();
        if (!trials) return trials;
        EXPECT_TRUE(trials->Steps().at(4)->IsClaimable());
        // Pressed twice before the reward popup covers it: one claim.
        trials->claim();
        trials->claim();
        EXPECT_TRUE(Until([this] { return Active<Scrimlands::RewardClaimPopup>() != nullptr; })) << Report();
        // The new rank waits for the rewards to have been shown.
        EXPECT_FALSE(trials->RankUpUI());
        EXPECT_TRUE(tapThroughRewards()) << Report();
        return trials;
    };

    // Level 5: the new rank, celebrated first; the question whether the game is fun follows its end.
    Scrimlands::RankProgressionPopup* trials = claimFifth(5);
    ASSERT_TRUE(trials);
    EXPECT_EQ(Game::SportManager().GetLevel(sport), 6);
    ASSERT_TRUE(trials->RankUpUI());
    const auto continueShown = [trials] { return trials->RankUpUI()->ContinueButton().BaseElement().Activity(); };
    ASSERT_TRUE(Until(continueShown, 5)) << Report();
    m_driver.Step(10);
    Picture("popups-rank-up");
    EXPECT_EQ(&App::RootState().ActiveState(), trials) << "nothing covers the new rank\n" << Report();
    EXPECT_FALSE(App::SettingsManager().LoadSetting<bool>("rating_given").value_or(false));
    trials->RankUpUI()->ContinueButton().BaseElementController().OnRelease();
    ASSERT_TRUE(Until([trials] { return trials->RankUpUI() == nullptr; }, 5)) << Report();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RatingPopup>() != nullptr; })) << Report();
    Picture("popups-rank-up-rating");
    EXPECT_TRUE(App::SettingsManager().LoadSetting<bool>("rating_given").value_or(false));
    Active<Scrimlands::RatingPopup>()->OnNoSupport();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RatingPopup>() == nullptr; })) << Report();
    ASSERT_EQ(trials->Steps().size(), 5u);
    EXPECT_TRUE(trials->Steps()[0]->IsCurrent());
    EXPECT_TRUE(trials->Container()->ZVContentRank().BaseElement().Activity()) << "the next rank";

    // Level 10: the next rank, and the question is not asked again.
    trials = claimFifth(10);
    ASSERT_TRUE(trials);
    EXPECT_TRUE(trials->RankUpUI());
    ASSERT_TRUE(Until([trials] { return trials->RankUpUI()->ContinueButton().BaseElement().Activity(); }, 5))
        << Report();
    trials->RankUpUI()->ContinueButton().BaseElementController().OnRelease();
    ASSERT_TRUE(Until([trials] { return trials->RankUpUI() == nullptr; }, 5)) << Report();
    m_driver.Step(10);
    EXPECT_EQ(Active<Scrimlands::RatingPopup>(), nullptr);
    EXPECT_EQ(&App::RootState().ActiveState(), trials) << Report();

    // The top level: its trial stays, and claiming it brings no new rank.
    const int top = Game::SportManager().MaxLevel();
    ASSERT_EQ(top % Scrimlands::SportManager::RANK_CHALLENGE_COUNT, 0);
    trials = claimFifth(top);
    ASSERT_TRUE(trials);
    EXPECT_EQ(Game::SportManager().GetLevel(sport), top);
    EXPECT_EQ(Stored().careers[sport].level, top);
    EXPECT_FALSE(trials->RankUpUI());
    EXPECT_TRUE(trials->Steps().at(4)->IsCurrent());
    EXPECT_FALSE(trials->Steps().at(4)->IsClaimable());
    // The play button stands under the step to ride for, once the steps have been laid out.
    m_driver.Step(3);
    const Tolvex::UIElement play = trials->Container()->ZVButtonBaseCircle().BaseElement();
    EXPECT_TRUE(play.Activity());
    EXPECT_NEAR(play.ScreenCenter().x, trials->Steps()[4]->UIA()->ProgressBar().ScreenCenter().x, 2.0f);
    EXPECT_FALSE(trials->Container()->ZVContentRank().BaseElement().Activity()) << "no rank after the top one";
}

/// A player who has won the trials below the fourth, with what they gave.
class FourthTrialPopupJourney : public PopupJourney {
protected:
    FourthTrialPopupJourney() : PopupJourney(StartLevel{4}) {}
};

// The summary of a trial's box marks as new only what this box unlocked: the cards for a trick that an earlier trial
// gave come as its upgrade, with their amount and no badge.
TEST_F(FourthTrialPopupJourney, ATrialsSummaryMarksNewOnlyWhatItsBoxUnlocked) {
    const auto owned = Stored().inventory.tricks;
    Scrimlands::RankProgressionPopup* trials = OpenTrialsAt(4, true);
    ASSERT_TRUE(trials);
    ASSERT_TRUE(trials->Steps().at(3)->IsClaimable());
    trials->claim();
    ASSERT_TRUE(Until([this] {
        const auto* reward = Active<Scrimlands::RewardClaimPopup>();
        if (!reward) return false;
        if (reward->GroupCount() > 0 && reward->GroupIndex() == reward->GroupCount()) return true;
        m_driver.TapAt({640, 360});
        m_driver.Step(40);
        return false;
    })) << Report();
    Picture("popups-fourth-trial-summary");
    const auto* popup = Active<Scrimlands::RewardClaimPopup>();
    ASSERT_TRUE(popup);
    int fromEarlier = 0, badges = 0;
    for (const auto& entry : popup->Major()) {
        const bool unlocked =
            std::ranges::any_of(popup->Unlocks(), [&](const auto& u) { return u.name == entry.name; });
        if (entry.category == "trickCards" && owned.contains(entry.name)) {
            ++fromEarlier;
            EXPECT_FALSE(unlocked) << entry.name << " was owned before the claim";
            EXPECT_GT(entry.amount, 1) << entry.name;
        }
    }
    for (Pravix::UIElement badge : m_driver.ElementsNamed("NEW"))
        if (badge.IsActive()) ++badges;
    EXPECT_GE(fromEarlier, 1) << "the box brings the upgrade cards of the trick before\n" << Report();
    EXPECT_EQ(badges, static_cast<int>(popup->Unlocks().size())) << Report();
}

TEST_F(PopupJourney, ARefusedClaimOfARanksFifthTrialShowsNoNewRank) {
    const Scrimlands::Sport sport = Game::SelectedSport();
    Scrimlands::RankProgressionPopup* trials = OpenTrialsAt(5, true);
    ASSERT_TRUE(trials);
    ASSERT_TRUE(trials->Steps().at(4)->IsClaimable());
    // The trial is no longer won by the time the claim arrives: the backend refuses it.
    m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [sport](Scrimlands::Backend::Account& a) {
        a.careers[sport].isTrialWon = false;
    });
    trials->claim();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RewardClaimPopup>() == nullptr; })) << Report();
    m_driver.Step(10);
    EXPECT_EQ(Game::SportManager().GetLevel(sport), 5);
    EXPECT_FALSE(trials->RankUpUI()) << "a refused claim is no new rank\n" << Report();
}

TEST_F(PopupJourney, OverARanksLastTrialTheFingerOnPlayLeavesTheNextRanksBadgeInSight) {
    // The finger on the round button comes from its upper right, or from its upper left over the last step.
    const std::function<std::string(const Tolvex::UIElement&)> fingerAnimation =
        [&fingerAnimation](const Tolvex::UIElement& element) {
            if (!element.IsActive()) return std::string();
            for (Pravix::Graphics* graphics : element.Graphics())
                if (auto* skeleton = dynamic_cast<Pravix::SpineSkeleton*>(graphics))
                    return skeleton->GetAnimationName();
            for (int i = 0; i < element.ChildCount(); ++i)
                if (std::string found = fingerAnimation(element.GetChildAt(i)); !found.empty()) return found;
            return std::string();
        };
    for (const auto& [level, lastStep] : std::vector<std::pair<int, bool>>{{9, false}, {10, true}}) {
        SCOPED_TRACE(level);
        Scrimlands::RankProgressionPopup* trials = OpenTrialsAt(level, false);
        ASSERT_TRUE(trials);
        const int current = lastStep ? 4 : 3;
        ASSERT_TRUE(trials->Steps().at(current)->IsCurrent());
        m_driver.Step(3);
        if (lastStep) Picture("popups-rank-trial-last");

        const Tolvex::UIElement play = trials->Container()->ZVButtonBaseCircle().BaseElement();
        ASSERT_TRUE(play.Activity());
        ASSERT_TRUE(trials->Container()->ZVContentRank().BaseElement().Activity()) << "the next rank's badge";
        EXPECT_EQ(fingerAnimation(play), lastStep ? "tap_bottom_right" : "tap_bottom_left") << Report();
        const Tolvex::UIElement bar = trials->Steps()[current]->UIA()->ProgressBar();
        EXPECT_NEAR(play.ScreenCenter().x, bar.ScreenCenter().x, 2.0f) << "the round button stands on its step";
        trials->Exit();
        m_driver.Step(2);
    }
}

// The current trial's label ("RANK 1-1") floats over its card clear of the card's black frame: standing on the frame,
// its foot read as cut off by the card.
TEST_F(PopupJourney, TheCurrentTrialsLabelStandsOverItsCard) {
    Scrimlands::RankProgressionPopup* trials = OpenTrialsAt(1, false);
    ASSERT_TRUE(trials);
    m_driver.Step(3);
    const Scrimlands::RankRewardUI& step = *trials->Steps().at(0);
    ASSERT_TRUE(step.IsCurrent() && step.SelectionContent());
    const Tolvex::UIElement label =
        Testing::Descend(step.SelectionContent()->ZVTextFloatingReward().BaseElement(), {"text"});
    const Kandrel::Rect drawn = Testing::DrawnTextRect(label);
    const Kandrel::Rect card = Testing::DrawnRect(step.UIA()->ZVButtonBase().BaseElement());
    EXPECT_GE(drawn.y, card.y + card.height) << drawn.ToString() << " on the card " << card.ToString();
}

TEST_F(PopupJourney, TheCooldownLineStandsOverTheSkipCard) {
    const engine::DateTime now = m_host.LocalBackend()->Now();
    const Scrimlands::Sport sport = Game::SelectedSport();
    EditAndRestart([&](Scrimlands::Backend::Account& account) {
        account.careers[sport].trialOpensAt = now + std::chrono::minutes(30);
    });
    Game::Popups().OpenRankProgression();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RankProgressionPopup>() != nullptr; })) << Report();
    Active<Scrimlands::RankProgressionPopup>()->onClickPlay();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RankTrialCooldownPopup>() != nullptr; })) << Report();
    m_driver.Step(3);
    const Scrimlands::RankTrialCooldownPopup& popup = *Active<Scrimlands::RankTrialCooldownPopup>();
    const Tolvex::UIElement line = Testing::Descend(
        popup.SkipCard()->VZContentProgressionSelection().ZVTextFloatingReward().BaseElement(), {"text"});
    const Kandrel::Rect drawn = Testing::DrawnTextRect(line);
    const Kandrel::Rect card = Testing::DrawnRect(popup.Container()->ZVButtonBase().BaseElement());
    EXPECT_GE(drawn.y, card.y + card.height) << drawn.ToString() << " on the card " << card.ToString();
}

// Freerun's long name leaves its statistics the narrowest panel of the trial pages; they stay readable on any screen.
TEST_F(PopupJourney, EveryTrialsRewardIsNamedForWhatThePlayerGets) {
    // The trial path writes each reward's name over its box: a name with a word that reads as no reward at all, such
    // as "Nothing Trick", tells a player that the trial gives nothing. The same goes for a trick's own name, which the
    // box, its reveal and every score in a run show. A box that brings a piece and a trick names both ("Big Dune +
    // Tabletop"), so that the piece that comes out of it is the one that its trial promised.
    using Scrimlands::Sport;
    const auto saysNothing = [](const std::string& name) {
        for (const std::string& word : Kandrel::Split(Kandrel::ToLower(name), ' ', Kandrel::SplitOptions::RemoveEmpty))
            for (const char* nothing : {"nothing", "none", "empty", "null", "zero"})
                if (word == nothing) return true;
        return false;
    };
    for (const Sport sport : {Sport::BMX, Sport::SKATE, Sport::FREERUN}) {
        using enum Scrimlands::TrickType;
        for (const Scrimlands::TrickType type :
             {quickTrick, airSpot, defaultGrind, grindSpot, defaultVault, vaultSpot}) {
            for (const auto& trick : Game::TrickManager().GetTricks(type, sport))
                EXPECT_FALSE(saysNothing(trick->GetName())) << trick->id << " is called " << trick->GetName();
        }
        for (const Scrimlands::ChallengeResponseData& trial : Game::SportManager().GetChallengeDefinitions(sport)) {
            const Scrimlands::GachaData* box = Game::GachaManager().GetGachaData(trial.rewardGacha);
            ASSERT_NE(box, nullptr) << trial.rewardGacha;
            const std::string name = Kandrel::ToLower(box->GetName());
            EXPECT_NE(name, Kandrel::ToLower(trial.rewardGacha)) << "a name of its own";
            EXPECT_FALSE(saysNothing(name)) << trial.rewardGacha << " is named " << name;
            std::vector<std::string> parts;
            for (size_t start = 0;;) {
                const size_t plus = name.find(" + ", start);
                parts.push_back(name.substr(start, plus - start));
                if (plus == std::string::npos) break;
                start = plus + 3;
            }
            const auto named = [&](const std::string& thing) {
                return std::ranges::find(parts, Kandrel::ToLower(thing)) != parts.end();
            };
            // A box named after a trick gives that trick's cards.
            for (const Scrimlands::TrickType type :
                 {Scrimlands::TrickType::airSpot, Scrimlands::TrickType::grindSpot, Scrimlands::TrickType::vaultSpot}) {
                for (const auto& trick : Game::TrickManager().GetTricks(type, sport)) {
                    if (!named(trick->GetName())) continue;
                    bool gives = false;
                    for (const auto& item : box->Items()) {
                        const auto* cards = dynamic_cast<const Scrimlands::TrickCardGachaItem*>(item.get());
                        gives = gives || (cards && cards->GetConfig().id == trick->id);
                    }
                    EXPECT_TRUE(gives) << trial.rewardGacha << " is named " << name << " and gives none of its cards";
                }
            }
            // Every piece that it gives is in its name.
            for (const auto& item : box->Items()) {
                const auto* piece = dynamic_cast<const Scrimlands::TrackPieceGachaItem*>(item.get());
                if (!piece || piece->GetConfig().id.empty()) continue;
                EXPECT_TRUE(named(Scrimlands::Localized(piece->GetConfig().id)))
                    << trial.rewardGacha << " is named " << name << " and gives "
                    << Scrimlands::Localized(piece->GetConfig().id);
            }
        }
    }
}

/// The trial path at a size of screen of its own.
class RewardNamesJourney : public PopupJourney, public testing::WithParamInterface<engine::int2> {
protected:
    RewardNamesJourney() : PopupJourney(GetParam()) {}
};

// Each box's name stands on one line over its box, as the others do: a name that wrapped stood on two lines above its
// box, its first line cut at the plus. Every trial's name of every sport is written into each of the five steps.
TEST_P(RewardNamesJourney, EveryTrialsRewardNameStandsOnOneLineOverItsBox) {
    Game::Popups().OpenRankProgression();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RankProgressionPopup>() != nullptr; })) << Report();
    AnswerTheTutorialsWelcome();
    m_driver.Step(3);
    const Scrimlands::RankProgressionPopup* trials = Active<Scrimlands::RankProgressionPopup>();
    ASSERT_NE(trials, nullptr) << Report();
    const std::function<Tolvex::UIElement(Tolvex::UIElement)> nameOf = [&](Tolvex::UIElement element) {
        for (Tolvex::UIElement child : element.Children()) {
            if (child.Name() == "ZV Text Floating Reward") return Testing::Descend(child, {"text"});
            if (const Tolvex::UIElement found = nameOf(child)) return found;
        }
        return Tolvex::UIElement();
    };
    std::vector<std::string> names;
    for (const Scrimlands::Sport sport :
         {Scrimlands::Sport::BMX, Scrimlands::Sport::SKATE, Scrimlands::Sport::FREERUN}) {
        for (const Scrimlands::ChallengeResponseData& trial : Game::SportManager().GetChallengeDefinitions(sport)) {
            const Scrimlands::GachaData* box = Game::GachaManager().GetGachaData(trial.rewardGacha);
            ASSERT_NE(box, nullptr) << trial.rewardGacha;
            names.push_back(box->GetName());
        }
    }
    ASSERT_GT(names.size(), 30u);
    for (size_t i = 0; i < trials->Steps().size(); ++i) {
        const Tolvex::UIElement text = nameOf(trials->Steps()[i]->UIA()->ZVButtonReward().BaseElement());
        ASSERT_TRUE(text) << i;
        for (const std::string& name : names) {
            Testing::TextPart(text).SetDefaultContent(name);
            m_driver.Step(1);
            EXPECT_EQ(Testing::TextPart(text).GetRowCount(), 1) << "step " << i << ": " << name;
        }
        // The second rank's names, as its path shows them.
        Testing::TextPart(text).SetDefaultContent(names.at(5 + i));
    }
    m_driver.Step(2);
    Picture(fmt::format("reward-names-{}x{}", GetParam().x, GetParam().y));
}

INSTANTIATE_TEST_SUITE_P(, RewardNamesJourney, testing::Values(engine::int2{1280, 720}, engine::int2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_F(PopupJourney, FreerunsTrialPageShowsItsPointsTableReadably) {
    Game::Instance().ChangeSport(Scrimlands::Sport::FREERUN);
    if (auto* offer = Active<Scrimlands::MainMenuOfferPopup>()) offer->Exit();
    m_driver.Step(2);
    Game::Popups().OpenRankProgression();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RankProgressionPopup>() != nullptr; })) << Report();
    AnswerTheTutorialsWelcome();
    Picture("popups-rank-trial-freerun");
    Scrimlands::RankProgressionPopup* trials = Active<Scrimlands::RankProgressionPopup>();
    const Tolvex::UIElement stats = trials->Container()->ZVContainerRankHeader().RankStatsContainer();
    std::vector<Tolvex::UIElement> icons;
    const std::function<void(const Tolvex::UIElement&)> collect = [&](const Tolvex::UIElement& element) {
        if (element.Name() == "icon") icons.push_back(element);
        for (int i = 0; i < element.ChildCount(); ++i) collect(element.GetChildAt(i));
    };
    collect(stats);
    ASSERT_EQ(icons.size(), Game::TrickStatsManager().GetStats(Scrimlands::Sport::FREERUN).size()) << Report();
    Tolvex::UIElement screen = stats;
    while (screen.Parent()) screen = screen.Parent();
    // A statistic's icon is 80 high at full size; shrunk below two thirds of that, its points cannot be read.
    const float unit = screen.ScreenSize().y / 1080;
    for (const Tolvex::UIElement& icon : icons) EXPECT_GE(icon.ScreenSize().y, 80 * unit * 2 / 3) << Report();
}

TEST_F(PopupJourney, TheThirdRankIsCelebratedBeforeItsMentorIsChosen) {
    const Scrimlands::Sport sport = Game::SelectedSport();
    EditAndRestart([sport](Scrimlands::Backend::Account& account) {
        account.careers[sport].level = 10;
        account.careers[sport].isTrialWon = true;
    });
    if (auto* offer = Active<Scrimlands::MainMenuOfferPopup>()) offer->Exit();
    m_driver.Step(2);
    ASSERT_FALSE(Game::MentorsManager().IsUnlockAvailable(sport)) << "the fifth trial brings the token";
    Game::Popups().OpenRankProgression();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RankProgressionPopup>() != nullptr; })) << Report();
    Scrimlands::RankProgressionPopup* trials = Active<Scrimlands::RankProgressionPopup>();
    trials->claim();
    // The reward is revealed as any other, and no mentor comes over it.
    ASSERT_TRUE(Until([this, trials] {
        if (auto* offer = Active<Scrimlands::MainMenuOfferPopup>(); offer && !offer->SubState()) offer->Exit();
        EXPECT_EQ(Active<Scrimlands::MentorUnlockPopup>(), nullptr);
        Scrimlands::RewardClaimPopup* claim = Active<Scrimlands::RewardClaimPopup>();
        if (claim) claim->Continue();
        return claim == nullptr && trials->RankUpUI() != nullptr;
    })) << Report();
    EXPECT_TRUE(Game::MentorsManager().IsUnlockAvailable(sport));
    const auto continueShown = [trials] { return trials->RankUpUI()->ContinueButton().BaseElement().Activity(); };
    ASSERT_TRUE(Until(continueShown, 5)) << Report();
    m_driver.Step(10);
    EXPECT_EQ(&App::RootState().ActiveState(), trials) << "the new rank is seen first\n" << Report();
    Picture("popups-rank-3");

    // Its end brings the mentors to choose from; the celebration is gone from under them.
    trials->RankUpUI()->ContinueButton().BaseElementController().OnRelease();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::MentorUnlockPopup>() != nullptr; })) << Report();
    EXPECT_EQ(trials->RankUpUI(), nullptr);
    Picture("popups-rank-3-mentor");
}

// Two boxes, the first with a new trick and gems, the second with coins: each box is opened by one tap, taps while it
// opens are lost, its new trick comes without a tap, its overview follows, and the next tap brings the second box
// with its mark turned white; after its overview the claim button shows, and one more tap closes.
TEST_F(PopupJourney, TwoBoxesAreRevealedInTurnAndTheLastTapCloses) {
    const Scrimlands::Sport sport = Game::SelectedSport();
    const auto tricks = Game::TrickManager().GetAirTricks(sport);
    ASSERT_FALSE(tricks.empty());
    const std::string trick = tricks.front()->id;
    const Kandrel::Ptr<Scrimlands::RewardClaimPopup> reward = Game::Popups().OpenRewardClaim();
    ASSERT_TRUE(Until([this, &reward] { return Active<Scrimlands::RewardClaimPopup>() == reward.Get(); })) << Report();
    reward->Proceed(GrantOf({{{"trick", trick, 1}, {"resource", "gems", 10}}, {{"resource", "coins", 5}}}));

    const auto colours = [&reward] {
        std::vector<Kandrel::Color> shown;
        for (const auto& indicator : reward->GroupIndicators()) shown.push_back(indicator->Parameters().m_imageColor);
        return shown;
    };
    const Kandrel::Color white("FFFFFF"), grey("888888");
    ASSERT_EQ(reward->GroupCount(), 2);
    EXPECT_EQ(colours(), (std::vector{white, grey}));
    EXPECT_TRUE(reward->LootboxVisible());
    EXPECT_FALSE(reward->Screen()->ClaimButton().Activity());
    // The box opens on one tap; the taps while it opens are lost, and its new trick comes by itself.
    reward->Continue();
    reward->Continue();
    reward->Continue();
    EXPECT_EQ(reward->NewIndex(), 0);
    ASSERT_TRUE(Until([&reward] { return reward->NewIndex() == 1; }, 2)) << Report();
    EXPECT_EQ(reward->GroupIndex(), 0);
    m_driver.Step(30);
    Picture("reward-two-boxes-new-trick");
    // The overview lists the trick's card, new and without an amount, and the gems.
    reward->Continue();
    EXPECT_FALSE(reward->LootboxVisible());
    EXPECT_EQ(reward->GroupIndex(), 1);
    ASSERT_EQ(reward->Major().size(), 1u);
    EXPECT_EQ(reward->Major()[0].category, "trickCards");
    EXPECT_EQ(reward->Major()[0].amount, 0);
    ASSERT_EQ(reward->Minor().size(), 1u);
    EXPECT_EQ(reward->Minor()[0].name, "gems");
    EXPECT_EQ(colours(), (std::vector{white, grey}));
    m_driver.Step(30);
    Picture("reward-two-boxes-overview-1");
    // The second box, with its mark white, and straight to its overview once open.
    reward->Continue();
    EXPECT_TRUE(reward->LootboxVisible());
    EXPECT_EQ(colours(), (std::vector{white, white}));
    reward->Continue();
    ASSERT_TRUE(Until([&reward] { return !reward->LootboxVisible(); }, 2)) << Report();
    EXPECT_EQ(reward->GroupIndex(), 2);
    ASSERT_EQ(reward->Minor().size(), 1u);
    EXPECT_EQ(reward->Minor()[0].name, "coins");
    EXPECT_TRUE(reward->Major().empty());
    EXPECT_TRUE(reward->Screen()->ClaimButton().Activity());
    EXPECT_FALSE(reward->HasClosed());
    m_driver.Step(30);
    Picture("reward-two-boxes-overview-2");
    reward->Continue();
    EXPECT_TRUE(reward->HasClosed());
}

// A grant handed over before its popup has opened, as a purchase's is, that brings a mentor within reach: the mentors
// to choose from come over the reward popup, which waits behind them and leaves only once they have closed.
TEST_F(PopupJourney, AGrantThatComesBeforeItsPopupWaitsBehindTheMentorChoiceItBrings) {
    const Scrimlands::Sport sport = Game::SelectedSport();
    EditAndRestart([sport](Scrimlands::Backend::Account& account) { account.careers[sport].level = 11; });
    if (auto* offer = Active<Scrimlands::MainMenuOfferPopup>()) offer->Exit();
    m_driver.Step(2);
    ASSERT_FALSE(Game::MentorsManager().IsUnlockAvailable(sport));
    int tokens = INT_MAX;
    for (const auto& [style, mentor] : Game::MentorsManager().GetMentors(sport))
        tokens = std::min(tokens, mentor->m_tokenCost);
    ASSERT_LT(tokens, INT_MAX);

    // The grant carries the state that results from it: the stored one, with the token added.
    Scrimlands::AddResourceResponseData grant = GrantOf({{{"mentorToken", engine::EnumName(sport), tokens}}});
    grant.inventory.mentorTokens[sport] = tokens;

    const Kandrel::Ptr<Scrimlands::RewardClaimPopup> reward = Game::Popups().OpenRewardClaim();
    Game::Popups().DeliverReward(reward, grant);
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::MentorUnlockPopup>() != nullptr; })) << Report();
    EXPECT_TRUE(Game::MentorsManager().IsUnlockAvailable(sport));
    EXPECT_FALSE(reward->HasClosed()) << "the reward popup left before the mentors came\n" << Report();
    EXPECT_EQ(Active<Scrimlands::MentorUnlockPopup>()->ParentState(), reward.Get());
    EXPECT_EQ(reward->Screen(), nullptr) << "the mentors take the place of the reveal";
    m_driver.Step(10);
    EXPECT_FALSE(reward->HasClosed()) << Report();
    Picture("popups-grant-mentor-choice");

    Active<Scrimlands::MentorUnlockPopup>()->Exit();
    ASSERT_TRUE(Until([&reward] { return reward->HasClosed(); }, 5)) << Report();
}

// A popup that comes by itself over a screen in use takes no tap as it comes: that tap was aimed at the screen
// under it. Each is tapped on what would choose in it, in its first frame and a quarter second later; once it has
// been in sight, the same tap chooses. It looks ready exactly while it takes taps: faint until then, at full
// strength from the frame on which it takes them.
TEST_F(PopupJourney, APopupThatComesByItselfTakesNoTapAsItComes) {
    const Scrimlands::Sport sport = Game::SelectedSport();
    EditAndRestart([sport](Scrimlands::Backend::Account& account) {
        // The other sports at their third rank with a mentor token: a change of sport brings their mentors.
        for (const Scrimlands::Sport other :
             {Scrimlands::Sport::BMX, Scrimlands::Sport::SKATE, Scrimlands::Sport::FREERUN}) {
            if (other == sport) continue;
            account.careers[other].level = 11;
            account.inventory.mentorTokens[other] = 100;
        }
    });
    if (auto* offer = Active<Scrimlands::MainMenuOfferPopup>()) offer->Exit();
    m_driver.Step(2);

    struct Case {
        std::string name;
        std::function<void()> open;
        std::function<Scrimlands::ZvPopupState*()> popup;
        std::function<bool()> takesTaps;
        /// Where a tap would choose, once the popup is open.
        std::function<std::optional<engine::float2>()> target;
        std::function<bool()> chosen;
    };
    const auto mentors = [this] { return Active<Scrimlands::MentorUnlockPopup>(); };
    const auto rating = [this] { return Active<Scrimlands::RatingPopup>(); };
    const auto mentorsTakeTaps = [mentors] { return mentors()->TakesTaps(); };
    const auto ratingTakesTaps = [rating] { return rating()->TakesTaps(); };
    // The mentors come last: that popup has no way back, and the menu opens it again while a mentor can be chosen.
    const std::vector<Case> cases{
        {"the rating question after a new rank", [] { Game::Popups().OpenRatingPopup(); }, rating, ratingTakesTaps,
         [this]() -> std::optional<engine::float2> {
             const auto no = m_driver.FindButton("no_button");
             if (!no) return std::nullopt;
             return no->center;
         },
         [rating] { return rating()->Content()->Parameters().m_supportPopup; }},
        {"the mentors of a sport that the player changes to",
         [this] {
             std::vector<Scrimlands::Driver::Button> sports;
             for (const auto& button : m_driver.Buttons())
                 if (button.key == "sport_selection_click") sports.push_back(button);
             ASSERT_FALSE(sports.empty()) << Report();
             ASSERT_TRUE(Press(sports.front().element)) << Report();
         },
         mentors, mentorsTakeTaps,
         [mentors]() -> std::optional<engine::float2> {
             for (const auto& card : mentors()->Cards()) {
                 if (!card->GetMentor()->IsUnlockAvailable()) continue;
                 const Kandrel::Float2 center = card->UIA()->ZVButtonBase().BaseElement().ScreenCenter();
                 return engine::float2{center.x, center.y};
             }
             return std::nullopt;
         },
         [mentors] { return mentors()->SelectedButton() != nullptr; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.open();
        ASSERT_TRUE(m_driver.RunUntil([&] { return each.popup() != nullptr; }, 5)) << Report();
        const std::optional<engine::float2> target = each.target();
        ASSERT_TRUE(target) << Report();
        EXPECT_FALSE(each.takesTaps());
        EXPECT_FALSE(LooksReady(*each.popup())) << "it looks ready in its first frame";
        m_driver.TapAt(*target);
        m_driver.Step(15);
        EXPECT_FALSE(each.chosen()) << "a tap in its first frame chose\n" << Report();
        m_driver.TapAt(*target);
        m_driver.Step(2);
        EXPECT_FALSE(each.chosen()) << "a tap a quarter second on chose\n" << Report();
        EXPECT_FALSE(LooksReady(*each.popup())) << "it looks ready while it holds taps off";
        for (int frame = 0; frame < int(Scrimlands::TapGuard::ARRIVING_SECONDS * 60); ++frame) {
            m_driver.Step(1);
            ASSERT_EQ(LooksReady(*each.popup()), each.takesTaps()) << frame << " frames after the second tap";
        }
        EXPECT_TRUE(each.takesTaps());
        m_driver.TapAt(*target);
        m_driver.Step(2);
        EXPECT_TRUE(each.chosen()) << "a tap once it was in sight chose nothing\n" << Report();
        if (&each == &cases.back()) break;
        each.popup()->Exit();
        ASSERT_TRUE(m_driver.RunUntil([&] { return each.popup() == nullptr; }, 5)) << Report();
    }
}

TEST_F(PopupJourney, EachTapOnANewItemOfATrialsRewardMovesOnByOne) {
    Scrimlands::RankProgressionPopup* trials = OpenTrialsAt(2, true);
    ASSERT_TRUE(trials);
    trials->claim();
    Scrimlands::RewardClaimPopup* popup = nullptr;
    ASSERT_TRUE(Until([&] {
        popup = Active<Scrimlands::RewardClaimPopup>();
        return popup && popup->Screen();
    })) << Report();
    m_driver.Step(30);
    // The box opens at a tap, and its first new item follows by itself.
    m_driver.TapAt({640, 360});
    ASSERT_TRUE(Until([&] { return popup->NewIndex() == 1; }, 5)) << Report();
    // The second trial gives a track piece and a trick.
    ASSERT_EQ(popup->NewCount(), 2);
    EXPECT_EQ(popup->Unlocks().at(1).category, "trick");
    // Each new item, whatever it is, goes at one tap on the middle of its picture, also after a wait.
    for (int shown = 1; shown <= popup->NewCount(); ++shown) {
        m_driver.Step(300);
        Picture(fmt::format("popups-new-item-{}", shown));
        m_driver.TapAt({450, 380});
        m_driver.Step(3);
        if (shown < popup->NewCount()) {
            EXPECT_EQ(popup->NewIndex(), shown + 1) << popup->Unlocks().at(shown - 1).category << Report();
        } else {
            EXPECT_EQ(popup->GroupIndex(), 1) << "the overview after the last" << Report();
        }
    }
}

TEST_F(PopupJourney, TheCooldownPopupWaitsForItsOwnSportAndClosesWhenThatWaitIsOver) {
    const Scrimlands::Sport sport = Game::SelectedSport();
    const Scrimlands::Sport other = sport == Scrimlands::Sport::BMX ? Scrimlands::Sport::SKATE : Scrimlands::Sport::BMX;
    const engine::DateTime now = m_host.LocalBackend()->Now();
    EditAndRestart([&](Scrimlands::Backend::Account& account) {
        account.careers[sport].trialOpensAt = now + std::chrono::seconds(60);
        account.careers[other].trialOpensAt = now + std::chrono::seconds(20);
    });
    Game::Popups().OpenRankProgression();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RankProgressionPopup>() != nullptr; })) << Report();
    Active<Scrimlands::RankProgressionPopup>()->onClickPlay();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RankTrialCooldownPopup>() != nullptr; })) << Report();
    Scrimlands::RankTrialCooldownPopup* cooldown = Active<Scrimlands::RankTrialCooldownPopup>();

    // The other sport's wait ends first, and this popup stays.
    m_host.LocalBackend()->AdvanceClock(std::chrono::seconds(30));
    EXPECT_FALSE(Until([this, cooldown] { return Active<Scrimlands::RankTrialCooldownPopup>() != cooldown; }, 30));
    EXPECT_FALSE(Game::SportManager().GetCurrentChallenge(other)->IsOnTimer());
    m_host.LocalBackend()->AdvanceClock(std::chrono::seconds(40));
    EXPECT_TRUE(Until([this] { return Active<Scrimlands::RankTrialCooldownPopup>() == nullptr; }, 60)) << Report();
    EXPECT_FALSE(Game::SportManager().GetCurrentChallenge(sport)->IsOnTimer());
}

TEST_F(PopupJourney, TheTrialsCountdownRunsOnAfterAnotherSportsWaitEndsAndGivesWayToTheScoreAtItsOwnEnd) {
    const Scrimlands::Sport sport = Game::SelectedSport();
    const Scrimlands::Sport other = sport == Scrimlands::Sport::BMX ? Scrimlands::Sport::SKATE : Scrimlands::Sport::BMX;
    const engine::DateTime now = m_host.LocalBackend()->Now();
    EditAndRestart([&](Scrimlands::Backend::Account& account) {
        account.careers[sport].trialOpensAt = now + std::chrono::seconds(90);
        account.careers[other].trialOpensAt = now + std::chrono::seconds(20);
    });
    Game::Popups().OpenRankProgression();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::RankProgressionPopup>() != nullptr; })) << Report();
    const auto selection = [this]() -> Scrimlands::ZVContentProgressionSelectionUIA* {
        for (const auto& step : Active<Scrimlands::RankProgressionPopup>()->Steps())
            if (step->IsCurrent()) return step->SelectionContent();
        return nullptr;
    };
    ASSERT_NE(selection(), nullptr);
    ASSERT_TRUE(selection()->Parameters().m_timerActive);
    const auto shown = [&] { return selection()->ZVTextTimer().Parameters().m_text; };
    const auto expected = [&] {
        const std::string left = Game::SportManager().GetCurrentChallenge(sport)->GetTimerString();
        return Scrimlands::LocalizedFormat("trial_available_in", left, "Trial Available In: " + left);
    };

    // The other sport's wait ends, and the challenges of every sport are fetched again: the page's countdown goes on.
    // The backend's clock is moved on with the game's, which runs faster than the real one here.
    m_host.LocalBackend()->AdvanceClock(std::chrono::seconds(30));
    ASSERT_TRUE(Until([&] { return !Game::SportManager().GetCurrentChallenge(other)->IsOnTimer(); }, 30)) << Report();
    m_driver.Step(10);
    const std::string before = shown();
    m_driver.Step(5 * 60);
    EXPECT_NE(shown(), before) << "the countdown stood still";
    EXPECT_EQ(shown(), expected()) << Report();

    // At its own end the step shows the score to beat again.
    m_host.LocalBackend()->AdvanceClock(std::chrono::seconds(60));
    EXPECT_TRUE(Until([&] { return !selection()->Parameters().m_timerActive; }, 90)) << shown() << Report();
    EXPECT_TRUE(selection()->Parameters().m_scoreVisible);
}

// The main menu's trials button counts down as the trials page does, through another sport's end of its wait.
TEST_F(PopupJourney, TheMenusTrialsButtonCountsOnAfterAnotherSportsWaitEndsAndLightsUpAtItsOwnEnd) {
    const Scrimlands::Sport sport = Game::SelectedSport();
    const Scrimlands::Sport other = sport == Scrimlands::Sport::BMX ? Scrimlands::Sport::SKATE : Scrimlands::Sport::BMX;
    const engine::DateTime now = m_host.LocalBackend()->Now();
    EditAndRestart([&](Scrimlands::Backend::Account& account) {
        account.careers[sport].trialOpensAt = now + std::chrono::seconds(90);
        account.careers[other].trialOpensAt = now + std::chrono::seconds(20);
    });
    const auto button = [this]() -> Scrimlands::RankTrialsButtonUI* {
        const auto* menu = Active<Scrimlands::NewMainMenuState>();
        return menu ? menu->RankTrialsButton() : nullptr;
    };
    ASSERT_TRUE(Until([&] { return button() && button()->Content(); })) << Report();
    ASSERT_TRUE(button()->Content()->ZVTextTimer().BaseElement().Activity()) << "no countdown to begin with";
    const auto shown = [&] { return button()->Content()->ZVTextTimer().Parameters().m_text; };
    const auto expected = [&] {
        const std::string left = Game::SportManager().GetCurrentChallenge(sport)->GetTimerString();
        return Scrimlands::LocalizedFormat("trial_available_in", left, "Trial Available In: " + left);
    };

    m_host.LocalBackend()->AdvanceClock(std::chrono::seconds(30));
    ASSERT_TRUE(Until([&] { return !Game::SportManager().GetCurrentChallenge(other)->IsOnTimer(); }, 30)) << Report();
    m_driver.Step(10);
    ASSERT_NE(button(), nullptr);
    const std::string before = shown();
    m_driver.Step(5 * 60);
    EXPECT_NE(shown(), before) << "the countdown stood still";
    EXPECT_EQ(shown(), expected()) << Report();

    m_host.LocalBackend()->AdvanceClock(std::chrono::seconds(60));
    EXPECT_TRUE(Until([&] { return !button()->Content()->ZVTextTimer().BaseElement().Activity(); }, 90))
        << shown() << Report();
}

TEST_F(PopupJourney, AMailThatTheBackendRefusesStaysUnclaimedAndCanBeClaimedAgain) {
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::MailPopup>() != nullptr; })) << Report();
    Scrimlands::MailPopup& mail = *Active<Scrimlands::MailPopup>();
    // Claimed elsewhere meanwhile: the backend refuses the claim.
    m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [](Scrimlands::Backend::Account& account) {
        account.claimedMails = {"welcome"};
    });
    const int gems = Game::PlayerData().Gems();
    ASSERT_TRUE(mail.OpenUIA()->CallAction("claim"));
    ASSERT_TRUE(Until([&mail] { return !mail.IsClaiming(); })) << Report();
    EXPECT_FALSE(Game::MailManager().GetMail().front().claimed);
    EXPECT_FALSE(mail.Mail().claimed);
    EXPECT_TRUE(mail.OpenUIA()->Parameters().m_claimVisible);
    EXPECT_FALSE(mail.OpenUIA()->Parameters().m_claimedVisible);
    EXPECT_EQ(Game::PlayerData().Gems(), gems);
}

TEST_F(PopupJourney, AMentorIsUnlockedFromTheCardsThenUpgradedOnItsPage) {
    const Scrimlands::Sport sport = Game::SelectedSport();
    // The tokens of one unlock: with more, the menu would offer the next unlock as soon as it has focus again.
    int tokens = INT_MAX;
    for (const auto& [style, mentor] : Game::MentorsManager().GetMentors(sport))
        tokens = std::min(tokens, mentor->m_tokenCost);
    ASSERT_GT(tokens, 0);
    ASSERT_LT(tokens, INT_MAX);
    EditAndRestart([sport, tokens](Scrimlands::Backend::Account& account) {
        // The token comes with the third rank: a player meets the picker there, not before.
        account.careers[sport].level = 11;
        account.inventory.mentorTokens[sport] = tokens;
        account.inventory.streetCred = 100000;
    });
    // The main menu offers the unlock by itself.
    ASSERT_TRUE(Game::MentorsManager().IsUnlockAvailable(sport));
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::MentorUnlockPopup>() != nullptr; })) << Report();
    Scrimlands::MentorUnlockPopup& unlock = *Active<Scrimlands::MentorUnlockPopup>();
    Picture("popups-mentor-unlock");
    ASSERT_EQ(unlock.Cards().size(), 4u);
    // Each style's name stands in the colour of the card under it: a shadow below and to the right of its letters
    // keeps their edge.
    const std::vector<Pravix::UIElement> styles = m_driver.ElementsNamed("ZV Text Floating Style");
    ASSERT_FALSE(styles.empty()) << Report();
    for (Pravix::UIElement style : styles) {
        const Pravix::Text& name = Testing::TextPart(style.GetChildAt(0));
        EXPECT_TRUE(name.GetUnderlayEnabled());
        EXPECT_GT(name.GetUnderlayOffset().x, 0) << name.GetLocalizationId();
        EXPECT_LT(name.GetUnderlayOffset().y, 0) << name.GetLocalizationId();
    }
    Scrimlands::MentorUnlockButtonUI* card = nullptr;
    for (const auto& each : unlock.Cards())
        if (each->GetMentor()->IsUnlockAvailable()) card = each.Get();
    ASSERT_TRUE(card);
    const std::string id = card->GetMentor()->m_mentorId;
    card->onSelect();
    EXPECT_EQ(unlock.SelectedButton(), card);
    card->onChoose();
    EXPECT_FALSE(unlock.Container()->BaseElement().Activity());
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::MentorsPopup>() != nullptr; })) << Report();
    EXPECT_EQ(Active<Scrimlands::MentorUnlockPopup>(), nullptr);
    Scrimlands::MentorsPopup& page = *Active<Scrimlands::MentorsPopup>();
    Picture("popups-mentor-page");
    ASSERT_TRUE(page.ShownMentor());
    EXPECT_EQ(page.ShownMentor()->m_mentorId, id);
    EXPECT_EQ(Stored().inventory.mentors.at(id), 0);

    // Level 0: the first step is the one to buy; the later ones are locked.
    ASSERT_FALSE(page.Steps().empty());
    EXPECT_TRUE(page.Steps()[0]->IsActive());
    for (size_t i = 1; i < page.Steps().size(); ++i) EXPECT_FALSE(page.Steps()[i]->IsActive());
    page.Steps()[0]->upgrade();
    ASSERT_TRUE(Until([&id] { return Game::MentorsManager().GetMentorData(id)->m_level == 1; })) << Report();
    m_driver.Step(5);
    EXPECT_EQ(Stored().inventory.mentors.at(id), 1);
    // The path waits for the reward popup: it is rebuilt once the new level's rewards have been shown.
    ASSERT_TRUE(Active<Scrimlands::RewardClaimPopup>()) << Report();
    EXPECT_TRUE(page.Steps()[0]->IsActive());
    ASSERT_TRUE(Until([this] {
        Scrimlands::RewardClaimPopup* claim = Active<Scrimlands::RewardClaimPopup>();
        if (claim) claim->Continue();
        return claim == nullptr;
    })) << Report();
    ASSERT_EQ(Active<Scrimlands::MentorsPopup>(), &page);
    Picture("popups-mentor-upgraded");
    ASSERT_GT(page.Steps().size(), 1u);
    EXPECT_FALSE(page.Steps()[0]->IsActive());
    EXPECT_TRUE(page.Steps()[1]->IsActive());
}

TEST_F(PopupJourney, TheLeaguesLeadToTheJamSlotsWhichInviteToHostAndJoin) {
    Game::Popups().OpenLeagueProgression();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::LeagueProgressionPopup>() != nullptr; })) << Report();
    Scrimlands::LeagueProgressionPopup& leagues = *Active<Scrimlands::LeagueProgressionPopup>();
    EXPECT_EQ(leagues.BarButtons().size(), 6u);
    EXPECT_EQ(leagues.Rewards().size(), 5u);
    ASSERT_TRUE(leagues.SelectedLeagueButton());
    EXPECT_EQ(leagues.SelectedLeagueButton()->GetLeague(), leagues.CurrentLeague());
    // Another league's rewards, without the way to the jams.
    leagues.onSelectLeague(*leagues.BarButtons().back());
    EXPECT_EQ(leagues.SelectedLeagueButton(), leagues.BarButtons().back().Get());
    EXPECT_EQ(leagues.Rewards().size(), 5u);

    Game::Popups().Open<Scrimlands::JamListPopup>();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::JamListPopup>() != nullptr; })) << Report();
    Scrimlands::JamListPopup& slots = *Active<Scrimlands::JamListPopup>();
    ASSERT_TRUE(slots.HostJamCard() && slots.JoinJamCard());
    EXPECT_EQ(slots.HostJamCard()->GetJam(), nullptr);
    EXPECT_EQ(slots.JoinJamCard()->GetJam(), nullptr);

    // Without jams both slots invite, each at its own price; only the join slot is greyed.
    ASSERT_TRUE(slots.JoinJamCard()->Content());
    EXPECT_TRUE(slots.JoinJamCard()->Content()->Parameters().m_textsVisible);
    EXPECT_TRUE(slots.JoinJamCard()->Content()->ZVContentLevelCard().Parameters().m_questionMarksVisible);
    EXPECT_FALSE(slots.HostJamCard()->Content()->ZVContentLevelCard().Parameters().m_questionMarksVisible);
}

TEST_F(PopupJourney, ATrickIsUpgradedForSkillPointsAndCardsAndTheShopAnswersAShortfall) {
    const std::string id = "bmxAirTrickXUp";
    EditAndRestart([&id](Scrimlands::Backend::Account& account) {
        account.inventory.tricks[id] = 1;
        account.inventory.trickCards[id] = 2;
        account.inventory.skillPoints = 0;
    });
    const Kandrel::Ptr<Scrimlands::Trick> trick = Game::TrickManager().GetTrick(id);
    ASSERT_EQ(trick->GetLevel(), 1);
    Game::Popups().OpenTrickUpgrade(trick, {});
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::TrickUpgradePopup>() != nullptr; })) << Report();
    Scrimlands::TrickUpgradePopup& upgrade = *Active<Scrimlands::TrickUpgradePopup>();
    Picture("popups-trick-upgrade");
    ASSERT_TRUE(upgrade.TrickContent());
    // A quick trick is priced by the sport's statistic, which an upgrade does not change.
    EXPECT_EQ(upgrade.TrickContent()->Parameters().m_upgradedPoints, 0);
    ASSERT_TRUE(upgrade.UpgradeButton());
    // Enough cards and no skill points: the button is live, and leads to the shop.
    EXPECT_TRUE(upgrade.UpgradeButton()->Parameters().m_buttonControllerEnabled);
    EXPECT_EQ(upgrade.TrickContent()->Parameters().m_cardProgressColor, Kandrel::Color("#FFCC00"));
    upgrade.UpgradeButton()->CallAction("button_action");
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::OutOfResourcesPopup>() != nullptr; })) << Report();
    EXPECT_EQ(Active<Scrimlands::OutOfResourcesPopup>()->Location(), "upgradeTrick");
    Active<Scrimlands::OutOfResourcesPopup>()->Exit();
    m_driver.Step(2);

    EditAndRestart([](Scrimlands::Backend::Account& account) { account.inventory.skillPoints = 100000; });
    const Kandrel::Ptr<Scrimlands::Trick> again = Game::TrickManager().GetTrick(id);
    Game::Popups().OpenTrickUpgrade(again, {});
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::TrickUpgradePopup>() != nullptr; })) << Report();
    Scrimlands::TrickUpgradePopup& paid = *Active<Scrimlands::TrickUpgradePopup>();
    paid.UpgradeButton()->CallAction("button_action");
    // Pressed once: the button goes grey until the answer.
    EXPECT_FALSE(paid.UpgradeButton()->Parameters().m_buttonControllerEnabled);
    ASSERT_TRUE(Until([&again] { return again->GetLevel() == 2; })) << Report();
    m_driver.Step(5);
    Picture("popups-trick-upgraded");
    // The cards are spent: the bar that counts them is no longer lit, beside the grey button.
    EXPECT_FALSE(paid.UpgradeButton()->Parameters().m_buttonControllerEnabled);
    EXPECT_EQ(paid.TrickContent()->Parameters().m_cardProgressColor, Kandrel::Color("#888888"));
    EXPECT_FALSE(paid.TrickContent()->ProgressBarFlash().BaseElement().Activity());
    EXPECT_EQ(Stored().inventory.tricks.at(id), 2);
    EXPECT_EQ(Game::PlayerData().GetTrickLevel(id), 2);
}

TEST_F(PopupJourney, ATrickAtALevelFarPastTheLastShowsItsMaximumAndNoGain) {
    const std::string id = "bmxAirTrickTabletop";
    EditAndRestart([&id](Scrimlands::Backend::Account& account) { account.inventory.tricks[id] = INT_MAX; });
    Game::Popups().OpenTrickUpgrade(Game::TrickManager().GetTrick(id), {});
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::TrickUpgradePopup>() != nullptr; })) << Report();
    const Scrimlands::TrickUpgradePopup& upgrade = *Active<Scrimlands::TrickUpgradePopup>();
    ASSERT_TRUE(upgrade.TrickContent());
    EXPECT_EQ(upgrade.TrickContent()->Parameters().m_level, "MAX");
    EXPECT_GT(upgrade.TrickContent()->Parameters().m_trickPoints, 0);
    EXPECT_EQ(upgrade.TrickContent()->Parameters().m_upgradedPoints, 0);
    EXPECT_FALSE(upgrade.UpgradeButton()->Parameters().m_buttonControllerEnabled);
}

TEST_F(PopupJourney, TheShopListsWhatIsLeftToBuyAndAnUnknownShortfallShowsAnEmptyFrame) {
    Game::Popups().OpenShop();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::ShopPopup>() != nullptr; })) << Report();
    EXPECT_FALSE(Active<Scrimlands::ShopPopup>()->PlacementUIs().empty());
    Active<Scrimlands::ShopPopup>()->Exit();
    Game::Popups().OpenOutOfResources("nowhere");
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::OutOfResourcesPopup>() != nullptr; })) << Report();
    EXPECT_EQ(Active<Scrimlands::OutOfResourcesPopup>()->Placement(), nullptr);
}

// Opened partway along, the path puts the bar's end in view and no reward half under the XP badge at its left: the
// first reward in sight, near the start one still to claim, shows whole.
TEST_F(PopupJourney, TheSeasonPathOpensWithTheBarsEndInViewAndNoRewardHalfUnderTheXpBadge) {
    // Near the start, its first rewards to claim; further on, where the view is scrolled, with the free rewards
    // claimed, as none behind the view would then call it back to the start.
    const int count = Game::SeasonManager().MilestoneCount();
    for (const int xp : {410, 2500}) {
        SCOPED_TRACE(xp);
        EditAndRestart([xp, count](Scrimlands::Backend::Account& account) {
            account.xp["seasonXp"] = xp;
            if (xp > 410)
                for (int milestone = 0; milestone < count; ++milestone)
                    account.claimedMilestones["seasonTrack.free"].push_back(milestone);
        });
        Game::Popups().OpenSeasonProgression();
        ASSERT_TRUE(Until([this] { return Active<Scrimlands::OldSeasonProgressionPopup>() != nullptr; })) << Report();
        m_driver.Step(2);
        Picture(fmt::format("popups-season-{}", xp));
        Scrimlands::OldSeasonProgressionPopup& season = *Active<Scrimlands::OldSeasonProgressionPopup>();
        const Kandrel::Rect view = Testing::ScreenRect(season.Layout()->Scroller());
        const Kandrel::Rect badge = Testing::ScreenRect(season.Layout()->FindElement("XP Logo"));
        const float seen = std::max(view.x, badge.x + badge.width);
        const Pravix::UIElement row = season.Layout()->SeasonProgress();
        const float barEnd = row.ScreenPosition().x + season.BarPosition() * row.ScreenSize().x;
        EXPECT_GT(barEnd, seen) << Report();
        EXPECT_LT(barEnd, view.x + view.width) << Report();
        int whole = 0;
        for (const auto& entry : season.RewardEntries()) {
            const Kandrel::Rect tile = Testing::ScreenRect(entry->UIA()->BaseElement());
            // Left of the view it is clipped away; in the view, it must stand clear of the badge.
            EXPECT_FALSE(tile.x < seen && tile.x + tile.width > view.x + 0.5f)
                << entry->Branch() << " " << entry->Milestone() << " " << tile.ToString() << " is cut at " << seen;
            if (tile.x >= seen && tile.x + tile.width <= view.x + view.width) ++whole;
        }
        EXPECT_GE(whole, 6) << Report();
        season.Exit();
        m_driver.Step(5);
    }
}

// The path counts the season's points towards the next milestone: only the step after the last one reached shows the
// points and that step's end, on the stretch of bar that leads up to it. Before the first milestone that is step 1,
// past it step 2, between diamonds 1 and 2.
TEST_F(PopupJourney, TheSeasonPathCountsTowardsTheNextMilestoneOnTheBarLeadingToIt) {
    for (const int xp : {30, 180}) {
        SCOPED_TRACE(xp);
        EditAndRestart([xp](Scrimlands::Backend::Account& account) { account.xp["seasonXp"] = xp; });
        Game::Popups().OpenSeasonProgression();
        ASSERT_TRUE(Until([this] { return Active<Scrimlands::OldSeasonProgressionPopup>() != nullptr; })) << Report();
        m_driver.Step(2);
        const Scrimlands::SeasonManager& manager = Game::SeasonManager();
        const int next = manager.ReachedMilestone() + 1;
        ASSERT_EQ(next, xp < manager.GetMilestone(0).end ? 0 : 1) << "the season's first milestone lies between them";
        Scrimlands::OldSeasonProgressionPopup& season = *Active<Scrimlands::OldSeasonProgressionPopup>();
        const auto& steps = season.Steps();
        ASSERT_GT(steps.size(), size_t(next));
        for (size_t m = 0; m < steps.size(); ++m)
            EXPECT_EQ(steps[m]->Parameters().m_scoreVisible, int(m) == next) << "step " << m + 1;
        EXPECT_EQ(steps[next]->Parameters().m_seasonScore, fmt::format("{}/{}", xp, manager.GetMilestone(next).end));
        const auto diamondCentre = [&](int m) {
            const Kandrel::Rect at = Testing::ScreenRect(steps[m]->StepGraphic());
            return at.x + at.width / 2;
        };
        const Kandrel::Rect label = Testing::ScreenRect(steps[next]->FindElement("Season Score"));
        const float centre = label.x + label.width / 2;
        const float from =
            next > 0 ? diamondCentre(next - 1) : Testing::ScreenRect(season.Layout()->SeasonProgress()).x;
        EXPECT_GT(centre, from) << Report();
        EXPECT_LT(centre, diamondCentre(next)) << Report();
        season.Exit();
        m_driver.Step(5);
    }
}

class SeasonPathJourney : public PopupJourney, public testing::WithParamInterface<engine::int2> {
protected:
    SeasonPathJourney() : PopupJourney(GetParam()) {}
};

// A player three milestones along, none claimed, opens the path: centred on its bar's end, the view would start past
// the first reward to claim, at the first milestone; it shows whole beside the XP badge instead.
TEST_P(SeasonPathJourney, TheSeasonPathOpensWithTheFirstRewardToClaimInSight) {
    EditAndRestart([](Scrimlands::Backend::Account& account) { account.xp["seasonXp"] = 510; });
    Game::Popups().OpenSeasonProgression();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::OldSeasonProgressionPopup>() != nullptr; })) << Report();
    m_driver.Step(2);
    Picture(fmt::format("season-first-to-claim-{}x{}", GetParam().x, GetParam().y));
    const Scrimlands::OldSeasonProgressionPopup& season = *Active<Scrimlands::OldSeasonProgressionPopup>();
    const Kandrel::Rect view = Testing::ScreenRect(season.Layout()->Scroller());
    const Kandrel::Rect badge = Testing::ScreenRect(season.Layout()->FindElement("XP Logo"));
    const float seen = std::max(view.x, badge.x + badge.width);
    const Scrimlands::SeasonRewardEntryUI* first = nullptr;
    for (const auto& entry : season.RewardEntries()) {
        const auto* reward = Game::SeasonManager().GetReward(entry->Branch(), entry->Milestone());
        if (entry->Branch() == Scrimlands::SeasonManager::BRANCH_FREE && reward &&
            reward->state == Scrimlands::ProgressionReward::ClaimState::CLAIMABLE &&
            (!first || entry->Milestone() < first->Milestone()))
            first = entry.Get();
    }
    ASSERT_NE(first, nullptr) << "a free reward waits to be claimed";
    EXPECT_EQ(first->Milestone(), 0);
    const Kandrel::Rect tile = Testing::ScreenRect(first->UIA()->BaseElement());
    EXPECT_GE(tile.x, seen) << tile.ToString() << " starts under the badge or left of the view";
    EXPECT_LE(tile.x + tile.width, view.x + view.width) << tile.ToString();
}

INSTANTIATE_TEST_SUITE_P(, SeasonPathJourney,
                         testing::Values(engine::int2{1280, 720}, engine::int2{1920, 1080}, engine::int2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_F(PopupJourney, TheSeasonTrackOpensFromItsButtonAndAFreeRewardIsClaimed) {
    // Every free reward but the last is claimed: nothing left to claim behind the view calls it back to the start.
    const int count = Game::SeasonManager().MilestoneCount();
    EditAndRestart([count](Scrimlands::Backend::Account& account) {
        account.xp["seasonXp"] = 1'000'000;
        for (int milestone = 0; milestone + 1 < count; ++milestone)
            account.claimedMilestones["seasonTrack.free"].push_back(milestone);
    });
    Game::Popups().OpenSeasonProgression();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::OldSeasonProgressionPopup>() != nullptr; })) << Report();
    Scrimlands::OldSeasonProgressionPopup& season = *Active<Scrimlands::OldSeasonProgressionPopup>();
    m_driver.Step(2);
    Picture("popups-season");
    // Opened at its end, the path fills the view to its last step and shows nothing past it.
    ASSERT_TRUE(season.Layout());
    Pravix::Scroller& scroller = season.Layout()->ScrollerController();
    EXPECT_GE(scroller.Position().x, 0);
    EXPECT_LE(scroller.Position().x, scroller.Movement().x + 0.5f);
    const Scrimlands::SeasonManager& manager = Game::SeasonManager();
    ASSERT_GT(manager.MilestoneCount(), 0);
    EXPECT_EQ(season.Steps().size(), size_t(manager.MilestoneCount()));
    // Every milestone is reached: the bar runs to the end of the row.
    EXPECT_FLOAT_EQ(season.BarPosition(), 1);

    Scrimlands::SeasonRewardEntryUI* last = nullptr;
    for (const auto& entry : season.RewardEntries()) {
        if (entry->Branch() == Scrimlands::SeasonManager::BRANCH_FREE) last = entry.Get();
        // Only a paid reward that cannot be had yet wears the gold rim.
        const auto* reward = manager.GetReward(entry->Branch(), entry->Milestone());
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(entry->UIA()->Parameters().m_outlineGradient,
                  entry->Branch() == Scrimlands::SeasonManager::BRANCH_PAID &&
                      reward->state == Scrimlands::ProgressionReward::ClaimState::NONE)
            << entry->Branch() << " " << entry->Milestone();
    }
    // The last free reward, in view: amber with a white rim, arrow and plate under its sweeping glint, and live to a
    // tap.
    ASSERT_NE(last, nullptr);
    const int milestone = last->Milestone();
    Scrimlands::SeasonEntryUIA& tile = *last->UIA();
    EXPECT_TRUE(tile.Parameters().m_claim);
    EXPECT_FALSE(tile.Parameters().m_claimed);
    EXPECT_EQ(tile.Parameters().m_bgColor, Kandrel::Color("FFC600"));
    for (const Kandrel::Color& white :
         {tile.Parameters().m_outlineColor, tile.Parameters().m_arrowColor, tile.Parameters().m_highlightColor})
        EXPECT_EQ(white, Kandrel::Color("FFFFFF"));
    EXPECT_TRUE(tile.BaseElementController().Enabled());
    ASSERT_TRUE(Press(tile.BaseElement())) << Report();
    ASSERT_TRUE(Until([this, milestone] {
        const auto claimed = Stored().claimedMilestones["seasonTrack.free"];
        return std::ranges::find(claimed, milestone) != claimed.end();
    })) << Report();
    ASSERT_TRUE(Until([&manager, milestone] {
        const auto* reward = manager.GetReward(Scrimlands::SeasonManager::BRANCH_FREE, milestone);
        return reward && reward->state == Scrimlands::ProgressionReward::ClaimState::CLAIMED;
    })) << Report();
    // Claimed, it turns grey with its check mark and takes no more taps.
    ASSERT_TRUE(Until([&tile] { return tile.Parameters().m_claimed; })) << Report();
    EXPECT_FALSE(tile.Parameters().m_claim);
    EXPECT_FALSE(tile.BaseElementController().Enabled());
}

TEST_F(PopupJourney, TheNewerSeasonScreenBuildsARewardOnEachPathOfEachMilestone) {
    // Nothing in the game opens this form of the screen.
    Game::Popups().Open(Kandrel::New<Scrimlands::SeasonProgressionPopup>());
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::SeasonProgressionPopup>() != nullptr; })) << Report();
    const Scrimlands::SeasonProgressionPopup& season = *Active<Scrimlands::SeasonProgressionPopup>();
    EXPECT_TRUE(season.Layout());
    size_t rewards = 0;
    for (int milestone = 0; milestone < Game::SeasonManager().MilestoneCount(); ++milestone)
        for (std::string_view branch : {Scrimlands::SeasonManager::BRANCH_FREE, Scrimlands::SeasonManager::BRANCH_PAID})
            if (const auto* reward = Game::SeasonManager().GetReward(branch, milestone); reward && !reward->id.empty())
                ++rewards;
    EXPECT_GT(rewards, 0u);
    EXPECT_EQ(season.RewardEntries().size(), rewards);
}

// The mentor choice comes by itself at the start of the game, under the fade from black, and wherever the menu comes
// back from a load. Through the fade it is what the player sees: it takes taps once it has been in sight as long as a
// popup that comes over a screen in use, not once the fade is over, and looks ready exactly from then.
TEST_F(PopupJourney, AMentorChoiceThatComesUnderTheBlackScreenTakesTapsOnceItHasBeenInSightAsLongAsAnyPopup) {
    const Scrimlands::Sport sport = Game::SelectedSport();
    const int inSight = int(Scrimlands::TapGuard::ARRIVING_SECONDS * 60);
    const auto mentors = [this] { return Active<Scrimlands::MentorUnlockPopup>(); };
    // Frames from the first in which the popup shows through the black screen until it takes taps, each frame
    // checked for looking ready exactly while it takes them; -1 when it never does.
    const auto framesUntilItTakesTaps = [&]() -> int {
        int shown = -1;
        for (int frame = 0; frame < 600; ++frame) {
            m_driver.Step(1);
            Scrimlands::MentorUnlockPopup* popup = mentors();
            if (!popup) continue;
            const Pravix::UIElement black = App::UI().Core().UI().FindElement("black_screen");
            if (shown < 0 && !(black.IsActive() && black.ConsumePointer())) shown = frame;
            EXPECT_EQ(LooksReady(*popup), popup->TakesTaps()) << frame;
            if (popup->TakesTaps()) return shown < 0 ? -1 : frame - shown;
        }
        return -1;
    };

    // At the start, under its fade.
    m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(),
                                       [sport](Scrimlands::Backend::Account& account) {
                                           account.careers[sport].level = 11;
                                           account.inventory.mentorTokens[sport] = 100;
                                       });
    App::Instance().Restart();
    const int atStart = framesUntilItTakesTaps();
    EXPECT_GE(atStart, inSight - 1) << Report();
    EXPECT_LE(atStart, inSight + 2) << "the start's fade holds it off\n" << Report();
    ASSERT_TRUE(mentors()) << Report();
    mentors()->Exit();
    ASSERT_TRUE(Until([&] { return !mentors(); })) << Report();

    // Opened while the black screen hides everything, and uncovered before its own wait is over or a second later:
    // either way it is in sight as long before it takes taps.
    for (const int hiddenFrames : {10, 60}) {
        SCOPED_TRACE(hiddenFrames);
        if (mentors()) {
            mentors()->Exit();
            ASSERT_TRUE(Until([&] { return !mentors(); })) << Report();
        }
        App::UI().BlackScreenImmediatelyIn();
        Game::Popups().OpenMentorUnlock(sport);
        m_driver.Step(hiddenFrames);
        ASSERT_TRUE(mentors()) << Report();
        EXPECT_FALSE(mentors()->TakesTaps()) << "it took taps before it was seen";
        App::UI().BlackScreenTweenOut();
        const int uncovered = framesUntilItTakesTaps();
        EXPECT_GE(uncovered, inSight - 1) << Report();
        EXPECT_LE(uncovered, inSight + 2) << "the fade holds it off\n" << Report();
        ASSERT_TRUE(mentors()) << Report();
    }
    Scrimlands::MentorUnlockButtonUI& card = *mentors()->Cards().front();
    ASSERT_TRUE(card.GetMentor()->IsUnlockAvailable());
    const Kandrel::Float2 centre = card.UIA()->ZVButtonBase().BaseElement().ScreenCenter();
    m_driver.TapAt({centre.x, centre.y});
    m_driver.Step(3);
    EXPECT_EQ(mentors()->SelectedButton(), &card) << "a tap as the fade goes on chose nothing\n" << Report();
}

}  // namespace
}  // namespace Journeys
