#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "framework/app/App.h"
#include "framework/app/states/StateTree.h"
#include "framework/app/ui/PopupHandle.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/CostButtonContents.h"
#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/jams/CompetitionCards.h"
#include "game/layouts/modes/GameModesColumn.h"
#include "game/layouts/popups/DefaultOutOfResourcesPopupUIA.h"
#include "game/layouts/ranks/PlayCards.h"
#include "game/layouts/run/StartRunButtonUIA.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/layouts/timers/TimerUIA.h"
#include "game/layouts/tokens/Tokens.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/jams/JamButtonUI.h"
#include "game/menus/jams/JamListPopup.h"
#include "game/menus/jams/JamPopup.h"
#include "game/menus/mainmenu/GameModeButtons.h"
#include "game/menus/mainmenu/NewMainMenuState.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/popups/ZvPopupState.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/LobbyStates.h"
#include "game/runs/states/RunResultStates.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"
#include "journeys/JourneyFixture.h"

namespace Journeys {
namespace {

using Kandrel::New;
using Kandrel::Ptr;
using Scrimlands::Game;
using Scrimlands::Sport;
using Tolvex::App;

/// A rider past the tutorial and at the sport level that opens jams, who hosts and joins jams from their cards.
class JamCardsJourney : public Journey {
protected:
    static constexpr int JAM_LEVEL = 13;
    /// Frames without a popup after which the menu has opened all that it opens by itself.
    static constexpr int QUIET_FRAMES = 300;

    void SetUp() override {
        m_host.Start();
        ASSERT_TRUE(ReachHomeTrack()) << Report();
        m_sport = Game::SelectedSport();
        const Sport sport = m_sport;
        EditAndRestart([sport](Scrimlands::Backend::Account& a) { a.careers[sport].level = JAM_LEVEL; });
    }

    /// Changes the stored account, then starts the game again so that it logs in with the change.
    void EditAndRestart(const std::function<void(Scrimlands::Backend::Account&)>& edit) {
        m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), edit);
        ASSERT_TRUE(RestartToMainMenu(120)) << Report();
        // The home track loads after start-up, and its main menu comes last.
        ASSERT_TRUE(Until([] { return Active<Scrimlands::NewMainMenuState>() != nullptr; })) << Report();
        m_driver.Step(5);
    }

    Scrimlands::Backend::Account Stored() const {
        const std::string id = App::AccountManager().PlayerId();
        for (const auto& account : m_host.LocalBackend()->Accounts())
            if (account.id == id) return account;
        ADD_FAILURE() << "no stored account " << id;
        return {};
    }

    /// Closes what the menu opens by itself after a launch, until it has opened nothing for a while.
    bool PutAwayPopups() {
        int quietFrames = 0;
        return Until([this, &quietFrames] {
            const bool shown = Active<Scrimlands::ZvPopupState>() != nullptr;
            if (shown) TapIfShown("close") || TapIfShown("back");
            quietFrames = shown ? 0 : quietFrames + 1;
            return quietFrames > QUIET_FRAMES;
        });
    }

    template <class T>
    static T* Active() {
        T* found = nullptr;
        for (Tolvex::State* state = &App::RootState(); state; state = state->SubState())
            if (auto* match = dynamic_cast<T*>(state)) found = match;
        return found;
    }

    bool Until(const std::function<bool()>& condition, double seconds = 120) {
        return m_driver.RunUntil(condition, seconds);
    }

    /// The sport's jam in the menu slot, once the game knows it.
    static Scrimlands::Jam* JamAt(Sport sport, int placement) {
        for (const Ptr<Scrimlands::Jam>& jam : Game::JamManager().GetOngoingJams(sport))
            if (jam->DisplayPlacement() == placement) return jam.Get();
        return nullptr;
    }

    static bool InJamTrack(const Scrimlands::Jam& jam) {
        auto* state = Active<Scrimlands::JamGameState>();
        return state && state->Jam().MatchId() == jam.MatchId();
    }

    /// Until the rider is on the track of the sport's jam in the menu slot.
    bool UntilInJamTrack(int placement) {
        return Until([this, placement] {
            const Scrimlands::Jam* jam = JamAt(m_sport, placement);
            return jam && InJamTrack(*jam);
        });
    }

    /// An overlay for a round jam card, which no menu of the game holds.
    template <class Card>
    Ptr<Card> ShowCard() {
        m_overlay = New<Tolvex::PopupHandle>(Tolvex::PopupHandle::Type::OVERLAY);
        return New<Card>(m_overlay->ContainerElement());
    }

    Sport m_sport = Sport::NONE;
    Ptr<Tolvex::PopupHandle> m_overlay;
};

TEST_F(JamCardsJourney, TheSlotCardHostsTheRoundCardJoinsAndTheBackendSeatsTheRiderInBoth) {
    const auto before = Stored();
    ASSERT_TRUE(before.jamIds.empty());
    const int hostPrice = Game::JamManager().GetJamHostPrice();

    // Host from the host slot of the jam list.
    Game::Popups().Open<Scrimlands::JamListPopup>();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamListPopup>() != nullptr; })) << Report();
    m_driver.Step(10);
    ASSERT_TRUE(Active<Scrimlands::JamListPopup>()) << Report();
    Picture("jams-list");
    // A slot without a jam has no name over its card: no sample heading stands in for one.
    for (const std::string& text : m_driver.VisibleTexts()) EXPECT_EQ(text.find("RANK"), std::string::npos) << text;
    Scrimlands::JamPlayCardUI* hostSlot = Active<Scrimlands::JamListPopup>()->HostJamCard();
    ASSERT_TRUE(hostSlot && hostSlot->UIA());
    ASSERT_TRUE(Press(hostSlot->UIA()->ZVButtonBaseCircle().BaseElement())) << Report();
    ASSERT_TRUE(UntilInJamTrack(0)) << Report();
    const Scrimlands::Jam& hosted = *JamAt(m_sport, 0);
    EXPECT_EQ(hosted.HostTag(), Game::PlayerData().Tag());
    EXPECT_TRUE(hosted.IsPremium());
    // A jam just hosted is the host's alone: rivals come to it later.
    ASSERT_EQ(hosted.GetLeaderboard().Entries().size(), 1u) << Report();
    EXPECT_TRUE(hosted.GetLeaderboard().Entries().front()->isLocalPlayer);
    const auto afterHost = Stored();
    ASSERT_EQ(afterHost.jamIds, std::vector<std::string>{hosted.MatchId()});
    EXPECT_EQ(afterHost.inventory.premiumTickets, before.inventory.premiumTickets - hostPrice);
    m_driver.Step(10);

    // Join from a round join card that the jam button drives. The hosted jam makes the next seat dearer.
    const int joinPrice = Game::JamManager().GetJamJoinPrice(m_sport);
    EXPECT_EQ(joinPrice, 2);
    const Ptr<Scrimlands::JoinCompetitionUIA> joinCard = ShowCard<Scrimlands::JoinCompetitionUIA>();
    const Ptr<Scrimlands::JamButtonUI> joinButton =
        New<Scrimlands::JamButtonUI>(joinCard, 1, nullptr, nullptr, nullptr, Kandrel::Weak<Tolvex::State>());
    EXPECT_TRUE(joinButton->IsJoinJam());
    m_driver.Step(2);
    ASSERT_TRUE(Press(joinCard->BaseElement())) << Report();
    ASSERT_TRUE(UntilInJamTrack(1)) << Report();
    const Scrimlands::Jam& joined = *JamAt(m_sport, 1);
    EXPECT_NE(joined.MatchId(), hosted.MatchId());
    EXPECT_FALSE(joined.IsPremium());
    const auto afterJoin = Stored();
    EXPECT_EQ(afterJoin.jamIds, (std::vector<std::string>{hosted.MatchId(), joined.MatchId()}));
    EXPECT_EQ(afterJoin.inventory.energy.amount, before.inventory.energy.amount - joinPrice);
    EXPECT_EQ(afterJoin.inventory.premiumTickets, afterHost.inventory.premiumTickets);
}

TEST_F(JamCardsJourney, TapsWhileAJoinedJamsTrackComesDownReachNothingAndTheJamsLobbyComesOnce) {
    Game::Popups().Open<Scrimlands::JamListPopup>();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamListPopup>() != nullptr; })) << Report();
    m_driver.Step(10);
    // What a player might press while waiting: the list's own cards, its back button, the top bar.
    const std::vector<Scrimlands::Driver::Button> buttons = m_driver.Buttons();
    ASSERT_FALSE(buttons.empty()) << Report();
    Scrimlands::JamListPopup* list = Active<Scrimlands::JamListPopup>();
    ASSERT_TRUE(list && list->JoinJamCard() && list->JoinJamCard()->UIA()) << Report();
    ASSERT_TRUE(Press(list->JoinJamCard()->UIA()->ZVButtonBaseCircle().BaseElement())) << Report();

    // Until the jam's lobby is entered, the player keeps tapping each of those buttons in turn.
    std::string reached;
    std::string popups;
    size_t next = 0;
    int taps = 0;
    ASSERT_TRUE(Until([&] {
        const Scrimlands::Jam* jam = JamAt(m_sport, 1);
        if (jam && InJamTrack(*jam)) return true;
        if (auto* popup = Active<Scrimlands::ZvPopupState>(); popup && !dynamic_cast<Scrimlands::JamListPopup*>(popup))
            popups += popup->GetStateIDForAnalytics().value_or("a popup") + "; ";
        if (!IsCovered()) reached += "(uncovered) ";
        const Scrimlands::Driver::Button& button = buttons[next++ % buttons.size()];
        const Pravix::UIElement taker = m_driver.TapAt(button.center);
        if (++taps == 10) Picture("jam-join-waiting");
        // A slow download: what the game times meanwhile (offers, refills, the jams' clocks) comes due.
        if (taps == 12) m_driver.Skip(90);
        if (taker && taker.Name() != "black screen") reached += button.key + " took " + taker.Name() + "; ";
        return false;
    })) << Report();
    EXPECT_GT(taps, 10) << "the track came down before the player could tap";
    EXPECT_TRUE(reached.empty()) << "a tap reached the screen under the wait: " << reached;
    EXPECT_TRUE(popups.empty()) << "a popup opened during the wait: " << popups;
    m_driver.Step(120);
    Picture("jam-joined-lobby");
    EXPECT_TRUE(InJamTrack(*JamAt(m_sport, 1))) << Report();
    EXPECT_EQ(Stored().jamIds.size(), 1u) << "the taps joined or hosted another jam";
}

TEST_F(JamCardsJourney, WithoutTicketsTheJoinCardOffersGemsAndTheBackendTakesThem) {
    EditAndRestart([](Scrimlands::Backend::Account& a) { a.inventory.energy.amount = 0; });
    ASSERT_EQ(Game::PlayerData().Tickets(), 0);
    // Without tickets the menu offers some, once its black screen has gone; put those offers away first.
    int quietFrames = 0;
    ASSERT_TRUE(Until([this, &quietFrames] {
        const bool shown = Active<Scrimlands::ZvPopupState>() != nullptr;
        if (shown) {
            // An offer goes with the top bar's back button, a granted purchase with its own.
            TapIfShown("yes_button") || TapIfShown("close") || TapIfShown("back");
        }
        quietFrames = shown ? 0 : quietFrames + 1;
        return quietFrames > QUIET_FRAMES;
    })) << Report();
    const int gems = Stored().inventory.gems;
    const Ptr<Scrimlands::JoinCompetitionUIA> joinCard = ShowCard<Scrimlands::JoinCompetitionUIA>();
    const Ptr<Scrimlands::JamButtonUI> joinButton =
        New<Scrimlands::JamButtonUI>(joinCard, 1, nullptr, nullptr, nullptr, Kandrel::Weak<Tolvex::State>());
    m_driver.Step(2);
    ASSERT_TRUE(Press(joinCard->BaseElement())) << Report();
    ASSERT_TRUE(joinButton->Shortfall()) << Report();
    const int price = Game::JamManager().GetJamJoinPrice(m_sport);
    const int cost = Scrimlands::TicketShortfallGems(price, 0, Game::JamManager().GetTicketGemCost());
    ASSERT_GT(cost, 0);
    ASSERT_LE(cost, gems);

    // The notice's second button agrees to the gems.
    ASSERT_TRUE(joinButton->Shortfall()->UIA()->CallAction("Button2Pressed"));
    ASSERT_TRUE(Until([this] { return JamAt(m_sport, 1) != nullptr; })) << Report();
    m_driver.Step(5);
    const auto account = Stored();
    EXPECT_EQ(account.jamIds.size(), 1u);
    EXPECT_EQ(account.inventory.gems, gems - cost);
    EXPECT_EQ(account.inventory.energy.amount, 0);
}

TEST_F(JamCardsJourney, ARunningJamsCardCountsDownThenWaitsForResultsThenTurnsIntoTheClaimCard) {
    Game::JamManager().JoinNew(m_sport, 1, false);
    // A jam joined goes on to its track once the track is down: wait for that, or it takes the rider off the cards.
    ASSERT_TRUE(UntilInJamTrack(1)) << Report();
    // A jam never ridden would bring nothing to claim.
    ASSERT_TRUE(PostJamScore(m_sport, 1)) << Report();
    m_driver.Step(10);
    const Ptr<Scrimlands::Jam> jam(JamAt(m_sport, 1));

    const Ptr<Scrimlands::OngoingCompetitionUIA> card = ShowCard<Scrimlands::OngoingCompetitionUIA>();
    int looks = 0;
    const Ptr<Scrimlands::JamButtonUI> button = New<Scrimlands::JamButtonUI>(
        card, 1, jam, [&looks](Scrimlands::JamButtonUI& self) { ++looks, self.updateState(); }, nullptr,
        Kandrel::Weak<Tolvex::State>());
    EXPECT_TRUE(button->IsOngoingJam());
    EXPECT_EQ(card->Parameters().m_position, jam->CurrentPositionStr());
    EXPECT_EQ(card->Parameters().m_triangleDown, jam->CurrentPlacement() >= Scrimlands::JamButtonUI::LOSING_PLACEMENT);
    EXPECT_FALSE(card->Parameters().m_timerCopyVisible);
    EXPECT_FALSE(card->Timer().Parameters().m_text.empty());

    // Past the local end the card waits for the results, and cannot be pressed.
    const double toEnd = std::chrono::duration<double>(jam->EndsAt() - m_host.LocalBackend()->Now()).count();
    m_driver.Skip(toEnd + 1);
    ASSERT_TRUE(Until([&looks] { return looks >= 1; })) << Report();
    EXPECT_TRUE(jam->WaitingResults());
    EXPECT_TRUE(card->Parameters().m_timerCopyVisible);
    EXPECT_EQ(card->Parameters().m_timerCopy, Scrimlands::JamButtonUI::WAITING_COPY);
    EXPECT_FALSE(card->BaseElement().IsInteractable());

    // Once the results can be claimed, the claim card takes the running card's place.
    const Pravix::UIElement parent = card->BaseElement().Parent();
    m_driver.Skip(Scrimlands::Jam::END_THRESHOLD + Scrimlands::Jam::CLAIM_THRESHOLD + 1);
    ASSERT_TRUE(Until([&looks] { return looks >= 2; })) << Report();
    EXPECT_TRUE(card->IsDestroyed());
    auto* claim = dynamic_cast<Scrimlands::ClaimJamUIA*>(button->UIA());
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->BaseElement().Parent(), parent);
    EXPECT_EQ(claim->Parameters().m_position, jam->CurrentPositionStr());

    // The claim goes to the backend, which takes the jam off the rider's list and pays a premium ticket.
    const int tickets = Stored().inventory.premiumTickets;
    const std::string matchId = jam->MatchId();
    ASSERT_TRUE(Press(claim->FindElement("Claim"))) << Report();
    ASSERT_TRUE(Until([this, &matchId] {
        const auto account = Stored();
        return std::ranges::find(account.jamIds, matchId) == account.jamIds.end();
    })) << Report();
    EXPECT_EQ(Stored().inventory.premiumTickets, tickets + 1);
    // Among the rewards, the one ticket is listed without an amount, under a name that reads as one.
    const auto shown = [this] {
        for (std::string text : m_driver.VisibleTexts())
            if (text.starts_with("Host Ticket")) return text;
        return std::string();
    };
    ASSERT_TRUE(Until([&] {
        if (!shown().empty()) return true;
        if (!TapIfShown("claim")) m_driver.TapAt({640, 360});
        m_driver.Step(40);
        return false;
    })) << Report();
    Picture("jam-rewards");
    EXPECT_EQ(shown(), "Host Ticket");
    EXPECT_TRUE(Until([&looks] { return looks >= 3; })) << Report();
}

TEST_F(JamCardsJourney, AJamsCardPastItsEndShowsNoCountdownWhileItWaitsForItsResults) {
    Game::JamManager().JoinNew(m_sport, 1, false);
    ASSERT_TRUE(UntilInJamTrack(1)) << Report();
    const Ptr<Scrimlands::Jam> jam(JamAt(m_sport, 1));
    const double toEnd = std::chrono::duration<double>(jam->EndsAt() - m_host.LocalBackend()->Now()).count();
    m_driver.Skip(toEnd + 5);
    // Back at the menu, where the jams' list is opened.
    ASSERT_TRUE(RestartToMainMenu(120)) << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::NewMainMenuState>() != nullptr; })) << Report();
    ASSERT_TRUE(jam->HasEnded());
    ASSERT_FALSE(jam->IsClaimable()) << "the results come later than this";

    Game::Popups().Open<Scrimlands::JamListPopup>();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamListPopup>() != nullptr; })) << Report();
    m_driver.Step(10);
    Picture("jams-list-waiting-for-results");
    for (const std::string& text : m_driver.VisibleTexts()) EXPECT_FALSE(text.starts_with("Ends in -")) << text;
}

TEST_F(JamCardsJourney, AHostedJamThatEndsShowsTheRivalsWhoCameBeforeItsClaimIsOffered) {
    Game::JamManager().HostNew(m_sport, 0, false);
    ASSERT_TRUE(UntilInJamTrack(0)) << Report();
    const Ptr<Scrimlands::Jam> jam(JamAt(m_sport, 0));
    ASSERT_EQ(jam->GetLeaderboard().Entries().size(), 1u) << "a jam just hosted is the host's alone";

    // Rivals come in the jam's first half; nothing the rider does asks for the board again before the end. The
    // board that the claim card shows, with the trophies of each place, is the one that the claim pays by.
    const double toClaim = std::chrono::duration<double>(jam->ClaimableAt() - m_host.LocalBackend()->Now()).count();
    m_driver.Skip(toClaim + 1);
    ASSERT_TRUE(Until([&jam] { return jam->IsClaimable(); })) << Report();
    EXPECT_TRUE(Until([&jam] { return jam->GetLeaderboard().Entries().size() >= 3; }, 10)) << Report();
}

TEST_F(JamCardsJourney, TheMenusJamTileKeepsToTheBoardWhileTheMenuStaysUpThroughTheJamsEnd) {
    Game::JamManager().HostNew(m_sport, 0, false);
    ASSERT_TRUE(UntilInJamTrack(0)) << Report();
    // A score that every rival beats: the host has a place, first while alone and lower once the rivals come.
    ASSERT_TRUE(PostJamScore(m_sport, 1)) << Report();
    ASSERT_TRUE(RestartToMainMenu(120)) << Report();
    const auto tile = [] {
        const auto* menu = Active<Scrimlands::NewMainMenuState>();
        const Scrimlands::EventButtonsUI* buttons = menu ? menu->EventButtons() : nullptr;
        return buttons && buttons->Events().size() == 1 ? buttons->Events().front()->Content() : nullptr;
    };
    ASSERT_TRUE(Until([&tile] { return tile() != nullptr; })) << Report();
    const Ptr<Scrimlands::Jam> jam(JamAt(m_sport, 0));
    ASSERT_TRUE(jam);
    const size_t atLaunch = jam->GetLeaderboard().Entries().size();
    const int placeAtLaunch = jam->CurrentPlacement();
    const Scrimlands::ZVButtonContentGameModesOngoingUIA* shown = tile();
    ASSERT_GE(placeAtLaunch, 1);
    EXPECT_EQ(shown->ZVTextHeader().Parameters().m_textString,
              Scrimlands::LeaderboardUtils::GetPlacementString(placeAtLaunch));

    // The rider stays on the menu while rivals come and the jam ends; the board is fetched once the claim is open.
    const double toClaim = std::chrono::duration<double>(jam->ClaimableAt() - m_host.LocalBackend()->Now()).count();
    m_driver.Skip(toClaim + 1);
    ASSERT_TRUE(Until([&] { return jam->IsClaimable() && jam->GetLeaderboard().Entries().size() > atLaunch; }, 10))
        << Report();
    m_driver.Step(5);
    ASSERT_EQ(tile(), shown) << "the menu built its tile again";
    // The offer that a launch brings is closed to see the tile.
    if (Active<Scrimlands::ZvPopupState>() && TapIfShown("back")) m_driver.Step(60);
    Picture("jam-tile-after-the-end");
    EXPECT_GT(jam->CurrentPlacement(), placeAtLaunch) << "a host with the lowest score is behind the new rivals";
    EXPECT_EQ(tile()->ZVTextHeader().Parameters().m_textString,
              Scrimlands::LeaderboardUtils::GetPlacementString(jam->CurrentPlacement()));
}

TEST_F(JamCardsJourney, AHostedJamsRivalsShowOnItsBoardsWhileItRuns) {
    Game::Popups().Open<Scrimlands::JamListPopup>();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamListPopup>() != nullptr; })) << Report();
    m_driver.Step(10);
    ASSERT_TRUE(Press(Active<Scrimlands::JamListPopup>()->HostJamCard()->UIA()->ZVButtonBaseCircle().BaseElement()))
        << Report();
    ASSERT_TRUE(UntilInJamTrack(0)) << Report();
    const Ptr<Scrimlands::Jam> jam(JamAt(m_sport, 0));
    const auto inLobby = [this] {
        return Until([this] {
            if (m_driver.IsStateActive("TutorialPopup")) m_driver.TapAt({640, 360});
            return Active<Scrimlands::JamLobbyState>() != nullptr && m_driver.FindButton("action_go").has_value();
        });
    };
    const auto shownNames = [this, &jam] {
        const std::vector<std::string> texts = m_driver.VisibleTexts();
        std::string missing;
        for (const Ptr<Scrimlands::LeaderboardEntry>& entry : jam->GetLeaderboard().Entries())
            if (std::ranges::find(texts, entry->name) == texts.end()) missing += entry->name + "; ";
        return missing;
    };
    ASSERT_TRUE(inLobby()) << Report();
    ASSERT_EQ(jam->GetLeaderboard().Entries().size(), 1u) << "a jam just hosted is the host's alone";

    // The host rides the first run; the board that its end brings has a rival on it to beat, there and in the lobby.
    const auto go = m_driver.FindButton("action_go");
    ASSERT_TRUE(go && Press(go->element)) << Report();
    ASSERT_TRUE(Until([this] { return !m_driver.FindButton("action_go"); }, 30)) << Report();
    const auto [outcome, score] = m_driver.Ride();
    m_driver.Step(120);
    Picture("hosted-jam-first-run-end");
    EXPECT_GE(jam->GetLeaderboard().Entries().size(), 2u) << outcome << " " << score << "\n" << Report();
    for (int i = 0; i < 10 && !Active<Scrimlands::JamLobbyState>(); ++i) {
        TapIfShown("Back");
        m_driver.Step(60);
    }
    ASSERT_TRUE(inLobby()) << Report();
    m_driver.Step(30);
    Picture("hosted-jam-lobby-after-first-run");
    EXPECT_EQ(shownNames(), "") << "not on the lobby's board";

    // Into the jam's middle, and back at the menu: the jam's list shows every rival who came by then.
    m_driver.Skip(std::chrono::duration<double>(jam->TimeLeft()).count() / 2);
    for (int i = 0; i < 10 && !Active<Scrimlands::NewMainMenuState>(); ++i) {
        TapIfShown("Main menu");
        m_driver.Step(60);
    }
    ASSERT_TRUE(Until([] { return Active<Scrimlands::NewMainMenuState>() != nullptr; })) << Report();
    ASSERT_TRUE(AwaitUncovered()) << Report();
    const auto* menu = Active<Scrimlands::NewMainMenuState>();
    ASSERT_TRUE(menu && menu->EventButtons() && menu->EventButtons()->Events().size() == 1) << Report();
    ASSERT_TRUE(Until([&jam] { return jam->GetLeaderboard().Entries().size() >= 3; }, 10)) << Report();
    if (Active<Scrimlands::ZvPopupState>() && TapIfShown("back")) m_driver.Step(60);
    ASSERT_TRUE(Press(menu->EventButtons()->Events().front()->UIA()->ZVButtonBaseCircle().BaseElement())) << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamListPopup>() != nullptr; })) << Report();
    m_driver.Step(30);
    Picture("hosted-jam-list-in-its-middle");
    EXPECT_FALSE(jam->HasEnded());
    EXPECT_EQ(shownNames(), "") << "not on the jam list's card";
}

TEST_F(JamCardsJourney, ANameChangedAfterHostingIsTheOneThatTheMenusTileAndTheJamsListShow) {
    Game::JamManager().HostNew(m_sport, 0, false);
    ASSERT_TRUE(UntilInJamTrack(0)) << Report();
    ASSERT_TRUE(RestartToMainMenu(120)) << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::NewMainMenuState>() != nullptr; })) << Report();
    ASSERT_TRUE(AwaitUncovered()) << Report();
    // The offer that a launch brings is closed to see the tile and the list.
    if (Active<Scrimlands::ZvPopupState>() && TapIfShown("back")) m_driver.Step(60);
    const auto tile = [] {
        const auto* menu = Active<Scrimlands::NewMainMenuState>();
        const Scrimlands::EventButtonsUI* buttons = menu ? menu->EventButtons() : nullptr;
        return buttons && buttons->Events().size() == 1 ? buttons->Events().front()->Content() : nullptr;
    };
    const auto hostOnTile = [&tile] {
        return tile() ? tile()->ZVTextHeaderAutosize1().Parameters().m_textString : std::string("no tile");
    };
    ASSERT_TRUE(Until([&tile] { return tile() != nullptr; })) << Report();

    // Renamed as from the settings, with the menu staying up underneath.
    ASSERT_TRUE(Game::PlayerData().CanChangeName());
    bool named = false;
    Game::PlayerData().ChangeName("Marlo Quill", [&named] { named = true; });
    ASSERT_TRUE(Until([&named] { return named; }, 10)) << Report();
    EXPECT_TRUE(Until([&hostOnTile] { return hostOnTile() == "Marlo Quill's"; }, 5)) << hostOnTile();

    Game::Popups().Open<Scrimlands::JamListPopup>();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamListPopup>() != nullptr; })) << Report();
    m_driver.Step(30);
    Picture("jam-list-after-a-new-name");
    const std::vector<std::string> texts = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(texts, "Marlo Quill"), texts.end()) << "the board's row\n" << Report();
    EXPECT_NE(std::ranges::find(texts, "Marlo Quill's Jam"), texts.end()) << "the card's title\n" << Report();
}

TEST_F(JamCardsJourney, TheJamsListLeftOpenThroughItsEndWaitsThenOffersTheClaimInBothSlots) {
    Game::JamManager().JoinNew(m_sport, 1, false);
    ASSERT_TRUE(UntilInJamTrack(1)) << Report();
    ASSERT_TRUE(RestartToMainMenu(120)) << Report();
    ASSERT_TRUE(Until([this] { return JamAt(m_sport, 1) != nullptr; })) << Report();
    const Ptr<Scrimlands::Jam> jam(JamAt(m_sport, 1));
    ASSERT_TRUE(PutAwayPopups()) << Report();
    Game::Popups().Open<Scrimlands::JamListPopup>();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamListPopup>() != nullptr; })) << Report();
    m_driver.Step(10);
    const Scrimlands::JamListPopup* list = Active<Scrimlands::JamListPopup>();
    ASSERT_TRUE(list && list->JoinJamCard() && list->JoinJamCard()->UIA() && list->HostJamCard()) << Report();
    const Scrimlands::ZVContainerPlayCardUIA& joined = *list->JoinJamCard()->UIA();
    const Scrimlands::ZVContainerPlayCardUIA& open = *list->HostJamCard()->UIA();
    ASSERT_TRUE(joined.Parameters().m_roundButtonVisible);
    const auto countsBelowZero = [this] {
        for (const std::string& text : m_driver.VisibleTexts())
            if (text.starts_with("Ends in -")) return text;
        return std::string();
    };

    // Past the end, the card waits for the results with nothing to press.
    m_driver.Skip(std::chrono::duration<double>(jam->TimeLeft()).count() + 2);
    m_driver.Step(10);
    ASSERT_TRUE(jam->WaitingResults());
    Picture("jams-list-left-open-past-the-end");
    EXPECT_FALSE(joined.Parameters().m_roundButtonVisible) << "a play button that does nothing";
    EXPECT_FALSE(joined.Parameters().m_rectButtonVisible);
    EXPECT_EQ(countsBelowZero(), "");

    // Once the results are in, the card offers the claim, and the open slot sends the player to it first.
    m_driver.Skip(Scrimlands::Jam::END_THRESHOLD + Scrimlands::Jam::CLAIM_THRESHOLD);
    ASSERT_TRUE(Until([&jam] { return jam->IsClaimable(); }, 10)) << Report();
    m_driver.Step(10);
    Picture("jams-list-left-open-at-the-claim");
    EXPECT_TRUE(joined.Parameters().m_rectButtonVisible) << Report();
    EXPECT_FALSE(joined.Parameters().m_roundButtonVisible);
    EXPECT_EQ(countsBelowZero(), "");
    const std::vector<std::string> texts = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(texts, "Claim your jam rewards first"), texts.end()) << Report();
    EXPECT_EQ(open.ZVButtonBaseCircle().BaseElement().Color(), Kandrel::Color("888888"));
}

TEST_F(JamCardsJourney, AJoinFromTheCardWhileAHostedJamWaitsForItsResultsCostsThePriceThatTheCardShows) {
    // Tickets at their most, so that none comes back while the jam runs and only the join changes them.
    EditAndRestart([](Scrimlands::Backend::Account& a) { a.inventory.energy.amount = a.inventory.maxEnergy; });
    Game::JamManager().HostNew(m_sport, 0, false);
    ASSERT_TRUE(UntilInJamTrack(0)) << Report();
    ASSERT_TRUE(RestartToMainMenu(120)) << Report();
    ASSERT_TRUE(Until([this] { return JamAt(m_sport, 0) != nullptr; })) << Report();
    const Ptr<Scrimlands::Jam> hosted(JamAt(m_sport, 0));
    // The backend's end of the jam, a few seconds before the game offers its claim.
    const auto end = hosted->ClaimableAt() - std::chrono::seconds(Scrimlands::Jam::CLAIM_THRESHOLD);
    const auto secondsTo = [this](engine::DateTime at) {
        return std::chrono::duration<double>(at - m_host.LocalBackend()->Now()).count();
    };

    // Past the local end, with what that brings put away, the jams' list is opened.
    m_driver.Skip(secondsTo(end) - 20);
    ASSERT_TRUE(PutAwayPopups()) << Report();
    Game::Popups().Open<Scrimlands::JamListPopup>();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::JamListPopup>() != nullptr; })) << Report();
    m_driver.Step(10);
    const Scrimlands::JamListPopup* list = Active<Scrimlands::JamListPopup>();
    ASSERT_TRUE(list && list->JoinJamCard() && list->JoinJamCard()->PlayButtonContent()) << Report();
    Scrimlands::JamPlayCardUI& card = *list->JoinJamCard();
    ASSERT_TRUE(hosted->WaitingResults());
    const std::string& shown = card.PlayButtonContent()->ZVTokenCost().ZVTextCost().Parameters().m_textString;
    EXPECT_EQ(shown, std::to_string(Game::JamManager().GetJamJoinPrice(m_sport)));

    // Past the backend's end and before the claim opens, the card still counts the hosted jam, and so does the join.
    const double toWindow = secondsTo(end) + 2;
    ASSERT_GT(toWindow, 0) << "the list came too late";
    m_driver.Skip(toWindow);
    m_driver.Step(5);
    ASSERT_TRUE(hosted->WaitingResults());
    ASSERT_EQ(shown, "2") << "the hosted jam makes the next seat dearer";
    const int tickets = Stored().inventory.energy.amount;
    Picture("jams-list-join-price-while-waiting");
    ASSERT_TRUE(Press(card.UIA()->ZVButtonBaseCircle().BaseElement())) << Report();
    ASSERT_TRUE(UntilInJamTrack(1)) << Report();
    EXPECT_EQ(Stored().inventory.energy.amount, tickets - 2);
}

TEST_F(JamCardsJourney, ARunThatOutlastsItsJamEndsOnABoardThatSaysTheJamIsOverAsDoesTheLobbyAfterIt) {
    Game::JamManager().JoinNew(m_sport, 1, false);
    ASSERT_TRUE(UntilInJamTrack(1)) << Report();
    const Ptr<Scrimlands::Jam> jam(JamAt(m_sport, 1));
    ASSERT_TRUE(Until([this] {
        if (m_driver.IsStateActive("TutorialPopup")) m_driver.TapAt({640, 360});
        return Active<Scrimlands::JamLobbyState>() != nullptr && m_driver.FindButton("action_go").has_value();
    })) << Report();
    const auto go = m_driver.FindButton("action_go");
    ASSERT_TRUE(go && Press(go->element)) << Report();
    ASSERT_TRUE(Until([this] { return !m_driver.FindButton("action_go"); }, 30)) << Report();
    m_driver.Step(60);
    m_driver.Skip(std::chrono::duration<double>(jam->TimeLeft()).count() + 2);
    m_driver.Ride();
    m_driver.Step(120);
    ASSERT_TRUE(jam->WaitingResults());
    const auto timerTexts = [this] {
        std::string found;
        for (const std::string& text : m_driver.VisibleTexts())
            if (text.starts_with("Ends in -") || text == "Jam ended") found += text + "; ";
        return found;
    };
    Picture("jam-result-after-the-end");
    EXPECT_EQ(timerTexts(), "Jam ended; ") << "the result's board";
    // Each word that the result's start button carries keeps clear of the button's black frame.
    {
        auto* finish = Active<Scrimlands::JamRunFinishState>();
        ASSERT_NE(finish, nullptr) << Report();
        Scrimlands::StartRunButtonUIA& button = finish->UIA().StartRunButton();
        const Pravix::UIElement content = Testing::Descend(button.BaseElement(), {"Button Content"});
        const Pravix::UIElement text = Testing::Descend(content, {"Text"});
        const float scale = content.ScreenSize().y / content.Height();
        const float inset = (10 + 6) * scale;  // the frame's edge, then room to breathe
        const Kandrel::Rect frame = Testing::ScreenRect(content),
                            bar = Testing::ScreenRect(Testing::Descend(content, {"Sport Color"}));
        const std::string waiting = Testing::TextOf(text);
        for (const std::string& words :
             {waiting, Scrimlands::Localized("restart_button_text"), std::string("Restart")}) {
            button.SetParameterText(words);
            m_driver.Step(2);
            const Kandrel::Rect drawn = Testing::DrawnTextRect(text);
            EXPECT_GE(drawn.x - (bar.x + bar.width), 6 * scale) << words << drawn.ToString() << frame.ToString();
            EXPECT_GE(frame.x + frame.width - (drawn.x + drawn.width), inset) << words << drawn.ToString();
            EXPECT_GE(drawn.y - frame.y, inset) << words << drawn.ToString() << frame.ToString();
            EXPECT_GE(frame.y + frame.height - (drawn.y + drawn.height), inset) << words << drawn.ToString();
        }
        button.SetParameterText(waiting);
    }
    for (int i = 0; i < 10 && !Active<Scrimlands::JamLobbyState>(); ++i) {
        TapIfShown("Back");
        m_driver.Step(60);
    }
    ASSERT_TRUE(Active<Scrimlands::JamLobbyState>()) << Report();
    m_driver.Step(30);
    Picture("jam-lobby-after-the-end");
    EXPECT_EQ(timerTexts(), "Jam ended; ") << "the lobby's board";
}

TEST_F(JamCardsJourney, AHostedJamLeftUnriddenKeepsItsClaimOverARestartAndCompletesNoJamForTheMissions) {
    const auto jamsCompleted = [this] {
        for (const auto& board : Stored().missions) {
            if (board.gameMode != Scrimlands::MissionGameMode::multi || board.sport != m_sport) continue;
            for (const auto& mission : board.missions)
                if (mission.missionId.ends_with("_jams")) return mission.currentAmount;
        }
        ADD_FAILURE() << "no mission to complete jams";
        return -1;
    };
    const int completedBefore = jamsCompleted();
    Game::JamManager().HostNew(m_sport, 0, false);
    ASSERT_TRUE(UntilInJamTrack(0)) << Report();
    const std::string matchId = JamAt(m_sport, 0)->MatchId();

    // Never ridden: the rider stays in the lobby until the claim is offered there.
    const auto inLobbyWith = [this](const char* button) {
        return Until([this, button] {
            if (m_driver.IsStateActive("TutorialPopup")) m_driver.TapAt({640, 360});
            return Active<Scrimlands::JamLobbyState>() != nullptr && m_driver.FindButton(button).has_value();
        });
    };
    ASSERT_TRUE(inLobbyWith("action_go")) << Report();
    const Ptr<Scrimlands::Jam> hosted(JamAt(m_sport, 0));
    m_driver.Skip(std::chrono::duration<double>(hosted->ClaimableAt() - m_host.LocalBackend()->Now()).count() + 1);
    m_driver.Step(60);
    Picture("jam-lobby-unridden-after-the-end");
    ASSERT_TRUE(inLobbyWith("claim")) << Report();

    // A new start finds the claim where it was: in the backend, the manager, the sport's badge and the jams' list.
    ASSERT_TRUE(RestartToMainMenu(120)) << Report();
    ASSERT_TRUE(Until([] { return Active<Scrimlands::NewMainMenuState>() != nullptr; })) << Report();
    EXPECT_EQ(std::ranges::count(Stored().jamIds, matchId), 1);
    Scrimlands::Jam* jam = JamAt(m_sport, 0);
    ASSERT_NE(jam, nullptr) << Report();
    EXPECT_EQ(jam->MatchId(), matchId);
    EXPECT_TRUE(jam->IsClaimable());
    EXPECT_TRUE(Game::JamManager().HasUnclaimedJam(m_sport));
    ASSERT_TRUE(PutAwayPopups()) << Report();
    Game::Popups().Open<Scrimlands::JamListPopup>();
    ASSERT_TRUE(Until([this] { return Active<Scrimlands::JamListPopup>() && m_driver.FindButton("claim"); }, 30))
        << Report();
    Picture("jams-list-unridden-claim-after-restart");

    // Claimed once, it is gone; entered but never ridden, it completes no jam.
    ASSERT_TRUE(Press(m_driver.FindButton("claim")->element)) << Report();
    ASSERT_TRUE(Until([this, &matchId] { return std::ranges::count(Stored().jamIds, matchId) == 0; })) << Report();
    EXPECT_EQ(jamsCompleted(), completedBefore);
}

TEST_F(JamCardsJourney, TheMenusJamTileShowsNoPlaceBeforeTheRidersFirstScoreAndTheBoardsPlaceAfterIt) {
    const auto tile = [] {
        const auto* menu = Active<Scrimlands::NewMainMenuState>();
        const Scrimlands::EventButtonsUI* buttons = menu ? menu->EventButtons() : nullptr;
        return buttons && buttons->Events().size() == 1 ? buttons->Events().front()->Content() : nullptr;
    };
    const auto shownPlace = [&tile] { return tile()->ZVTextHeader().Parameters().m_textString; };
    const auto toMenu = [&] {
        for (int i = 0; i < 20 && !Active<Scrimlands::NewMainMenuState>(); ++i) {
            TapIfShown("Main menu") || TapIfShown("Back");
            m_driver.Step(60);
        }
        return Until([&tile] { return tile() != nullptr; }) && PutAwayPopups();
    };
    const auto inLobby = [this] {
        return Until([this] {
            if (m_driver.IsStateActive("TutorialPopup")) m_driver.TapAt({640, 360});
            return Active<Scrimlands::JamLobbyState>() != nullptr && m_driver.FindButton("action_go").has_value();
        });
    };

    // A jam that a rival hosts has the rival's score on it from the start, and the rider at 0 below it.
    Game::JamManager().JoinNew(m_sport, 1, false);
    ASSERT_TRUE(UntilInJamTrack(1)) << Report();
    const Ptr<Scrimlands::Jam> jam(JamAt(m_sport, 1));
    ASSERT_TRUE(inLobby()) << Report();
    ASSERT_GE(jam->GetLeaderboard().Entries().size(), 2u);
    ASSERT_EQ(jam->CurrentScore(), 0);
    ASSERT_TRUE(toMenu()) << Report();
    Picture("jam-tile-joined-before-a-score");
    EXPECT_EQ(shownPlace(), "-") << "no score posted, so no place";

    // A ride posts a score; back at the menu the tile says the place that the board gives it.
    Game::JamManager().EnterJamTrack(jam);
    ASSERT_TRUE(UntilInJamTrack(1)) << Report();
    ASSERT_TRUE(inLobby()) << Report();
    const auto go = m_driver.FindButton("action_go");
    ASSERT_TRUE(go && Press(go->element)) << Report();
    ASSERT_TRUE(Until([this] { return !m_driver.FindButton("action_go"); }, 30)) << Report();
    const auto [outcome, score] = m_driver.Ride();
    ASSERT_EQ(outcome, "finished");
    ASSERT_GT(score, 0);
    m_driver.Step(120);
    ASSERT_TRUE(toMenu()) << Report();
    Picture("jam-tile-after-a-score");
    const int place = jam->GetLeaderboard().GetPlacement(Game::PlayerData().Tag());
    EXPECT_GE(place, 1);
    EXPECT_EQ(shownPlace(), Scrimlands::LeaderboardUtils::GetPlacementString(place));
}

}  // namespace
}  // namespace Journeys
