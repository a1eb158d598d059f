// What a new player chose before the game was closed without a clean exit: the game, started again on the same
// folder, still has it.

#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "engine/Engine.h"
#include "engine/host/Screen.h"
#include "engine/serialization/Archive.h"
#include "framework/app/App.h"
#include "framework/app/states/State.h"
#include "framework/app/states/StateTree.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "framework/services/files/FileManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/LevelControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/hometrack/overview/NewTrackOverviewUI.h"
#include "game/hometrack/overview/TrackOverviewSpotUI.h"
#include "game/hometrack/overview/TrackOverviewTrackPieceUI.h"
#include "game/hometrack/overview/TrackOverviewTrickUI.h"
#include "game/menus/mail/MailPopups.h"
#include "game/meta/cosmetics/PlayerCustomizationsManager.h"
#include "game/runs/level/Level.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/Trick.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/states/LevelState.h"
#include "game/runs/states/LobbyStates.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"
#include "hardening/support/PlayedGame.h"
#include "support/common/TempFolder.h"

namespace Scrimlands::Hardening {
namespace {

/// Picks the card of skate, the middle one, in the starter sport popup, and chooses it.
bool ChooseSkate(PlayedGame& game) {
    Driver& drive = game.Drive();
    if (!drive.RunUntil([&] { return drive.IsStateActive("SportSelectionPopup"); }, 60)) return false;
    const bool picked = drive.RunUntil(
        [&] {
            std::vector<Driver::Button> cards;
            for (const auto& button : drive.Buttons())
                if (button.key == "sport_card_click") cards.push_back(button);
            std::ranges::sort(cards, {}, [](const auto& card) { return card.center.x; });
            if (cards.size() == 3) drive.TapAt(cards[1].center);
            return drive.FindButton("sport_choose_click").has_value();
        },
        60);
    if (!picked) return false;
    drive.Tap("sport_choose_click");
    return drive.RunUntil([&] { return !drive.IsStateActive("SportSelectionPopup"); }, 10);
}

/// Then claims the welcome gift (100 gems and a red cap) and taps through the coach's pages, to the main menu.
bool ClaimTheGift(PlayedGame& game) {
    Driver& drive = game.Drive();
    bool claimed = false;
    return drive.RunUntil(
        [&] {
            if (drive.IsStateActive("RewardClaimPopup")) {
                if (!game.TapIfShown("claim")) drive.TapAt({640, 360});
                drive.Step(40);  // past the box's opening
            } else if (const auto* mail = Driver::ActiveState<MailPopup>()) {
                // The gift's mail comes by itself, and takes no tap as it comes.
                claimed = claimed || (mail->TakesTaps() && game.TapIfShown("claim"));
                if (claimed) game.TapIfShown("close");
            } else if (drive.IsStateActive("TutorialPopup")) {
                drive.TapAt({640, 360});
            }
            drive.Step(2);
            return claimed && game.AtMainMenu();
        },
        120);
}

/// A new player who chose skate, claimed the gift and saw the coach.
bool StartAsNewSkater(PlayedGame& game) {
    return game.ReachMainMenu() && ChooseSkate(game) && ClaimTheGift(game);
}

TEST(RestartKeepsChoicesTest, TheStarterSportIsNotAskedForAgain) {
    Testing::TempFolder folder;
    {
        PlayedGame game({.folder = folder.Path()});
        ASSERT_TRUE(StartAsNewSkater(game)) << game.Report();
        EXPECT_EQ(Game::SelectedSport(), Sport::SKATE);
    }
    PlayedGame again({.folder = folder.Path()});
    ASSERT_TRUE(again.ReachMainMenu()) << again.Report();
    again.Drive().Step(120);
    EXPECT_FALSE(again.Drive().IsStateActive("SportSelectionPopup")) << again.Report();
    EXPECT_EQ(Game::SelectedSport(), Sport::SKATE);
}

/// Opens the customise screen of a new skater and puts the gift's cap on; answers the cap, or "" when that failed.
std::string PutOnTheCap(PlayedGame& game) {
    if (!StartAsNewSkater(game)) return "";
    Driver& drive = game.Drive();
    // The tutorial holds the customise button back: turn it off first.
    drive.Tap("Settings");
    if (!drive.RunUntil([&] { return drive.IsStateActive("SettingsPopup"); }, 10)) return "";
    drive.Tap("settings_tutorial");
    drive.Tap("back");
    if (!drive.RunUntil([&] { return drive.FindButton("customize").has_value(); }, 10)) return "";
    drive.Tap("customize");
    if (!drive.RunUntil([&] { return drive.IsStateActive("CustomizeState"); }, 10)) return "";
    drive.Step(30);
    // The screen opens on the headgear, where the gift's cap is not worn yet.
    const std::string worn = Game::PlayerCustomizationsManager().GetCharacterVisualSet(Sport::SKATE).headgear;
    drive.Tap("Red Cap");
    drive.Step(2);
    const std::string cap = Game::PlayerCustomizationsManager().GetCharacterVisualSet(Sport::SKATE).headgear;
    return cap == worn ? "" : cap;
}

TEST(RestartKeepsChoicesTest, ALookIsKeptWhenTheGameClosesAtTheNamePrompt) {
    Testing::TempFolder folder;
    std::string cap;
    {
        PlayedGame game({.folder = folder.Path()});
        cap = PutOnTheCap(game);
        ASSERT_FALSE(cap.empty()) << game.Report();
        Driver& drive = game.Drive();
        drive.Tap("back");
        ASSERT_TRUE(drive.RunUntil([&] { return drive.IsStateActive("NameInputPopup"); }, 10)) << game.Report();
        const std::string appearance = engine::Write(game.Backend().Accounts().at(0).appearance).ToString();
        EXPECT_NE(appearance.find(cap), std::string::npos) << "the server has the look before the name is asked for";
    }
    PlayedGame again({.folder = folder.Path()});
    ASSERT_TRUE(again.ReachMainMenu()) << again.Report();
    EXPECT_EQ(Game::PlayerCustomizationsManager().GetCharacterVisualSet(Sport::SKATE).headgear, cap);
}

TEST(RestartKeepsChoicesTest, ALookIsKeptWhenTheGameClosesOnTheCustomiseScreen) {
    Testing::TempFolder folder;
    std::string cap;
    {
        PlayedGame game({.folder = folder.Path()});
        cap = PutOnTheCap(game);
        ASSERT_FALSE(cap.empty()) << game.Report();
        game.Drive().Step(30);
        ASSERT_TRUE(game.Drive().IsStateActive("CustomizeState")) << game.Report();
        ASSERT_EQ(Game::PlayerCustomizationsManager().GetCharacterVisualSet(Sport::SKATE).headgear, cap);
    }
    PlayedGame again({.folder = folder.Path()});
    ASSERT_TRUE(again.ReachMainMenu()) << again.Report();
    EXPECT_EQ(Game::PlayerCustomizationsManager().GetCharacterVisualSet(Sport::SKATE).headgear, cap);
}

bool IsCovered(const Driver& drive) {
    return std::ranges::any_of(drive.ElementsNamed("black screen"), [](Pravix::UIElement e) { return e.IsActive(); });
}

/// The home track's lobby with its cards, once the tutorial is out of the way.
NewTrackOverviewUI* EnterLobby(PlayedGame& game) {
    Driver& drive = game.Drive();
    Game::FTUEManager().SetDisabled(true);
    Game::HomeTrackManager().EnterHomeTrack(true);
    NewTrackOverviewUI* overview = nullptr;
    drive.RunUntil(
        [&] {
            HomeTrackLobbyState* lobby = Driver::ActiveState<HomeTrackLobbyState>();
            overview = lobby ? lobby->TrackOverviewUI() : nullptr;
            // Once the fade from black that follows a start is over, as it takes the presses while it lasts.
            return overview && !overview->BlockUIs().empty() && !IsCovered(drive);
        },
        60);
    drive.Step(30);
    return overview;
}

/// Gives the player every BMX piece and trick, and starts the game again so that it logs in with them.
void OwnEveryPieceAndTrick(PlayedGame& game) {
    std::vector<std::string> pieces, tricks;
    for (const auto& [id, piece] : Game::HomeTrackManager().GetTrackPieceConfigData())
        if (piece.sport == Sport::BMX) pieces.push_back(id);
    for (const Tricks& list :
         {Game::TrickManager().GetAirTricks(Sport::BMX), Game::TrickManager().GetGrindTricks(Sport::BMX)})
        for (const Ptr<Trick>& trick : list) tricks.push_back(trick->id);
    game.Backend().EditAccount(App::AccountManager().PlayerId(), [&](Backend::Account& account) {
        for (const std::string& id : pieces)
            if (std::ranges::find(account.inventory.trackPieces, id) == account.inventory.trackPieces.end())
                account.inventory.trackPieces.push_back(id);
        for (const std::string& id : tricks) account.inventory.tricks[id] = std::max(account.inventory.tricks[id], 1);
    });
    const Game* before = Game::TryInstance();
    App::Instance().Restart();
    game.Drive().RunUntil([&] { return Game::TryInstance() != before && game.AtMainMenu(); }, 120);
}

/// Taps the part of a card that takes the press and is on the screen, as a player would.
bool PressCard(PlayedGame& game, Pravix::UIElement card) {
    Driver& drive = game.Drive();
    const float width = float(game.Host().Engine().Screen().Size().x);
    for (const Driver::Button& button : drive.Buttons()) {
        if (button.center.x < 0 || button.center.x > width) continue;
        for (Pravix::UIElement at = button.element; at; at = at.Parent()) {
            if (at != card) continue;
            drive.TapAt(button.center);
            drive.Step(5);
            return true;
        }
    }
    return false;
}

TrackOverviewTrackPieceUI* CardAt(const NewTrackOverviewUI& overview, int blockIndex) {
    for (const Ptr<TrackOverviewTrackPieceUI>& card : overview.BlockUIs())
        if (card->BlockIndex() == blockIndex) return card.Get();
    return nullptr;
}

/// The BMX lane as block ids, each followed by the first tricks of its spots.
std::vector<std::string> LaneWithTricks() {
    std::vector<std::string> lane;
    for (const Ptr<LevelControl>& block : Game::HomeTrackManager().TrackControl().Lane(Sport::BMX).Blocks()) {
        lane.push_back(block->BlockId());
        for (const Ptr<Spot>& spot : block->Spots())
            lane.push_back("  " + (spot->SlotCount() > 0 && spot->Tricks()[0] ? spot->Tricks()[0]->id : ""));
    }
    return lane;
}

/// Puts a trick from the catalog onto the first spot that one of the player's tricks fits.
bool PlaceATrick(PlayedGame& game, NewTrackOverviewUI& overview) {
    Driver& drive = game.Drive();
    bool placed = false;
    for (const Ptr<TrackOverviewTrackPieceUI>& card : overview.BlockUIs()) {
        for (const Ptr<TrackOverviewSpotUI>& spot : card->SpotUIs()) {
            if (placed || !spot->TrickUI() || !spot->GetSpot() || spot->GetSpot()->SlotCount() == 0 ||
                !PressCard(game, spot->TrickUI()->UIA()->BaseElement()))
                continue;
            drive.Step(30);
            for (const Ptr<TrackOverviewTrickUI>& trick : std::vector(overview.TrickCatalogUIs()))
                if (!spot->GetSpot()->Tricks()[0]) PressCard(game, trick->UIA()->BaseElement());
            placed = spot->GetSpot()->Tricks()[0] != nullptr;

            if (overview.State() != TrackOverviewState::Lobby) game.TapIfShown("action_done");
            drive.Step(5);
        }
    }
    return placed;
}

/// Waits until every BMX piece can be placed.
bool EveryPieceAtHand(PlayedGame& game) {
    return game.Drive().RunUntil(
        [] {
            for (const auto& [id, piece] : Game::HomeTrackManager().GetTrackPieceConfigData())
                if (piece.sport == Sport::BMX && Level::Store().GetLevelPrefab<Level>(piece.blockId) == nullptr)
                    return false;
            return true;
        },
        60);
}

/// Swaps the second and the fourth pieces of the lane by their cards, as a player would.
bool SwapTwoPieces(PlayedGame& game, const NewTrackOverviewUI& overview) {
    TrackOverviewTrackPieceUI* one = CardAt(overview, 1);
    TrackOverviewTrackPieceUI* three = CardAt(overview, 3);
    if (!one || !three) return false;
    const Ptr<TrackOverviewTrackPieceUI> keptThree(three);
    return PressCard(game, one->UIA()->BaseElement()) && PressCard(game, keptThree->UIA()->BaseElement());
}

/// The lobby of a player who owns every BMX piece and trick, with the best pieces, which have spots, on its lane.
NewTrackOverviewUI* LobbyWithTheBestPieces(PlayedGame& game) {
    OwnEveryPieceAndTrick(game);
    NewTrackOverviewUI* overview = EnterLobby(game);
    if (!overview || !EveryPieceAtHand(game) || !game.TapIfShown("action_best_blocks")) return nullptr;
    game.Drive().Step(30);
    return overview;
}

TEST(RestartKeepsChoicesTest, APieceSwapAndAPlacedTrickAreKeptWhenTheGameClosesInTheLobby) {
    Testing::TempFolder folder;
    std::vector<std::string> arranged;
    {
        PlayedGame game({.folder = folder.Path()});
        ASSERT_TRUE(game.SettleInMainMenu()) << game.Report();
        OwnEveryPieceAndTrick(game);
        NewTrackOverviewUI* overview = EnterLobby(game);
        ASSERT_TRUE(overview) << game.Report();
        Driver& drive = game.Drive();
        const std::vector<std::string> first = LaneWithTricks();
        // The best pieces, which have spots, once they are at hand.
        ASSERT_TRUE(EveryPieceAtHand(game)) << game.Report();
        ASSERT_TRUE(game.TapIfShown("action_best_blocks")) << game.Report();
        drive.Step(30);

        ASSERT_TRUE(SwapTwoPieces(game, *overview)) << game.Report();
        ASSERT_EQ(overview->State(), TrackOverviewState::Lobby) << game.Report();

        const bool placed = PlaceATrick(game, *overview);
        ASSERT_TRUE(placed) << game.Report();
        arranged = LaneWithTricks();
        ASSERT_NE(arranged, first);
        // The lane itself has the trick, not only its card.
        ASSERT_TRUE(std::ranges::any_of(arranged, [](const std::string& entry) {
            return entry.size() > 2 && entry[0] == ' ';
        })) << game.Report();
        // The game is closed here, before any run has started.
    }
    PlayedGame again({.folder = folder.Path()});
    ASSERT_TRUE(again.SettleInMainMenu()) << again.Report();
    ASSERT_TRUE(EnterLobby(again)) << again.Report();
    EXPECT_EQ(LaneWithTricks(), arranged) << again.Report();

    // The backend has not seen the change yet: the next run start sends it.
    ASSERT_TRUE(Game::HomeTrackManager().HomeTrackHasChanges());
    Game::HomeTrackManager().SaveHomeTrack();
    EXPECT_TRUE(again.Drive().RunUntil([] { return !Game::HomeTrackManager().HomeTrackHasChanges(); }, 30))
        << again.Report();
    EXPECT_TRUE(again.Backend().Accounts().at(0).homeTrack.has_value());
}

/// Sends the lane as it stands to the backend, as a run start does, and waits until the backend has it.
bool Upload(PlayedGame& game) {
    Game::HomeTrackManager().SaveHomeTrack();
    return game.Drive().RunUntil([] { return !Game::HomeTrackManager().HomeTrackHasChanges(); }, 30) &&
           game.Backend().Accounts().at(0).homeTrack.has_value();
}

TEST(RestartKeepsChoicesTest, ASwapMadeAfterTheBackendHasTheTrackIsKeptWhenTheGameClosesAtOnce) {
    Testing::TempFolder folder;
    std::vector<std::string> arranged;
    {
        PlayedGame game({.folder = folder.Path()});
        ASSERT_TRUE(game.SettleInMainMenu()) << game.Report();
        NewTrackOverviewUI* overview = LobbyWithTheBestPieces(game);
        ASSERT_TRUE(overview) << game.Report();
        // A run was started on this lane before: the backend has it.
        ASSERT_TRUE(Upload(game)) << game.Report();
        const std::vector<std::string> uploaded = LaneWithTricks();

        ASSERT_TRUE(SwapTwoPieces(game, *overview)) << game.Report();
        arranged = LaneWithTricks();
        ASSERT_NE(arranged, uploaded);
        // Closed within a second of the swap.
        game.Drive().Step(60);
    }
    PlayedGame again({.folder = folder.Path()});
    ASSERT_TRUE(again.SettleInMainMenu()) << again.Report();
    ASSERT_TRUE(EnterLobby(again)) << again.Report();
    EXPECT_EQ(LaneWithTricks(), arranged) << again.Report();
    // And the next run start sends it.
    ASSERT_TRUE(Game::HomeTrackManager().HomeTrackHasChanges());
    EXPECT_TRUE(Upload(again)) << again.Report();
}

TEST(RestartKeepsChoicesTest, ASwapIsKeptWhenTheGameIsKilledAsTheTrackIsWritten) {
    Testing::TempFolder folder, killed;
    std::vector<std::string> arranged;
    {
        PlayedGame game({.folder = folder.Path()});
        ASSERT_TRUE(game.SettleInMainMenu()) << game.Report();
        NewTrackOverviewUI* overview = LobbyWithTheBestPieces(game);
        ASSERT_TRUE(overview) << game.Report();
        ASSERT_TRUE(Upload(game)) << game.Report();
        const std::vector<std::string> uploaded = LaneWithTricks();

        // The folder as a kill leaves it just after the swapped track has been written.
        bool isKilled = false;
        const Ptr<Object> kill = Game::RootState()->CurrentLevelState()->Level()->Package().OnSaved.Subscribe(
            [&](LevelPackage&, const std::filesystem::path&) {
                if (std::exchange(isKilled, true)) return;
                std::filesystem::copy(folder.Path(), killed.Path(), std::filesystem::copy_options::recursive);
            });
        ASSERT_TRUE(SwapTwoPieces(game, *overview)) << game.Report();
        ASSERT_TRUE(isKilled);
        arranged = LaneWithTricks();
        ASSERT_NE(arranged, uploaded);
    }
    PlayedGame again({.folder = killed.Path()});
    ASSERT_TRUE(again.SettleInMainMenu()) << again.Report();
    ASSERT_TRUE(EnterLobby(again)) << again.Report();
    EXPECT_EQ(LaneWithTricks(), arranged) << again.Report();
    ASSERT_TRUE(Game::HomeTrackManager().HomeTrackHasChanges());
    EXPECT_TRUE(Upload(again)) << again.Report();
}

TEST(RestartKeepsChoicesTest, ASwapIsKeptWhenTheTracksInfoFileIsGone) {
    Testing::TempFolder folder;
    std::vector<std::string> arranged;
    std::filesystem::path info;
    {
        PlayedGame game({.folder = folder.Path()});
        ASSERT_TRUE(game.SettleInMainMenu()) << game.Report();
        NewTrackOverviewUI* overview = LobbyWithTheBestPieces(game);
        ASSERT_TRUE(overview) << game.Report();
        ASSERT_TRUE(Upload(game)) << game.Report();
        ASSERT_TRUE(SwapTwoPieces(game, *overview)) << game.Report();
        arranged = LaneWithTricks();
        info = Level::Store().GetLevelInfoPath(Game::HomeTrackManager().HomeTrack().trackId);
        info = App::FileManager().ToAbsolutePath(info);
    }
    ASSERT_TRUE(std::filesystem::remove(info)) << info;
    PlayedGame again({.folder = folder.Path()});
    ASSERT_TRUE(again.SettleInMainMenu()) << again.Report();
    ASSERT_TRUE(EnterLobby(again)) << again.Report();
    EXPECT_EQ(LaneWithTricks(), arranged) << again.Report();
    EXPECT_TRUE(std::filesystem::exists(info));
    ASSERT_TRUE(Game::HomeTrackManager().HomeTrackHasChanges());
    EXPECT_TRUE(Upload(again)) << again.Report();
}

TEST(RestartKeepsChoicesTest, APieceTakenFromTheCatalogIsKeptInItsSlotWithTheOtherPiecesTricks) {
    Testing::TempFolder folder;
    std::vector<std::string> arranged;
    {
        PlayedGame game({.folder = folder.Path()});
        ASSERT_TRUE(game.SettleInMainMenu()) << game.Report();
        NewTrackOverviewUI* overview = LobbyWithTheBestPieces(game);
        ASSERT_TRUE(overview) << game.Report();
        Driver& drive = game.Drive();
        ASSERT_TRUE(PlaceATrick(game, *overview)) << game.Report();
        drive.Step(5);

        // The third piece gives way to one from the catalog that the lane lacks; nothing is changed after it.
        TrackOverviewTrackPieceUI* three = CardAt(*overview, 3);
        ASSERT_TRUE(three && three->BlockControl()) << game.Report();
        const std::string leaving = three->BlockControl()->BlockId();
        ASSERT_TRUE(PressCard(game, three->UIA()->BaseElement())) << game.Report();
        drive.Step(30);
        ASSERT_EQ(overview->State(), TrackOverviewState::TrackPieceSelected) << game.Report();
        const auto& pieces = Game::HomeTrackManager().GetTrackPieceConfigData();
        bool replaced = false;
        for (const Ptr<TrackOverviewTrackPieceUI>& card : std::vector(overview->BlockCatalogUIs())) {
            const auto piece = pieces.find(card->LevelId());
            if (replaced || card->BlockIndex() >= 0 || piece == pieces.end() ||
                Game::HomeTrackManager().IsLevelInTrack(Sport::BMX, piece->second.blockId))
                continue;
            replaced = PressCard(game, card->UIA()->BaseElement()) &&
                       !Game::HomeTrackManager().IsLevelInTrack(Sport::BMX, leaving);
        }
        ASSERT_TRUE(replaced) << game.Report();
        if (overview->State() != TrackOverviewState::Lobby) game.TapIfShown("action_done");
        drive.Step(5);
        arranged = LaneWithTricks();
        ASSERT_TRUE(std::ranges::any_of(arranged, [](const std::string& entry) {
            return entry.size() > 2 && entry[0] == ' ';
        })) << game.Report();
    }
    PlayedGame again({.folder = folder.Path()});
    ASSERT_TRUE(again.SettleInMainMenu()) << again.Report();
    ASSERT_TRUE(EnterLobby(again)) << again.Report();
    EXPECT_EQ(LaneWithTricks(), arranged) << again.Report();
}

}  // namespace
}  // namespace Scrimlands::Hardening
