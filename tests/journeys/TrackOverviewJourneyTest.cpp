// The lobby of the home track as a player arranges it: the pieces of the lane swapped, replaced and set to the best
// ones, tricks placed, exchanged, set to the best ones and cleared, and the camera panned by dragging.

#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Shapes.h"
#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/LevelControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/hometrack/overview/NewTrackOverviewUI.h"
#include "game/hometrack/overview/TrackOverviewSpotUI.h"
#include "game/hometrack/overview/TrackOverviewTrackPieceUI.h"
#include "game/hometrack/overview/TrackOverviewTrickUI.h"
#include "game/layouts/LayoutProbes.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/sports/Challenge.h"
#include "game/meta/sports/SportManager.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/level/Level.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/scoring/Trick.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/LobbyStates.h"
#include "game/runs/states/PlayState.h"
#include "game/runs/states/RunResultStates.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"
#include "journeys/ScreensJourney.h"

namespace Journeys {
namespace {

using Kandrel::Ptr;
using Scrimlands::Game;
using Scrimlands::NewTrackOverviewUI;
using Scrimlands::TrackOverviewSpotUI;
using Scrimlands::TrackOverviewState;
using Scrimlands::TrackOverviewTrackPieceUI;
using Scrimlands::TrackOverviewTrickUI;
using Tolvex::App;

/// A rider who owns every piece and every trick of the sport, in the lobby of the home track.
class TrackOverviewJourney : public ScreensJourney {
protected:
    TrackOverviewJourney() = default;
    explicit TrackOverviewJourney(StartLevel start) : ScreensJourney(start) {}

    void SetUp() override {
        ScreensJourney::SetUp();
        if (HasFatalFailure()) return;
        m_sport = Game::SelectedSport();
        OwnTheSportAndEnterTheLobby();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Until([] { return Lobby() && Overview(); })) << Report();
    }

    static Scrimlands::HomeTrackLobbyState* Lobby() { return Active<Scrimlands::HomeTrackLobbyState>(); }
    static NewTrackOverviewUI* Overview() { return Lobby() ? Lobby()->TrackOverviewUI() : nullptr; }
    Scrimlands::LaneControl& Lane() const { return Game::HomeTrackManager().TrackControl().Lane(m_sport); }

    /// The block ids of the lane between its start and its end.
    std::vector<std::string> LanePieces() const {
        std::vector<std::string> ids;
        const auto& blocks = Lane().Blocks();
        for (size_t i = 1; i + 1 < blocks.size(); ++i) ids.push_back(blocks[i]->BlockId());
        return ids;
    }

    /// The block ids that the cards of the lane show, from left to right on the screen.
    static std::vector<std::string> CardsOnScreen() {
        std::vector<std::pair<float, std::string>> cards;
        for (const Ptr<TrackOverviewTrackPieceUI>& card : Overview()->BlockUIs())
            cards.emplace_back(card->UIA()->BaseElement().ScreenCenter().x,
                               card->BlockControl() ? card->BlockControl()->BlockId() : "");
        std::ranges::sort(cards);
        std::vector<std::string> ids;
        for (auto& [x, id] : cards) ids.push_back(id);
        return ids;
    }

    /// The card of the lane that shows the block at that index.
    static TrackOverviewTrackPieceUI* CardAt(int blockIndex) {
        for (const Ptr<TrackOverviewTrackPieceUI>& card : Overview()->BlockUIs())
            if (card->BlockIndex() == blockIndex) return card.Get();
        return nullptr;
    }

    /// The first trick of every spot of the lane, in lane order; empty for an empty spot.
    std::vector<std::string> FirstTricks() const {
        std::vector<std::string> ids;
        for (const auto& block : Lane().Blocks())
            for (const Ptr<Scrimlands::Spot>& spot : block->Spots())
                ids.push_back(spot->SlotCount() > 0 && spot->Tricks()[0] ? spot->Tricks()[0]->id : "");
        return ids;
    }

    /// The spot cards of the lane, in lane order.
    static std::vector<TrackOverviewSpotUI*> SpotCards() {
        std::vector<TrackOverviewSpotUI*> spots;
        for (const Ptr<TrackOverviewTrackPieceUI>& card : Overview()->BlockUIs())
            for (const Ptr<TrackOverviewSpotUI>& spot : card->SpotUIs()) spots.push_back(spot.Get());
        return spots;
    }

    /// Where the shown captions of the spots' trick cards are written on the screen.
    static std::vector<Kandrel::Rect> SpotCaptions() {
        std::vector<Kandrel::Rect> captions;
        for (TrackOverviewSpotUI* spot : SpotCards()) {
            if (!spot->TrickUI() || !spot->TrickUI()->UIA()) continue;
            const Pravix::UIElement caption = spot->TrickUI()->UIA()->FindElement("name_container");
            if (!caption.IsActive() || !caption.IsVisible()) continue;
            const Kandrel::Rect at = Testing::ScreenRect(caption);
            // The characters' box is measured in the caption's own units.
            const float scale = caption.Width() > 0 ? at.width / caption.Width() : 1;
            const Pravix::Bounds box = Testing::TextPart(caption).GetBounds();
            captions.push_back({at.x + box.left * scale, at.y + box.bottom * scale, (box.right - box.left) * scale,
                                (box.top - box.bottom) * scale});
        }
        return captions;
    }

    /// No caption of a trick card is written over another's.
    static void ExpectCaptionsApart(std::string_view when) {
        const std::vector<Kandrel::Rect> captions = SpotCaptions();
        ASSERT_GE(captions.size(), 2u) << when;
        for (size_t i = 0; i < captions.size(); ++i) {
            for (size_t j = i + 1; j < captions.size(); ++j) {
                EXPECT_FALSE(Testing::Overlap(captions[i], captions[j]))
                    << when << " captions " << i << " and " << j << captions[i].ToString() << captions[j].ToString();
            }
        }
    }

    /// The selected spot's card still writes its caption, and the spot's arrow is drawn over neither that caption nor
    /// the card's upgrade button.
    static void ExpectArrowClearOfCaption(std::string_view when) {
        TrackOverviewSpotUI* selected = NewTrackOverviewUI::SelectedSpotUI();
        ASSERT_TRUE(selected && selected->UIA() && selected->TrickUI() && selected->TrickUI()->UIA()) << when;
        const Pravix::UIElement arrow = selected->UIA()->FindElement("selection_arrow");
        ASSERT_TRUE(arrow.IsActive()) << when;
        Scrimlands::ZVContainerTrickUIA& card = *selected->TrickUI()->UIA();
        const Pravix::UIElement caption = card.FindElement("name_container");
        EXPECT_TRUE(caption.IsActive() && caption.IsVisible()) << when;
        for (const Pravix::UIElement part : {caption, card.UpdateButton()}) {
            if (!part.IsActive()) continue;
            EXPECT_FALSE(Testing::Overlap(Testing::ScreenRect(arrow), Testing::ScreenRect(part)))
                << when << Testing::ScreenRect(arrow).ToString() << Testing::ScreenRect(part).ToString();
        }
    }

    /// The deck that the player data keeps for the home track.
    std::optional<Scrimlands::DeckData> StoredDeck() const {
        const Scrimlands::DeckData* deck = Game::PlayerData().GetDeck(Lobby()->GameState().TrackId());
        return deck ? std::optional(*deck) : std::nullopt;
    }

    /// The part of a card that takes the press, when it can be pressed and is on the screen.
    std::optional<Scrimlands::Driver::Button> CardButton(Pravix::UIElement card) const {
        const float width = float(m_host.Engine().Screen().Size().x);
        for (const Scrimlands::Driver::Button& button : m_driver.Buttons()) {
            if (button.center.x < 0 || button.center.x > width) continue;
            for (Pravix::UIElement at = button.element; at; at = at.Parent())
                if (at == card) return button;
        }
        return std::nullopt;
    }

    /// Taps a card once, as a player would, on the part of it that takes the press.
    bool PressCard(Pravix::UIElement card) {
        const std::optional<Scrimlands::Driver::Button> button = CardButton(card);
        if (!button) {
            ADD_FAILURE() << "nothing of the card \"" << card.Name() << "\" can be pressed\n" << Report();
            return false;
        }
        m_driver.TapAt(button->center);
        m_driver.Step(5);
        return true;
    }

    /// Presses an overview button by its action key.
    Scrimlands::Sport m_sport = Scrimlands::Sport::NONE;
};

TEST_F(TrackOverviewJourney, BestPiecesThenASwapAPieceFromTheCatalogAndAShuffle) {
    NewTrackOverviewUI& overview = *Overview();
    ASSERT_EQ(overview.State(), TrackOverviewState::Lobby);
    ASSERT_GE(overview.GetBetterBlocksCount(), 1);
    ASSERT_TRUE(m_driver.FindButton("action_best_blocks")) << "a better piece is owned\n" << Report();
    EXPECT_FALSE(m_driver.FindButton("action_done")) << Report();

    // The best pieces: none that is owned and left out has more spots than a piece of the lane, and every spot of
    // the lane has a trick.
    ASSERT_TRUE(PressButton("action_best_blocks"));
    m_driver.Step(30);
    Picture("overview-best-pieces");
    // With no piece selected the camera goes to the first piece, and the rider waiting before it is in the picture
    // from the back wheel to the front one.
    EXPECT_NEAR(App::CameraManager().Position().x, Lane().Blocks()[1]->GetWorldPosition().x, 0.01f);
    const auto* run = App::EntityManager().TryGetSingleton<Kandrel::Ptr<Scrimlands::GameplayRun>>();
    ASSERT_TRUE(run && run->Get() && (*run)->Player());
    const engine::float3 rider = Scrimlands::PlayerExtensions::GetPosition(*(*run)->Player());
    const float width = float(App::CameraManager().Camera().PixelRect().width);
    for (const float along : {-1.5f, 1.5f}) {
        const float x = App::CameraManager().WorldToScreenPoint(rider + engine::float3(along, 0, 0)).x;
        EXPECT_GT(x, 0.02f * width) << along << " from the rider at " << rider.x;
        EXPECT_LT(x, width);
    }
    EXPECT_EQ(overview.State(), TrackOverviewState::Lobby);
    EXPECT_EQ(overview.GetBetterBlocksCount(), 0);
    EXPECT_FALSE(m_driver.FindButton("action_best_blocks")) << Report();
    EXPECT_TRUE(m_driver.FindButton("action_go")) << Report();
    const std::vector<std::string> best = LanePieces();
    ASSERT_EQ(best.size(), 5u);
    EXPECT_EQ(CardsOnScreen(), best);
    // The new pieces come with the best of the owned tricks on their spots, and the deck kept holds them.
    EXPECT_FALSE(FirstTricks().empty());
    for (const std::string& trick : FirstTricks()) EXPECT_NE(trick, "") << "a spot left bare";
    EXPECT_EQ(StoredDeck(), Game::HomeTrackManager().TrackControl().GetDeck());

    // A piece of the lane, then another: the two change places in the lane and on the screen.
    TrackOverviewTrackPieceUI* first = CardAt(1);
    TrackOverviewTrackPieceUI* third = CardAt(3);
    ASSERT_TRUE(first && third);
    ASSERT_TRUE(PressCard(first->UIA()->BaseElement()));
    EXPECT_EQ(overview.State(), TrackOverviewState::TrackPieceSelected);
    EXPECT_EQ(NewTrackOverviewUI::SelectedBlockUI(), first);
    EXPECT_TRUE(overview.UIA()->TrackPieceCatalogContainer().IsActive());
    EXPECT_TRUE(m_driver.FindButton("action_done")) << Report();
    EXPECT_FALSE(m_driver.FindButton("action_go")) << Report();
    Picture("overview-piece-selected");
    const Ptr<TrackOverviewTrackPieceUI> keptFirst(first), keptThird(third);
    ASSERT_TRUE(PressCard(third->UIA()->BaseElement()));
    Picture("overview-pieces-swapped");
    std::vector<std::string> swapped = best;
    std::swap(swapped[0], swapped[2]);
    EXPECT_EQ(LanePieces(), swapped);
    EXPECT_EQ(CardsOnScreen(), swapped);
    EXPECT_EQ(keptFirst->BlockIndex(), 3);
    EXPECT_EQ(keptThird->BlockIndex(), 1);
    EXPECT_EQ(overview.State(), TrackOverviewState::Lobby);
    EXPECT_EQ(NewTrackOverviewUI::SelectedBlockUI(), nullptr);
    EXPECT_FALSE(overview.UIA()->TrackPieceCatalogContainer().IsActive());

    // A piece of the lane, then one of the catalog: it takes the lane's place, and the catalog's card turns into the
    // piece that left.
    TrackOverviewTrackPieceUI* second = CardAt(2);
    ASSERT_TRUE(second && second->BlockControl());
    const std::string leaving = second->BlockControl()->BlockId();
    ASSERT_TRUE(PressCard(second->UIA()->BaseElement()));
    ASSERT_EQ(overview.State(), TrackOverviewState::TrackPieceSelected);
    Picture("overview-catalog");
    const auto& catalog = overview.BlockCatalogUIs();
    ASSERT_FALSE(catalog.empty()) << Report();
    for (const Ptr<TrackOverviewTrackPieceUI>& card : catalog) {
        EXPECT_EQ(card->BlockIndex(), -1);
        EXPECT_EQ(std::ranges::count(LanePieces(),
                                     Game::HomeTrackManager().GetTrackPieceConfigData().at(card->LevelId()).blockId),
                  0)
            << "the catalog offers a piece of the lane: " << card->LevelId();
    }
    // One that the list shows on the screen.
    Ptr<TrackOverviewTrackPieceUI> offered;
    for (const Ptr<TrackOverviewTrackPieceUI>& card : catalog)
        if (!offered && CardButton(card->UIA()->BaseElement())) offered = card;
    ASSERT_TRUE(offered) << Report();
    const std::string coming = Game::HomeTrackManager().GetTrackPieceConfigData().at(offered->LevelId()).blockId;
    ASSERT_TRUE(PressCard(offered->UIA()->BaseElement()));
    Picture("overview-piece-replaced");
    std::vector<std::string> replaced = swapped;
    replaced[1] = coming;
    EXPECT_EQ(LanePieces(), replaced);
    EXPECT_EQ(CardsOnScreen(), replaced);
    EXPECT_EQ(Game::HomeTrackManager().GetTrackPieceConfigData().at(offered->LevelId()).blockId, leaving)
        << "the catalog's card shows the piece that left the lane";
    EXPECT_EQ(offered->BlockIndex(), -1);
    EXPECT_EQ(overview.State(), TrackOverviewState::Lobby);
    EXPECT_FALSE(overview.UIA()->TrackPieceCatalogContainer().IsActive());

    // A shuffle keeps the pieces, in another order, and counts itself.
    const int shuffles = NewTrackOverviewUI::RandomizeAmount();
    std::vector<std::string> shuffled;
    for (int attempt = 0; attempt < 5 && (shuffled.empty() || shuffled == replaced); ++attempt) {
        ASSERT_TRUE(PressButton("action_randomise_blocks"));
        shuffled = LanePieces();
    }
    Picture("overview-shuffled");
    EXPECT_NE(shuffled, replaced);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, replaced));
    EXPECT_EQ(CardsOnScreen(), shuffled);
    EXPECT_GT(NewTrackOverviewUI::RandomizeAmount(), shuffles);
    EXPECT_EQ(overview.State(), TrackOverviewState::Lobby);
    EXPECT_EQ(StoredDeck(), Game::HomeTrackManager().TrackControl().GetDeck());

    // Go is drawn plain beside the lit best pieces, and still starts the run.
    ASSERT_TRUE(m_driver.FindButton("action_best_blocks")) << Report();
    ASSERT_TRUE(PressButton("action_go"));
    EXPECT_TRUE(Until([] { return Active<Scrimlands::HomeTrackPlayState>() != nullptr; }, 10)) << Report();
}

TEST_F(TrackOverviewJourney, TricksAreSetToTheBestPlacedExchangedAndCleared) {
    NewTrackOverviewUI& overview = *Overview();
    ASSERT_TRUE(PressButton("action_best_blocks"));
    // The best pieces come with tricks: a spot's card, clear, and done leave every spot empty to begin with.
    ASSERT_FALSE(SpotCards().empty());
    ASSERT_TRUE(SpotCards().front()->TrickUI()) << Report();
    ASSERT_TRUE(PressCard(SpotCards().front()->TrickUI()->UIA()->BaseElement()));
    ASSERT_TRUE(PressButton("action_clear_tricks"));
    ASSERT_TRUE(PressButton("action_done"));
    for (const std::string& trick : FirstTricks()) ASSERT_EQ(trick, "");
    const std::vector<TrackOverviewSpotUI*> spots = SpotCards();
    // Two spots of one kind and style.
    TrackOverviewSpotUI* a = nullptr;
    TrackOverviewSpotUI* b = nullptr;
    for (TrackOverviewSpotUI* spot : spots) {
        for (TrackOverviewSpotUI* other : spots) {
            if (a || other == spot || !spot->GetSpot() || !other->GetSpot()) continue;
            if (spot->GetSpot()->Type() == other->GetSpot()->Type() &&
                spot->GetSpot()->Style() == other->GetSpot()->Style()) {
                a = spot;
                b = other;
            }
        }
    }
    ASSERT_TRUE(a && b && a->TrickUI() && b->TrickUI()) << Report();
    Scrimlands::Spot& spotA = *a->GetSpot();
    Scrimlands::Spot& spotB = *b->GetSpot();
    ASSERT_FALSE(spotA.Tricks()[0]);
    // The dump reads the empty card as drawn: one "Add" over its plus, not the caption that is laid out unseen too.
    int emptyCards = 0;
    for (const Scrimlands::Driver::Button& button : m_driver.Buttons()) {
        if (button.key != "action_trick" || button.text.find("Add") == std::string::npos) continue;
        ++emptyCards;
        EXPECT_EQ(button.text.find("Add"), button.text.rfind("Add")) << button.text;
        EXPECT_TRUE(button.text.ends_with("+")) << button.text;
    }
    EXPECT_GT(emptyCards, 0) << Report();

    // The empty trick card of a spot selects the spot and opens the catalog of the tricks that fit it; any of them
    // betters the empty spot, so the best tricks are offered.
    ASSERT_TRUE(PressCard(a->TrickUI()->UIA()->BaseElement()));
    Picture("overview-spot-selected");
    ASSERT_EQ(overview.State(), TrackOverviewState::SpotSelected);
    ExpectArrowClearOfCaption("empty spot selected");
    EXPECT_EQ(NewTrackOverviewUI::SelectedSpotUI(), a);
    EXPECT_TRUE(overview.UIA()->TrickCatalogContainer().IsActive());
    EXPECT_FALSE(overview.TrickCatalogUIs().empty());
    EXPECT_TRUE(m_driver.FindButton("action_clear_tricks")) << Report();
    EXPECT_TRUE(m_driver.FindButton("action_done")) << Report();
    EXPECT_FALSE(m_driver.FindButton("action_go")) << Report();

    // The best tricks fill every spot, leave the selection and store the deck.
    const int spotBlock = a->TrackPieceUI()->BlockIndex();
    ASSERT_TRUE(PressButton("action_best_tricks"));
    m_driver.Step(30);
    Picture("overview-best-tricks");
    ExpectCaptionsApart("best tricks");
    // The camera goes to the piece of the spot that was selected.
    EXPECT_NEAR(App::CameraManager().Position().x, Lane().Blocks()[size_t(spotBlock)]->GetWorldPosition().x, 0.01f);
    EXPECT_EQ(overview.State(), TrackOverviewState::Lobby);
    EXPECT_EQ(NewTrackOverviewUI::SelectedSpotUI(), nullptr);
    EXPECT_FALSE(overview.UIA()->TrickCatalogContainer().IsActive());
    for (const std::string& trick : FirstTricks()) EXPECT_NE(trick, "") << "a spot without a trick";
    EXPECT_EQ(StoredDeck(), Game::HomeTrackManager().TrackControl().GetDeck());
    EXPECT_TRUE(m_driver.FindButton("action_go")) << Report();

    // The cards were built again: find the two spots once more.
    a = b = nullptr;
    for (TrackOverviewSpotUI* spot : SpotCards()) {
        if (spot->GetSpot() == &spotA) a = spot;
        if (spot->GetSpot() == &spotB) b = spot;
    }
    ASSERT_TRUE(a && b && a->TrickUI() && b->TrickUI());
    const Ptr<Scrimlands::Trick> formerA = spotA.Tricks()[0];
    const Ptr<Scrimlands::Trick> formerB = spotB.Tricks()[0];
    ASSERT_TRUE(formerA && formerB);

    // A catalog trick on the filled spot: the catalog's card turns into the spot's former trick.
    ASSERT_TRUE(PressCard(a->TrickUI()->UIA()->BaseElement()));
    ASSERT_EQ(overview.State(), TrackOverviewState::SpotSelected);
    ASSERT_FALSE(overview.TrickCatalogUIs().empty()) << Report();
    const Ptr<TrackOverviewTrickUI> offered = overview.TrickCatalogUIs().front();
    const Ptr<Scrimlands::Trick> placed = offered->TrickPtr();
    const size_t offers = overview.TrickCatalogUIs().size();
    ASSERT_TRUE(PressCard(offered->UIA()->BaseElement()));
    Picture("overview-trick-placed");
    ExpectArrowClearOfCaption("trick placed");
    EXPECT_EQ(spotA.Tricks()[0], placed);
    EXPECT_EQ(offered->TrickPtr(), formerA);
    EXPECT_FALSE(offered->IsDestroyed());
    EXPECT_EQ(overview.TrickCatalogUIs().size(), offers);
    EXPECT_EQ(overview.State(), TrackOverviewState::SpotSelected);
    EXPECT_EQ(NewTrackOverviewUI::SelectedSpotUI(), a);
    EXPECT_EQ(StoredDeck(), Game::HomeTrackManager().TrackControl().GetDeck());

    // The trick of another spot: only the first slots of the two spots change places.
    const Scrimlands::Tricks restA(spotA.Tricks().begin() + 1, spotA.Tricks().end());
    const Scrimlands::Tricks restB(spotB.Tricks().begin() + 1, spotB.Tricks().end());
    ASSERT_TRUE(PressCard(b->TrickUI()->UIA()->BaseElement()));
    Picture("overview-tricks-exchanged");
    ExpectCaptionsApart("exchanged");
    ExpectArrowClearOfCaption("exchanged");
    EXPECT_EQ(spotA.Tricks()[0], formerB);
    EXPECT_EQ(spotB.Tricks()[0], placed);
    EXPECT_EQ(Scrimlands::Tricks(spotA.Tricks().begin() + 1, spotA.Tricks().end()), restA);
    EXPECT_EQ(Scrimlands::Tricks(spotB.Tricks().begin() + 1, spotB.Tricks().end()), restB);
    EXPECT_EQ(a->TrickUI()->GetTrick(), formerB.Get());
    EXPECT_EQ(b->TrickUI()->GetTrick(), placed.Get());
    EXPECT_EQ(overview.State(), TrackOverviewState::SpotSelected);
    EXPECT_EQ(NewTrackOverviewUI::SelectedSpotUI(), a);
    EXPECT_EQ(StoredDeck(), Game::HomeTrackManager().TrackControl().GetDeck());

    // Clearing empties every slot of the lane, start and end included; the deck kept has no trick of the lane.
    ASSERT_TRUE(PressButton("action_clear_tricks"));
    Picture("overview-tricks-cleared");
    for (const auto& block : Lane().Blocks())
        for (const Ptr<Scrimlands::Spot>& spot : block->Spots())
            for (const Ptr<Scrimlands::Trick>& trick : spot->Tricks()) EXPECT_FALSE(trick) << trick->id;
    const std::optional<Scrimlands::DeckData> cleared = StoredDeck();
    if (cleared && cleared->sports.contains(m_sport)) {
        for (const auto& block : cleared->sports.at(m_sport))
            for (const auto& spot : block)
                for (const auto& trick : spot) EXPECT_FALSE(trick) << *trick;
    }
    EXPECT_EQ(overview.State(), TrackOverviewState::SpotSelected);
    EXPECT_GT(overview.TrickCatalogUIs().size(), offers) << "the cleared tricks are offered again";

    // A catalog trick on the empty spot: its card leaves the catalog.
    const Ptr<TrackOverviewTrickUI> taken = overview.TrickCatalogUIs().front();
    const Ptr<Scrimlands::Trick> takenTrick = taken->TrickPtr();
    const size_t before = overview.TrickCatalogUIs().size();
    ASSERT_TRUE(PressCard(taken->UIA()->BaseElement()));
    EXPECT_EQ(spotA.Tricks()[0], takenTrick);
    EXPECT_EQ(overview.TrickCatalogUIs().size(), before - 1);
    EXPECT_EQ(std::ranges::count(overview.TrickCatalogUIs(), taken), 0);
    EXPECT_TRUE(taken->IsDestroyed());

    ASSERT_TRUE(PressButton("action_done"));
    EXPECT_EQ(overview.State(), TrackOverviewState::Lobby);
    EXPECT_EQ(NewTrackOverviewUI::SelectedSpotUI(), nullptr);
    EXPECT_FALSE(overview.UIA()->TrickCatalogContainer().IsActive());
    // Once nothing is selected, the spot's card names its trick again.
    ASSERT_TRUE(a->TrickUI() && a->TrickUI()->UIA());
    EXPECT_TRUE(a->TrickUI()->UIA()->FindElement("name_container").IsActive());
}

// Cleared spots stay cleared: the cards of the lane then stand for empty spots, so that pressing one moves nothing
// back onto the selected spot, and a trick taken from the catalog is on one spot only.
TEST_F(TrackOverviewJourney, AfterClearingTheTricksNoTrickComesBackOrStandsOnTwoSpots) {
    NewTrackOverviewUI& overview = *Overview();
    ASSERT_TRUE(PressButton("action_best_blocks"));
    m_driver.Step(30);
    // Two spots of one kind and style, both filled by the best pieces.
    TrackOverviewSpotUI* a = nullptr;
    TrackOverviewSpotUI* b = nullptr;
    for (TrackOverviewSpotUI* spot : SpotCards()) {
        for (TrackOverviewSpotUI* other : SpotCards()) {
            if (a || other == spot || !spot->GetSpot() || !other->GetSpot()) continue;
            if (spot->GetSpot()->Type() == other->GetSpot()->Type() &&
                spot->GetSpot()->Style() == other->GetSpot()->Style())
                std::tie(a, b) = std::pair(spot, other);
        }
    }
    ASSERT_TRUE(a && b && a->TrickUI() && b->TrickUI()) << Report();
    Scrimlands::Spot& spotA = *a->GetSpot();
    Scrimlands::Spot& spotB = *b->GetSpot();
    const Ptr<Scrimlands::Trick> formerB = spotB.Tricks()[0];
    ASSERT_TRUE(spotA.Tricks()[0] && formerB);

    ASSERT_TRUE(PressCard(a->TrickUI()->UIA()->BaseElement()));
    ASSERT_EQ(overview.State(), TrackOverviewState::SpotSelected);
    ASSERT_TRUE(PressButton("action_clear_tricks"));
    for (const std::string& trick : FirstTricks()) ASSERT_EQ(trick, "");

    // The trick that the other spot held, from the catalog onto the selected spot.
    Ptr<TrackOverviewTrickUI> offered;
    for (const Ptr<TrackOverviewTrickUI>& card : overview.TrickCatalogUIs())
        if (card->TrickPtr() == formerB) offered = card;
    ASSERT_TRUE(offered) << "the cleared trick is offered again\n" << Report();
    ASSERT_TRUE(PressCard(offered->UIA()->BaseElement()));
    ASSERT_EQ(spotA.Tricks()[0], formerB);

    // The other spot's card, now empty: the two spots exchange what they hold.
    ASSERT_TRUE(b->TrickUI()) << Report();
    ASSERT_TRUE(PressCard(b->TrickUI()->UIA()->BaseElement()));
    EXPECT_EQ(spotA.Tricks()[0], nullptr) << spotA.Tricks()[0]->id << " came back onto the selected spot";
    EXPECT_EQ(spotB.Tricks()[0], formerB);
    std::map<std::string, int> placed;
    for (const std::string& trick : FirstTricks())
        if (!trick.empty()) ++placed[trick];
    for (const auto& [trick, spots] : placed) EXPECT_EQ(spots, 1) << trick << " stands on " << spots << " spots";
    EXPECT_EQ(StoredDeck(), Game::HomeTrackManager().TrackControl().GetDeck());
}

/// A freerunner who owns every piece and every trick of freerun, in the lobby: its lanes have grind spots and vault
/// spots of one style.
class FreerunOverviewJourney : public TrackOverviewJourney {
protected:
    void SetUp() override {
        ScreensJourney::SetUp();
        if (HasFatalFailure()) return;
        Game::Instance().ChangeSport(Scrimlands::Sport::FREERUN);
        m_sport = Game::SelectedSport();
        OwnTheSportAndEnterTheLobby();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Until([] { return Lobby() && Overview(); })) << Report();
        ASSERT_EQ(Game::SelectedSport(), Scrimlands::Sport::FREERUN);
    }
};

// A spot's trick goes only onto a spot of its kind: with a vault spot selected, the grind spot of the same style
// offers no exchange, which would put a grind trick on the vault spot, one that the track drops when it is loaded
// again.
TEST_F(FreerunOverviewJourney, AnExchangeKeepsEveryTrickOnASpotOfItsKind) {
    NewTrackOverviewUI& overview = *Overview();
    ASSERT_TRUE(PressButton("action_best_blocks"));
    m_driver.Step(30);
    TrackOverviewSpotUI* vault = nullptr;
    TrackOverviewSpotUI* grind = nullptr;
    for (TrackOverviewSpotUI* spot : SpotCards()) {
        if (!spot->GetSpot() || !spot->GetSpot()->Tricks()[0]) continue;
        if (!vault && spot->GetSpot()->Type() == Scrimlands::SpotType::VAULT) vault = spot;
        if (!grind && spot->GetSpot()->Type() == Scrimlands::SpotType::GRIND) grind = spot;
    }
    ASSERT_TRUE(vault && grind) << "a lane with a filled vault spot and a filled grind spot\n" << Report();
    ASSERT_EQ(vault->GetSpot()->Style(), grind->GetSpot()->Style());
    const Ptr<Scrimlands::Trick> vaultTrick = vault->GetSpot()->Tricks()[0];
    const Ptr<Scrimlands::Trick> grindTrick = grind->GetSpot()->Tricks()[0];

    ASSERT_TRUE(PressCard(vault->TrickUI()->UIA()->BaseElement()));
    ASSERT_EQ(overview.State(), TrackOverviewState::SpotSelected);
    ASSERT_TRUE(grind->TrickUI());
    Picture("overview-vault-selected");
    EXPECT_FALSE(CardButton(grind->TrickUI()->UIA()->BaseElement())) << "the grind spot's trick offers itself";
    // A tap on it all the same.
    const Kandrel::Float2 at = grind->TrickUI()->UIA()->BaseElement().ScreenCenter();
    m_driver.TapAt({at.x, at.y});
    m_driver.Step(5);
    EXPECT_EQ(vault->GetSpot()->Tricks()[0], vaultTrick);
    EXPECT_EQ(grind->GetSpot()->Tricks()[0], grindTrick);
    for (TrackOverviewSpotUI* spot : SpotCards()) {
        const Ptr<Scrimlands::Trick>& trick = spot->GetSpot()->Tricks()[0];
        if (trick && spot->GetSpot()->Type() != Scrimlands::SpotType::AIR) {
            EXPECT_TRUE(spot->GetSpot()->Fits(*trick)) << trick->id << " on a spot of another kind";
        }
    }
}

/// A BMX rider at the fifth trial who owns the given pieces and tricks, in the lobby once the pieces are loaded.
class OwnedPiecesJourney : public TrackOverviewJourney {
protected:
    void SetUp() override { ScreensJourney::SetUp(); }

    void Enter(std::vector<std::string> pieces, std::vector<std::string> tricks) {
        m_sport = Scrimlands::Sport::BMX;
        EditAndRestart([&](Scrimlands::Backend::Account& account) {
            account.careers[Scrimlands::Sport::BMX].level = 5;
            for (const std::string& piece : pieces) account.inventory.trackPieces.push_back(piece);
            for (const std::string& trick : tricks) account.inventory.tricks[trick] = 1;
        });
        if (HasFatalFailure()) return;
        Game::FTUEManager().SetDisabled(true);
        Game::HomeTrackManager().EnterHomeTrack(true);
        ASSERT_TRUE(Until([] { return Lobby() && Overview(); })) << Report();
        ASSERT_TRUE(Quieten()) << Report();
        ASSERT_TRUE(Until(
            [&] {
                const auto& config = Game::HomeTrackManager().GetTrackPieceConfigData();
                return std::ranges::all_of(pieces, [&](const std::string& id) {
                    return Scrimlands::Level::Store().GetLevelPrefab<Scrimlands::Level>(config.at(id).blockId) !=
                           nullptr;
                });
            },
            60))
            << Report();
        m_driver.Step(10);
    }
};

/// A BMX rider at the fifth trial, with the pieces and tricks that the first four trials give.
class FifthTrialJourney : public OwnedPiecesJourney {
protected:
    void SetUp() override {
        OwnedPiecesJourney::SetUp();
        if (HasFatalFailure()) return;
        Enter({"bmx_driftwood_kicker", "bmx_big_dune", "bmx_pier_rail", "bmx_lifeguard_gap"},
              {"bmxAirTrickBarspin", "bmxAirTrickTabletop", "bmxGrindTrickFeebleGrind", "bmxAirTrickCanCan"});
    }
};

// The best pieces come with the tricks that fit them, and a run on them beats the trial that asks for both; left
// bare, the same pieces scored 1,375, under half the score to beat.
TEST_F(FifthTrialJourney, TheBestPiecesComeWithTheirTricksAndTheRunOnThemBeatsTheTrial) {
    const Scrimlands::Challenge* trial = Game::SportManager().GetCurrentChallenge(m_sport);
    ASSERT_TRUE(trial && trial->requiredScore > 0) << Report();
    const int target = trial->requiredScore;
    ASSERT_TRUE(PressButton("action_best_blocks"));
    m_driver.Step(30);
    Picture("fifth-trial-best-pieces");
    const std::vector<std::string> tricks = FirstTricks();
    for (const char* owned :
         {"bmxAirTrickBarspin", "bmxAirTrickTabletop", "bmxGrindTrickFeebleGrind", "bmxAirTrickCanCan"})
        EXPECT_EQ(std::ranges::count(tricks, owned), 1) << owned << " is on no spot: " << Kandrel::Join(tricks, ", ");
    EXPECT_EQ(StoredDeck(), Game::HomeTrackManager().TrackControl().GetDeck());

    ASSERT_TRUE(PressButton("action_go"));
    ASSERT_TRUE(Until([] { return Active<Scrimlands::HomeTrackPlayState>() != nullptr; }, 10)) << Report();
    const auto [outcome, score] = m_driver.Ride();
    EXPECT_EQ(outcome, "finished");
    EXPECT_GE(score, target);
}

/// A BMX rider at the fourth trial of the second rank, with what the trials before it gave, in the lobby.
class LaterTrialJourney : public TrackOverviewJourney {
protected:
    LaterTrialJourney() : TrackOverviewJourney(StartLevel{9}) {}

    void SetUp() override {
        ScreensJourney::SetUp();
        if (HasFatalFailure()) return;
        m_sport = Scrimlands::Sport::BMX;
        if (Game::SelectedSport() != m_sport) Game::Instance().ChangeSport(m_sport);
        EnterLobby();
    }

    void EnterLobby() {
        Game::FTUEManager().SetDisabled(true);
        Game::HomeTrackManager().EnterHomeTrack(true);
        ASSERT_TRUE(Until([] { return Lobby() && Overview(); })) << Report();
        ASSERT_TRUE(Quieten()) << Report();
        m_driver.Step(10);
    }
};

// The best tricks fill the styled spots with the tricks of their style first and the rest with whatever is left, so
// a spot may hold a trick of another style. What they placed stays through a run, the trial's claim and a restart.
TEST_F(LaterTrialJourney, TheBestTricksStayOnTheirSpotsThroughARunTheClaimAndARestart) {
    // The first track's pieces have no spots: the best of the pieces won so far have.
    ASSERT_TRUE(PressButton("action_best_blocks"));
    ASSERT_TRUE(Until([] { return !SpotCards().empty(); }, 30)) << Report();
    // The breaker ramp's wild spot gives way to the driftwood kicker's fresh one: the fresh spots then outnumber the
    // fresh tricks owned.
    const auto& config = Game::HomeTrackManager().GetTrackPieceConfigData();
    TrackOverviewTrackPieceUI* ramp = nullptr;
    for (const Ptr<TrackOverviewTrackPieceUI>& card : Overview()->BlockUIs())
        if (card->BlockControl() && card->BlockControl()->BlockId() == config.at("bmx_breaker_ramp").blockId)
            ramp = card.Get();
    ASSERT_TRUE(ramp) << Kandrel::Join(LanePieces(), ", ");
    ASSERT_TRUE(PressCard(ramp->UIA()->BaseElement()));
    Ptr<TrackOverviewTrackPieceUI> kicker;
    for (const Ptr<TrackOverviewTrackPieceUI>& card : Overview()->BlockCatalogUIs())
        if (card->LevelId() == "bmx_driftwood_kicker") kicker = card;
    ASSERT_TRUE(kicker) << Report();
    ASSERT_TRUE(PressCard(kicker->UIA()->BaseElement()));
    ASSERT_TRUE(SpotCards().front()->TrickUI()) << Report();
    ASSERT_TRUE(PressCard(SpotCards().front()->TrickUI()->UIA()->BaseElement()));
    ASSERT_TRUE(PressButton("action_clear_tricks"));
    ASSERT_TRUE(PressButton("action_best_tricks"));
    m_driver.Step(30);
    Picture("later-trial-best-tricks");
    const std::vector<std::string> placed = FirstTricks();
    const auto otherStyle = [this] {
        int count = 0;
        for (const auto& block : Lane().Blocks())
            for (const Ptr<Scrimlands::Spot>& spot : block->Spots()) {
                const Ptr<Scrimlands::Trick>& trick = spot->Tricks()[0];
                count += trick && spot->Type() == Scrimlands::SpotType::AIR && trick->style != spot->Style();
            }
        return count;
    };
    ASSERT_GT(otherStyle(), 0) << "no air trick on a spot of another style: " << Kandrel::Join(placed, ", ");
    ASSERT_EQ(StoredDeck(), Game::HomeTrackManager().TrackControl().GetDeck());

    ASSERT_TRUE(PressButton("action_go"));
    ASSERT_TRUE(Until([] { return Active<Scrimlands::HomeTrackPlayState>() != nullptr; }, 10)) << Report();
    const auto [outcome, score] = m_driver.Ride(120);
    ASSERT_TRUE(Until([] { return Active<Scrimlands::RunFinishState>() != nullptr; }, 20))
        << outcome << " " << score << "\n"
        << Report();
    // The trial is claimed from the result, whatever the run scored.
    m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [this](Scrimlands::Backend::Account& a) {
        a.careers[m_sport].isTrialWon = true;
    });
    const int level = Game::SportManager().GetLevel(m_sport);
    Game::SportManager().ClaimChallenge(m_sport, {});
    ASSERT_TRUE(Until([&] {
        if (m_driver.IsStateActive("RewardClaimPopup") && !TapIfShown("claim")) m_driver.TapAt({640, 360});
        m_driver.Step(40);
        return Game::SportManager().GetLevel(m_sport) > level && !m_driver.IsStateActive("RewardClaimPopup");
    })) << Report();
    EnterLobby();
    if (HasFatalFailure()) return;
    Picture("later-trial-after-claim");
    EXPECT_EQ(FirstTricks(), placed) << "after the claim";

    // A shuffle moves the pieces with their tricks: every trick is still on a spot.
    ASSERT_TRUE(PressButton("action_randomise_blocks"));
    const std::vector<std::string> shuffled = FirstTricks();
    std::vector<std::string> after = shuffled, before = placed;
    std::ranges::sort(after);
    std::ranges::sort(before);
    EXPECT_EQ(after, before) << "after a shuffle";

    ASSERT_TRUE(RestartUntil([] { return Game::RootState() && Game::RootState()->EnteredMainMenu() && Menu(); }))
        << Report();
    ASSERT_TRUE(Quieten()) << Report();
    EnterLobby();
    if (HasFatalFailure()) return;
    Picture("later-trial-after-restart");
    EXPECT_EQ(FirstTricks(), shuffled) << "after a restart";
    EXPECT_EQ(StoredDeck(), Game::HomeTrackManager().TrackControl().GetDeck());
}

/// A BMX rider with the surf shack, whose rail and kicker lie close, and the longest names of the tricks for them.
class TwoSpotPieceJourney : public OwnedPiecesJourney {
protected:
    void SetUp() override {
        OwnedPiecesJourney::SetUp();
        if (HasFatalFailure()) return;
        Enter({"bmx_surf_shack", "bmx_lifeguard_gap"}, {"bmxGrindTrickSmithGrind", "bmxAirTrickSuperman"});
    }
};

TEST_F(TwoSpotPieceJourney, TheNamesOverTheTwoSpotsOfOnePieceStandApart) {
    ASSERT_TRUE(PressButton("action_best_blocks"));
    m_driver.Step(30);
    Picture("two-spot-piece");
    const std::vector<Kandrel::Rect> captions = SpotCaptions();
    for (size_t i = 0; i + 1 < captions.size(); ++i) {
        std::cout << "[ caption ] " << captions[i].ToString() << " gap to next "
                  << captions[i + 1].x - (captions[i].x + captions[i].width) << "\n";
    }
    ExpectCaptionsApart("best pieces");
}

/// The finger on the lobby's track, one event a frame.
class LobbyDragJourney : public TrackOverviewJourney {
protected:
    void Down(engine::float2 at) {
        m_at = at;
        m_host.Engine().Input().Inject(engine::MouseMoveEvent{at});
        m_host.Engine().Input().Inject(engine::MouseButtonEvent{engine::MOUSE_LEFT, true});
        m_driver.Step(1);
    }
    void MoveBy(float dx) {
        m_at.x += dx;
        m_host.Engine().Input().Inject(engine::MouseMoveEvent{m_at});
        m_driver.Step(1);
    }
    void Up() {
        m_host.Engine().Input().Inject(engine::MouseButtonEvent{engine::MOUSE_LEFT, false});
        m_driver.Step(1);
    }

    /// Where a point of the screen lies on the plane of the lane.
    float OnTrack(engine::float2 at) const {
        const float z = Lane().Waypoints().front().z;
        const auto hit = App::CameraManager().CastScreenPosition(
            at, engine::Plane::Through(engine::float3(0, 0, z), engine::float3(0, 0, 1)));
        EXPECT_TRUE(hit);
        return hit ? hit->x : 0;
    }

    static float CameraX() { return App::CameraManager().Position().x; }

    /// Screen pixels for a length in the lobby's layout units.
    static float Pixels(float units) {
        return units / Lobby()->UIA().BaseElement().ToLayoutScale(Kandrel::Float2(1, 0)).x;
    }

    engine::float2 m_at{};
};

TEST_F(LobbyDragJourney, ADragPansTheCameraOnlyPastItsThresholdAndNotWhileAPieceIsSelected) {
    Scrimlands::HomeTrackLobbyState& lobby = *Lobby();
    // Off the start of the lane, so that a pan either way stays within the camera's clamp.
    lobby.GameState().MoveCameraTo(Lane().Blocks()[3]->GetWorldPosition().x);
    m_driver.Step(60);
    const engine::float2 sky{640, 470};
    // A short touch counts its length; the next one starts from nothing.
    Down(sky);
    MoveBy(-Pixels(2));
    Up();
    ASSERT_NEAR(lobby.DragDistance(), 2, 0.001) << "the touch went elsewhere\n" << Report();

    // The threshold, as near as the pixels of the screen come to it: no pan.
    const float x0 = CameraX();
    Down(sky);
    EXPECT_EQ(lobby.DragDistance(), 0);
    MoveBy(-Pixels(Scrimlands::LobbyState::PAN_THRESHOLD));
    EXPECT_FLOAT_EQ(lobby.DragDistance(), Scrimlands::LobbyState::PAN_THRESHOLD) << Report();
    EXPECT_FALSE(lobby.IsDragStarted());
    EXPECT_EQ(CameraX(), x0);
    // The first move beyond starts the pan, and leaves the camera where it is.
    MoveBy(-1);
    EXPECT_TRUE(lobby.IsDragStarted());
    EXPECT_EQ(CameraX(), x0);
    // Then the camera moves two and a half times as far as the finger on the track, the other way.
    for (int step = 0; step < 5; ++step) {
        const float before = CameraX();
        const float from = OnTrack(m_at);
        const float to = OnTrack({m_at.x - 20, m_at.y});
        MoveBy(-20);
        EXPECT_NEAR(CameraX(), before + (from - to) * Scrimlands::LobbyState::PAN_FACTOR, 0.01f) << step;
    }
    EXPECT_GT(CameraX(), x0 + 1) << "the finger went left: the camera goes right";
    Up();
    EXPECT_FALSE(lobby.IsDragStarted());
    const float panned = lobby.DragDistance();
    EXPECT_GT(panned, Scrimlands::LobbyState::PAN_THRESHOLD);

    // With a piece selected, a touch neither resets the drag nor pans.
    ASSERT_TRUE(PressCard(CardAt(2)->UIA()->BaseElement()));
    ASSERT_EQ(Overview()->State(), TrackOverviewState::TrackPieceSelected);
    m_driver.Step(60);  // the camera's way to the piece
    const float atPiece = CameraX();
    Down(sky);
    EXPECT_EQ(lobby.DragDistance(), panned);
    for (int step = 0; step < 5; ++step) MoveBy(-20);
    EXPECT_EQ(lobby.DragDistance(), panned);
    EXPECT_FALSE(lobby.IsDragStarted());
    EXPECT_EQ(CameraX(), atPiece);
    Up();
    EXPECT_EQ(Overview()->State(), TrackOverviewState::TrackPieceSelected) << Report();

    // Back in the lobby, a touch starts again from nothing.
    ASSERT_TRUE(PressButton("action_done"));
    m_driver.Step(30);
    Down(sky);
    EXPECT_EQ(lobby.DragDistance(), 0);
    MoveBy(-Pixels(Scrimlands::LobbyState::PAN_THRESHOLD) - 1);
    EXPECT_TRUE(lobby.IsDragStarted());
    Up();
}

// A second finger selects a piece while the first pans; the first lifts while the piece is selected, which the lobby
// does not hear. The next touch after Done must still start from nothing: no pan under the threshold and no jump of
// the camera from where the first finger last was.
TEST_F(LobbyDragJourney, ATouchAfterAPanEndedUnderASelectedPieceStartsFromNothing) {
    Scrimlands::HomeTrackLobbyState& lobby = *Lobby();
    lobby.GameState().MoveCameraTo(Lane().Blocks()[3]->GetWorldPosition().x);
    m_driver.Step(60);
    constexpr int64_t PANNING = 1;
    constexpr int64_t TAPPING = 2;
    auto finger = [this](int64_t id, engine::TouchPhase phase, engine::float2 at) {
        m_host.Engine().Input().Inject(engine::TouchEvent{id, phase, at});
        m_driver.Step(1);
    };
    engine::float2 at{640, 470};
    finger(PANNING, engine::TouchPhase::BEGAN, at);
    for (int step = 0; step < 4; ++step) {
        at.x -= 20;
        finger(PANNING, engine::TouchPhase::MOVED, at);
    }
    ASSERT_TRUE(lobby.IsDragStarted()) << Report();
    const std::optional<Scrimlands::Driver::Button> card = CardButton(CardAt(2)->UIA()->BaseElement());
    ASSERT_TRUE(card) << Report();
    finger(TAPPING, engine::TouchPhase::BEGAN, card->center);
    finger(TAPPING, engine::TouchPhase::ENDED, card->center);
    m_driver.Step(5);
    ASSERT_EQ(Overview()->State(), TrackOverviewState::TrackPieceSelected) << Report();
    finger(PANNING, engine::TouchPhase::ENDED, at);
    ASSERT_TRUE(PressButton("action_done"));
    m_driver.Step(60);
    ASSERT_EQ(Overview()->State(), TrackOverviewState::Lobby) << Report();

    const float x0 = CameraX();
    at = {640, 470};
    finger(PANNING, engine::TouchPhase::BEGAN, at);
    EXPECT_EQ(lobby.DragDistance(), 0) << "the new touch did not reach the lobby";
    EXPECT_FALSE(lobby.IsDragStarted()) << "a new touch carried the last one's pan";
    at.x -= 2;
    finger(PANNING, engine::TouchPhase::MOVED, at);
    EXPECT_EQ(CameraX(), x0) << "a move of two pixels moved the camera";
    finger(PANNING, engine::TouchPhase::ENDED, at);
}

// Once a finger has touched, the screen is known to take touches, and from then on the mouse is routed as the mouse:
// no longer as a simulated finger. The lobby's touch area listens to fingers alone, so a press of the mouse on the sky
// leaves it be, while a button, which hears both, still answers the mouse.
TEST_F(LobbyDragJourney, AfterAFingerHasTouchedTheMouseIsRoutedAsTheMouse) {
    Scrimlands::HomeTrackLobbyState& lobby = *Lobby();
    lobby.GameState().MoveCameraTo(Lane().Blocks()[3]->GetWorldPosition().x);
    m_driver.Step(60);
    constexpr int64_t PANNING = 1;
    constexpr int64_t TAPPING = 2;
    auto finger = [this](int64_t id, engine::TouchPhase phase, engine::float2 at) {
        m_host.Engine().Input().Inject(engine::TouchEvent{id, phase, at});
        m_driver.Step(1);
    };
    const engine::float2 sky{640, 470};
    ASSERT_FALSE(m_host.Engine().Input().Devices().touchScreen);
    Down(sky);
    MoveBy(-Pixels(2));
    Up();
    ASSERT_NEAR(lobby.DragDistance(), 2, 0.001) << "before any finger, the mouse is the lobby's finger\n" << Report();

    engine::float2 at = sky;
    finger(PANNING, engine::TouchPhase::BEGAN, at);
    for (int step = 0; step < 4; ++step) {
        at.x -= 20;
        finger(PANNING, engine::TouchPhase::MOVED, at);
    }
    ASSERT_TRUE(lobby.IsDragStarted()) << Report();
    EXPECT_TRUE(m_host.Engine().Input().Devices().touchScreen);
    const std::optional<Scrimlands::Driver::Button> card = CardButton(CardAt(2)->UIA()->BaseElement());
    ASSERT_TRUE(card) << Report();
    finger(TAPPING, engine::TouchPhase::BEGAN, card->center);
    finger(TAPPING, engine::TouchPhase::ENDED, card->center);
    m_driver.Step(5);
    ASSERT_EQ(Overview()->State(), TrackOverviewState::TrackPieceSelected) << Report();
    finger(PANNING, engine::TouchPhase::ENDED, at);
    ASSERT_TRUE(PressButton("action_done"));
    m_driver.Step(60);
    ASSERT_EQ(Overview()->State(), TrackOverviewState::Lobby) << Report();

    const float panned = lobby.DragDistance();
    const float x0 = CameraX();
    Down(sky);
    EXPECT_EQ(lobby.DragDistance(), panned) << "the mouse reached the touch area as a finger";
    for (int step = 0; step < 5; ++step) MoveBy(-20);
    EXPECT_EQ(lobby.DragDistance(), panned);
    EXPECT_EQ(CameraX(), x0);
    Up();

    // A finger still pans.
    at = sky;
    finger(PANNING, engine::TouchPhase::BEGAN, at);
    EXPECT_EQ(lobby.DragDistance(), 0) << "the finger did not reach the lobby";
    finger(PANNING, engine::TouchPhase::ENDED, at);
}

}  // namespace
}  // namespace Journeys
