/*
 * Runs the screen on which a player arranges the selected sport's lane: cards for blocks and their
 * spots, two catalogs to pick replacements from, and a row of action buttons. A state (lobby,
 * track piece selected or spot selected) decides what a click means, and the selected card is kept
 * in data shared by all overviews. The click handlers change the lane or its spots first, then
 * bring the cards into line, and go through UpdateState, which gathers the cards' counts and from
 * them sets the buttons and the tutorial finger. Code that needs the selection must read it before
 * DoneClicked, which drops it.
 */
#include "game/hometrack/overview/NewTrackOverviewUI.h"

#include "engine/log/Log.h"
#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/ui/UIManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/hometrack/overview/TrackOverviewTrickUI.h"
#include "game/layouts/buttons/TextButtonContents.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"
#include "game/menus/base/MenuBaseState.h"
#include "game/meta/data/GameDataManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/level/Level.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/states/GameState.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"

namespace Scrimlands {

namespace {

constexpr Color HIGHLIGHT_COLOR = "FFCC00";
constexpr Color PLAIN_COLOR = "D8D9DA";
constexpr std::string_view TOGGLE_SOUND = "/UI/os-toggle";
/// The captions of the action buttons: the content's own header size is too small to read on a screen of 720 rows.
constexpr float BUTTON_CAPTION_SIZE = 36;

/// What the cards read of every overview: the selection and the two counters of the tutorial.
struct OverviewShared {
    // The selection is held weakly, so it does not keep a card alive. The readers in this class
    // check for null before they use it.
    Weak<TrackOverviewTrackPieceUI> selectedBlockUI;
    Weak<TrackOverviewSpotUI> selectedSpotUI;
    int upgradeAmount = 0;
    // The constructor does not reset this counter as it does upgradeAmount, so a shuffle made in
    // one overview still counts in the next.
    int randomizeAmount = 0;
};

// The local static is built on first use, and every overview then works on the same object.
OverviewShared& Shared() {
    static OverviewShared shared;
    return shared;
}

std::string Localized(const std::string& id) {
    // A text that has no translation shows its id, for example "go_button", instead of an empty
    // caption.
    return App::LocalizationManager().GetString(id).value_or(id);
}

void SetHighlighted(ZVButtonContentWrappingTextUIA& content, bool highlighted) {
    content.SetParameterFlashVisible(highlighted);
    content.SetParameterBackgroundColor(highlighted ? HIGHLIGHT_COLOR : PLAIN_COLOR);
}

void SetShown(ZVButtonBaseUIA& button, bool shown) {
    // The parent is switched, not the plate itself, so the place around the button disappears with
    // it.
    button.BaseElement().Parent().SetActivity(shown);
}

/// The sort key of the trick catalog: unlocked tricks first, best score first, a trick of the spot's style twice.
float CatalogKey(const Trick& trick, TrickStyle spotStyle) {
    const float score = trick.GetScore().score;
    // The large bonus keeps unlocked tricks ahead of locked ones as long as twice a locked trick's
    // score stays below it. For example, an unlocked trick of score 500 in the spot's style gets
    // 500 + 1,000,000 + 500 = 1,001,000, while a locked one of score 900 in another style gets
    // 900.
    float key = score + (trick.GetLevel() >= 1 ? 1'000'000.0f : 0.0f);
    // Without the NONE check, a trick without a style would count as a match on a spot without one
    // and have its score doubled.
    if (spotStyle != TrickStyle::NONE && spotStyle == trick.style) key += score;
    return key;
}

}  // namespace

TrackOverviewTrackPieceUI* NewTrackOverviewUI::SelectedBlockUI() {
    return Shared().selectedBlockUI.Get();
}

TrackOverviewSpotUI* NewTrackOverviewUI::SelectedSpotUI() {
    return Shared().selectedSpotUI.Get();
}

int& NewTrackOverviewUI::UpgradeAmount() {
    return Shared().upgradeAmount;
}

int& NewTrackOverviewUI::RandomizeAmount() {
    return Shared().randomizeAmount;
}

// The shared selection is cleared first, since it may still point at a card of an earlier
// overview. Buttons and cards have to be built before UpdateState, which dereferences the buttons
// and takes its counts from the cards.
NewTrackOverviewUI::NewTrackOverviewUI(UIElement parent, MenuBaseState& menuBase, TrackOverviewState state, bool isJam)
    : BaseUI(parent), m_menuBase(&menuBase), m_state(state), m_parent(parent), m_isJam(isJam) {
    Shared().selectedBlockUI = nullptr;
    Shared().selectedSpotUI = nullptr;
    Shared().upgradeAmount = 0;
    engine::LogError(std::string("TRACK OVERVIEW CREATED: isJam = ") + (isJam ? "True" : "False"));
    BindActions();
    UIA()->TrickCatalogContainer().SetActivity(false);
    UIA()->TrackPieceCatalogContainer().SetActivity(false);
    CreateButtons();
    CreateTrack();
    UpdateState(state);
}

void NewTrackOverviewUI::BindActions() {
    auto bind = [this](const std::string& key, const char* anchor, void (NewTrackOverviewUI::*handler)()) {
        // The handler is not called here but handed to FTUE::Press along with the button's anchor,
        // so a press passes through the tutorial first.
        UIA()->SetAction(key, Bind(this, [this, anchor, handler] { FTUE::Press(anchor, Bind(this, handler)); }));
    };
    bind("action_done", FTUE::LOBBY_DONE_BUTTON, &NewTrackOverviewUI::DoneClicked);
    bind("action_go", FTUE::LOBBY_GO_BUTTON, &NewTrackOverviewUI::GoClicked);
    bind("action_clear_tricks", FTUE::LOBBY_CLEAR_TRICKS_BUTTON, &NewTrackOverviewUI::ClearTricksClicked);
    bind("action_best_tricks", FTUE::LOBBY_BEST_TRICKS_BUTTON, &NewTrackOverviewUI::BestTricksClicked);
    // In a jam the blocks are fixed, so the two actions that change them are never bound. Their
    // handlers also return at once in a jam.
    if (m_isJam) return;
    bind("action_best_blocks", FTUE::LOBBY_BEST_TRACK_PIECES_BUTTON, &NewTrackOverviewUI::BestBlocksClicked);
    bind("action_randomise_blocks", FTUE::LOBBY_RANDOMIZE_TRACK_PIECES_BUTTON,
         &NewTrackOverviewUI::RandomiseBlocksClicked);
}

// Builds all six buttons, in a jam too; which of them are seen is settled later by the plan that
// ApplyButtons receives. A press travels from the plate through its action listener to the handler
// that BindActions registered under the same key.
void NewTrackOverviewUI::CreateButtons() {
    struct Slot {
        UIElement place;
        const char* actionKey;
        const char* textId;
        Ptr<ZVButtonBaseUIA>* button;
        Ptr<ZVButtonContentWrappingTextUIA>* content;
    };
    ZVContainerTrackOverviewUIA& uia = *UIA();
    // The action keys must match those in BindActions letter for letter, because the string is the
    // only link between a button and its handler.
    const Slot slots[] = {
        {uia.GoButton(), "action_go", "go_button", &m_goButton, &m_goButtonContent},
        {uia.DoneButton(), "action_done", "done_button", &m_doneButton, &m_doneButtonContent},
        {uia.BestBlocksButton(), "action_best_blocks", "best_track_pieces_button", &m_bestBlocksButton,
         &m_bestBlocksButtonContent},
        {uia.BestTricksButton(), "action_best_tricks", "best_tricks_button", &m_bestTricksButton,
         &m_bestTricksButtonContent},
        {uia.RandomiseBlocksButton(), "action_randomise_blocks", "randomize_track_button", &m_randomizeBlocksButton,
         &m_randomizeBlocksButtonContent},
        {uia.ClearAllTricksButton(), "action_clear_tricks", "clear_tricks_button", &m_clearTricksButton,
         &m_clearTricksButtonContent},
    };
    for (const Slot& slot : slots) {
        // The plate carries the press: it sends the slot's action key, and switching it off stops the button.
        *slot.button = New<ZVButtonBaseUIA>(slot.place, ZVButtonBaseParams{.m_outerOutlineVisible = true,
                                                                           .m_buttonAction = slot.actionKey,
                                                                           .m_buttonControllerEnabled = true});
        (*slot.button)->SetActionListener(&uia);
        *slot.content = New<ZVButtonContentWrappingTextUIA>((*slot.button)->ContentContainer());
        (*slot.content)->ZVTextHeader().SetParameterTextString(Localized(slot.textId));
        (*slot.content)->ZVTextHeader().SetParameterTextFontSize(BUTTON_CAPTION_SIZE);
    }
    // The slots' own buttons would send the same keys: only the plates answer presses.
    for (Button* slotButton : {&uia.GoButtonController(), &uia.DoneButtonController(),
                               &uia.BestBlocksButtonController(), &uia.BestTricksButtonController(),
                               &uia.RandomiseBlocksButtonController(), &uia.ClearAllTricksButtonController()}) {
        slotButton->SetEnabled(false);
    }
    // These are plain pointers for access by index, while the named members own the buttons. The
    // order has to agree with the button indices of TrackOverviewButtons, since ApplyButtons pairs
    // them by position.
    m_buttons = {m_goButton.Get(),
                 m_doneButton.Get(),
                 m_bestBlocksButton.Get(),
                 m_bestTricksButton.Get(),
                 m_randomizeBlocksButton.Get(),
                 m_clearTricksButton.Get()};
    // The order is the same as in m_buttons, because one index picks both the plate to show and
    // the content to light.
    m_buttonContents = {m_goButtonContent.Get(),
                        m_doneButtonContent.Get(),
                        m_bestBlocksButtonContent.Get(),
                        m_bestTricksButtonContent.Get(),
                        m_randomizeBlocksButtonContent.Get(),
                        m_clearTricksButtonContent.Get()};
}

// Returns null while no track is loaded, which callers have to check. With a track loaded, the
// lookup throws if the selected sport has no lane.
LaneControl* NewTrackOverviewUI::Lane() const {
    HomeTrackManager& homeTrack = Game::HomeTrackManager();
    if (!homeTrack.HasTrackControl()) return nullptr;
    return &homeTrack.TrackControl().Lane(Game::SelectedSport());
}

// Throws away all cards and builds new ones from the lane as it stands, so pointers to the old
// cards must not be used afterwards. Without a lane the track is simply left empty.
void NewTrackOverviewUI::CreateTrack() {
    UIA()->TrackContainer().DestroyChildren();
    m_blockUIs.clear();
    LaneControl* lane = Lane();
    if (!lane) return;
    const std::vector<Ptr<LevelControl>>& blocks = lane->Blocks();
    // The first and last blocks get no card: a lane of five gives cards for 1, 2 and 3, and one of
    // two or fewer gives none. Converting the size to int keeps the comparison signed. The index
    // is the block's position in the lane, which the camera and the replace and swap calls also
    // use.
    for (int index = 1; index + 1 < int(blocks.size()); ++index) {
        LevelControl& block = *blocks[size_t(index)];
        if (block.Lane().Sport() != Game::SelectedSport()) continue;
        m_blockUIs.push_back(New<TrackOverviewTrackPieceUI>(
            UIA()->TrackContainer(), *this, &block, index, Bind(this, &NewTrackOverviewUI::BlockClick),
            Bind(this, &NewTrackOverviewUI::SpotClick), Bind(this, &NewTrackOverviewUI::TrickClick)));
        if (const TrackPieceResponseData* piece = Game::GameData().GetTrackPieceByLevelId(block.LevelId())) {
            engine::LogInfo("Track Piece IDs = blockId: " + piece->blockId + " id: " + piece->id);
        }
    }
}

void NewTrackOverviewUI::UpdateState() {
    UpdateState(m_state);
}

// Works in two passes, because the counts that decide which buttons are lit are known only after
// the cards have been updated. It can be called again with the same state to refresh the screen
// after a change.
void NewTrackOverviewUI::UpdateState(TrackOverviewState state) {
    m_state = state;
    // The buttons that every refresh shows or hides come first; which of them is lit waits for the cards' counts.
    ApplyButtons(TrackOverviewButtons::Plan(state, m_isJam, 0, 0), true);
    // The menu counts the overview as active only while something is selected; the lobby state
    // switches it off.
    if (MenuBaseState* menuBase = m_menuBase.Get()) menuBase->TrackOverviewActive(state != TrackOverviewState::Lobby);

    // This count runs on from card to card, so a later card can tell that a finger is already
    // placed. The other three counts start at zero for each card and are added up here.
    int fingerCount = 0;
    int betterBlocks = 0;
    int betterTricks = 0;
    int upgradeableTricks = 0;
    for (const Ptr<TrackOverviewTrackPieceUI>& blockUI : m_blockUIs) {
        int cardBlocks = 0, cardTricks = 0, cardUpgrades = 0;
        blockUI->UpdateState(state, fingerCount, cardBlocks, cardTricks, cardUpgrades);
        betterBlocks += cardBlocks;
        betterTricks += cardTricks;
        upgradeableTricks += cardUpgrades;
    }
    // Blocks cannot be exchanged in a jam, so better ones must neither light a button nor hold the
    // tutorial finger back.
    if (m_isJam) betterBlocks = 0;
    engine::LogError(fmt::format("better blocks: {}", betterBlocks));
    engine::LogError(fmt::format("better tricks: {}", betterTricks));

    ApplyButtons(TrackOverviewButtons::Plan(state, m_isJam, betterBlocks, betterTricks), false);
    // A pending upgrade holds the fingers on Go and Done back so that the lobby points at it. With a spot chosen, one
    // on a spot of another style shows only its arrow and gets no finger; Done, which leads back to the lobby's
    // finger on it, is offered then, or the tutorial would point at nothing and refuse every other press.
    // An upgrade that the player has already made at this level holds nothing back: the next finger shows.
    const bool upgradePending = upgradeableTricks > 0 && UpgradeAmount() == 0 && state == TrackOverviewState::Lobby &&
                                FTUE::Expects(FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON);
    // Any one of these is enough to hold back the fingers on Randomise, Go and Done. With
    // betterTricks at 2 and everything else at zero, PlaceTutorialFingers offers none.
    const bool busy = betterTricks > 0 || betterBlocks > 0 || upgradePending || fingerCount > 0;
    fingerCount = PlaceTutorialFingers(state, fingerCount, busy);
    engine::LogError("TUTORAL FINGERS: " + std::to_string(fingerCount));
}

// A plan may leave a button's visibility or highlight unset, and that button then keeps what it
// has. With shownOnly the highlights are not touched, so the first pass of UpdateState does not
// set them from its placeholder counts of zero.
void NewTrackOverviewUI::ApplyButtons(const TrackOverviewButtons& plan, bool shownOnly) {
    for (int button = 0; button < TrackOverviewButtons::COUNT; ++button) {
        if (plan.shown[size_t(button)]) SetShown(*m_buttons[size_t(button)], *plan.shown[size_t(button)]);
        if (!shownOnly && plan.highlighted[size_t(button)]) {
            SetHighlighted(*m_buttonContents[size_t(button)], *plan.highlighted[size_t(button)]);
        }
    }
    UIA()->SetParameterActionListDirection(plan.direction);
    SetActionButtonPadding(plan.bottomPadding);
}

void NewTrackOverviewUI::SetActionButtonPadding(float bottom) {
    // The present paddings are copied and only their bottom is replaced, so the other three sides
    // keep their values.
    Bounds left = UIA()->Parameters().m_leftActionPadding;
    Bounds right = UIA()->Parameters().m_rightActionPadding;
    left.bottom = bottom;
    right.bottom = bottom;
    UIA()->SetParameterLeftActionPadding(left);
    UIA()->SetParameterRightActionPadding(right);
}

// Takes down the old finger, offers a new one where the state allows it, and returns the count
// raised by one if the offer was accepted. Offer comes last in each condition because it acts as
// well as answers: it must not run when an earlier check already rules the finger out.
int NewTrackOverviewUI::PlaceTutorialFingers(TrackOverviewState state, int fingerCount, bool busy) {
    m_tutorialFinger.Remove();
    const ZVTutorialFingerParams animations;
    if (state == TrackOverviewState::Lobby) {
        // One finger at a time: the randomise finger keeps the one on Go away.
        if (!m_isJam && !(busy || RandomizeAmount() > 0) &&
            m_tutorialFinger.Offer(FTUE::LOBBY_RANDOMIZE_TRACK_PIECES_BUTTON, false,
                                   m_randomizeBlocksButton->ContentContainer(), animations.m_animationTopLeft)) {
            ++fingerCount;
        }
        // The count is tested again because the branch above may just have raised it.
        if (!(busy || fingerCount > 0) &&
            m_tutorialFinger.Offer(FTUE::LOBBY_GO_BUTTON, false, m_goButton->ContentContainer(),
                                   animations.m_animationTopRight)) {
            ++fingerCount;
        }
    } else if (!busy && m_tutorialFinger.Offer(FTUE::LOBBY_DONE_BUTTON, false, m_doneButton->ContentContainer(),
                                               animations.m_animationTopRight)) {
        ++fingerCount;
    }
    return fingerCount;
}

void NewTrackOverviewUI::OnDestroy() {
    m_tutorialFinger.Remove();
}

// Does nothing when the root state, the game state or the run is absent, so handlers can call it
// without checking.
void NewTrackOverviewUI::ResetRun() {
    Scrimlands::RootState* root = Game::RootState();
    GameState* gameState = root ? root->CurrentGameState() : nullptr;
    if (GameplayRun* run = gameState ? gameState->Run() : nullptr) run->Reset();
}

std::string NewTrackOverviewUI::LevelId() const {
    Scrimlands::RootState* root = Game::RootState();
    GameState* gameState = root ? root->CurrentGameState() : nullptr;
    // The empty string stands for having no game state, and StoreDeck takes it as a sign not to
    // store.
    return gameState ? gameState->TrackId() : "";
}

// Takes the deck from the spots as they are at this moment, so it has to come after the change it
// is meant to save. It writes the lanes of every sport, filed under the id of the current track.
void NewTrackOverviewUI::StoreDeck() const {
    const std::string levelId = LevelId();
    if (levelId.empty() || !Game::HomeTrackManager().HasTrackControl()) return;
    Game::PlayerData().SetDeck(levelId, Game::HomeTrackManager().TrackControl().GetDeck());
}

// Closes the open catalog, drops the selection and returns to the lobby. Other handlers also use
// it as a step of their own, so it has to work from any state: in the lobby it only plays the
// sound and refreshes.
void NewTrackOverviewUI::DoneClicked() {
    Game::PlaySound(TOGGLE_SOUND);
    if (m_state == TrackOverviewState::TrackPieceSelected) {
        Shared().selectedBlockUI = nullptr;
        CloseTrackPieceCatalog();
    } else if (m_state == TrackOverviewState::SpotSelected) {
        TrackOverviewSpotUI* spotUI = SelectedSpotUI();
        MenuBaseState* menuBase = m_menuBase.Get();
        // The camera goes back from the spot to its block. This has to happen before the selection
        // is cleared below, as the block index comes from the selected card.
        if (!m_isJam && spotUI && spotUI->TrackPieceUI() && menuBase) {
            menuBase->TweenCameraToBlock(spotUI->TrackPieceUI()->BlockIndex());
        }
        Shared().selectedSpotUI = nullptr;
        CloseTrickCatalog();
    }
    UpdateState(TrackOverviewState::Lobby);
}

void NewTrackOverviewUI::GoClicked() {
    // The button is switched off before the run starts, so a second press does not start it again.
    m_goButton->SetParameterButtonControllerEnabled(false);
    if (MenuBaseState* menuBase = m_menuBase.Get()) menuBase->StartRun();
}

void NewTrackOverviewUI::ClearTricksClicked() {
    Game::PlaySound(TOGGLE_SOUND);
    if (LaneControl* lane = Lane()) {
        // This covers every block of the lane, including the first and last, which have no card.
        // Lanes of other sports keep their tricks.
        for (const Ptr<LevelControl>& block : lane->Blocks()) {
            for (const Ptr<Spot>& spot : block->Spots()) spot->RemoveTricks();
        }
    }
    // The spots' cards stand for the tricks they held: built again, they are empty, and pressing one to exchange moves
    // no cleared trick back onto the selected spot, nor a trick taken from the catalog onto a second spot.
    for (const Ptr<TrackOverviewTrackPieceUI>& card : m_blockUIs) {
        for (const Ptr<TrackOverviewSpotUI>& spotUI : card->SpotUIs()) spotUI->UpdateTrick();
    }
    // The stored deck holds the lanes of every sport: store what is left rather than nothing, so that clearing one
    // lane does not lose the tricks of the others.
    StoreDeck();
    // Tricks placed on spots are left out of the catalog, so it is filled again to offer the
    // cleared ones. If no spot is selected it ends up empty.
    UpdateTrickCatalogContent();
    UpdateState(m_state);
}

void NewTrackOverviewUI::BestTricksClicked() {
    Game::PlaySound(TOGGLE_SOUND);
    engine::LogInfo("best tricks clicked");
    TrackOverviewSpotUI* spotUI = SelectedSpotUI();
    // The index is read now because DoneClicked clears the selection and CreateTrack replaces the
    // cards. A value of -1 means that no spot was selected, and the camera then stays where it is.
    const int blockIndex = spotUI && spotUI->TrackPieceUI() ? spotUI->TrackPieceUI()->BlockIndex() : -1;
    DoneClicked();
    if (LaneControl* lane = Lane()) lane->AutoFillDeck();
    StoreDeck();
    // AutoFillDeck changes the spots and not the cards, so the cards are rebuilt to show the new
    // tricks.
    CreateTrack();
    UpdateState(TrackOverviewState::Lobby);
    if (blockIndex >= 0) {
        if (MenuBaseState* menuBase = m_menuBase.Get()) menuBase->TweenCameraToBlock(blockIndex);
    }
}

// Puts the best available pieces into the lane. The order matters: the selected index is saved,
// the selection closed, the blocks replaced, the deck stored, the cards rebuilt, and only then are
// the run reset and the camera moved. PreventAutoPerf is switched on at the start and off at the
// end, so an early return added in between would have to switch it off too.
void NewTrackOverviewUI::BestBlocksClicked() {
    if (m_isJam) return;
    Game::PlaySound(TOGGLE_SOUND);
    Game::Instance().PreventAutoPerf(true);
    engine::LogInfo("best blocks clicked");
    TrackOverviewTrackPieceUI* selected = SelectedBlockUI();
    const int blockIndex = selected ? selected->BlockIndex() : -1;
    DoneClicked();
    MenuBaseState* menuBase = m_menuBase.Get();
    LaneControl* lane = Lane();
    if (menuBase && lane) {
        // If the lane has no set of pieces to offer, the blocks stay as they are and the remaining
        // steps still run.
        if (auto pieces = lane->GetAutoFilledTrackPieces()) menuBase->ReplaceAllBlocks(*pieces, true, true);
    }
    StoreDeck();
    CreateTrack();
    UpdateState(TrackOverviewState::Lobby);
    ResetRun();
    // Block 1 is the fallback because it is the first one with a card.
    if (menuBase) menuBase->TweenCameraToBlock(blockIndex >= 0 ? blockIndex : 1);
    Game::Instance().PreventAutoPerf(false);
}

void NewTrackOverviewUI::RandomiseBlocksClicked() {
    if (m_isJam) return;
    Game::PlaySound(TOGGLE_SOUND);
    Game::Instance().PreventAutoPerf(true);
    engine::LogInfo("randomise blocks clicked");
    TrackOverviewTrackPieceUI* selected = SelectedBlockUI();
    const int blockIndex = selected ? selected->BlockIndex() : -1;
    DoneClicked();
    MenuBaseState* menuBase = m_menuBase.Get();
    if (menuBase) menuBase->ShuffleBlocks();
    StoreDeck();
    CreateTrack();
    // The counter goes up before UpdateState, so the refresh that follows no longer offers the
    // finger on the randomise button.
    ++RandomizeAmount();
    UpdateState(TrackOverviewState::Lobby);
    ResetRun();
    if (menuBase) menuBase->TweenCameraToBlock(blockIndex >= 0 ? blockIndex : 1);
    Game::Instance().PreventAutoPerf(false);
}

// Serves both the cards of the track and those of the catalog. In the lobby a press selects the
// card; with a piece selected, a press on a catalog card replaces that piece, and a press on a
// track card swaps the two.
void NewTrackOverviewUI::BlockClick(TrackOverviewTrackPieceUI& blockUI) {
    if (m_isJam) return;
    // Holding the card here keeps it alive until the handler ends, and gives the search in
    // m_blockUIs below a pointer to compare with.
    const Ptr<TrackOverviewTrackPieceUI> pressed(&blockUI);
    Game::PlaySound(TOGGLE_SOUND);
    Game::Instance().PreventAutoPerf(true);
    engine::LogInfo("block clicked");
    MenuBaseState* menuBase = m_menuBase.Get();
    if (m_state == TrackOverviewState::Lobby) {
        // The selection has to be set before the catalog opens, because the catalog compares each
        // piece's number of spots with the selected block's.
        Shared().selectedBlockUI = &blockUI;
        OpenTrackPieceCatalog();
        UpdateState(TrackOverviewState::TrackPieceSelected);
        if (menuBase) menuBase->TweenCameraToBlock(blockUI.BlockIndex());
    } else if (m_state == TrackOverviewState::TrackPieceSelected) {
        TrackOverviewTrackPieceUI* selected = SelectedBlockUI();
        if (selected && menuBase) {
            const int selectedIndex = selected->BlockIndex();
            engine::LogInfo(fmt::format("replace track piece {} with {}", selectedIndex, blockUI.BlockIndex()));
            // A negative index marks a card of the catalog, which has no place in the lane.
            if (blockUI.BlockIndex() < 0) {
                // The catalog offers pieces by piece id; the lane knows its block by block id.
                std::string leavingPiece;
                // The id of the leaving piece is looked up before the replacement, while the
                // selected card still refers to the old block. If no piece is configured for the
                // block, its block id is used instead.
                if (LevelControl* leaving = selected->BlockControl()) {
                    const auto& byBlock = Game::HomeTrackManager().GetTrackPieceConfigByBlockIdData();
                    auto found = byBlock.find(leaving->BlockId());
                    leavingPiece = found != byBlock.end() ? found->second.id : leaving->BlockId();
                }
                menuBase->ReplaceSelectedBlock(selectedIndex, blockUI.LevelId());
                // The pressed card takes over the leaving piece and keeps its index of -1, so the
                // catalog offers that piece without being rebuilt.
                blockUI.RefreshData(nullptr, leavingPiece, -1);
                // The lane is read again after the replacement so that the card gets the new block
                // at that position, or null if the lane no longer reaches so far.
                LaneControl* lane = Lane();
                LevelControl* newBlock = lane && selectedIndex < int(lane->Blocks().size())
                                             ? lane->Blocks()[size_t(selectedIndex)].Get()
                                             : nullptr;
                selected->RefreshData(newBlock, "", selectedIndex);
            } else {
                // Pressing the selected card itself also comes here, with both indices equal, so
                // nothing changes place and the catalog closes.
                menuBase->SwapBlocks(selectedIndex, blockUI.BlockIndex());
                UIElement first = selected->UIA()->BaseElement();
                UIElement second = blockUI.UIA()->BaseElement();
                if (first.Index() > second.Index()) std::swap(first, second);
                // Both positions are read before either element moves, because the first move can
                // shift the other one. With elements at 1 and 3, the first goes to 3 and the
                // second to 1.
                const int firstIndex = first.Index();
                const int secondIndex = second.Index();
                first.MoveTo(secondIndex);
                second.MoveTo(firstIndex);
                // This index is kept because the next line overwrites it: cards at 2 and 4 end up
                // at 4 and 2.
                const int pressedIndex = blockUI.BlockIndex();
                blockUI.SetBlockIndex(selectedIndex);
                selected->SetBlockIndex(pressedIndex);
                // The list follows the lane's order, so the two entries trade places as well. The
                // search results are dereferenced directly, which requires both cards to be in
                // m_blockUIs.
                std::swap(*std::find(m_blockUIs.begin(), m_blockUIs.end(), Ptr<TrackOverviewTrackPieceUI>(selected)),
                          *std::find(m_blockUIs.begin(), m_blockUIs.end(), pressed));
            }
            // A change of the lane finds its spots anew: the cards take the new ones, lest a trick placed next go
            // onto a spot that the lane no longer has.
            for (const Ptr<TrackOverviewTrackPieceUI>& card : m_blockUIs) card->UpdateSpots();
            // This comes after the cards have taken their new spots, because it refreshes their
            // state and counts.
            DoneClicked();
            ResetRun();
        }
    }
    Game::Instance().PreventAutoPerf(false);
}

// Selects a spot and opens the trick catalog for it. With the catalog already open, pressing
// another spot moves the selection there; while a track piece is selected, the press only makes
// its sound.
void NewTrackOverviewUI::SpotClick(TrackOverviewSpotUI& spotUI) {
    Game::PlaySound(TOGGLE_SOUND);
    engine::LogInfo("spot clicked");
    const bool selectable =
        m_state == TrackOverviewState::Lobby || (m_state == TrackOverviewState::SpotSelected && SelectedSpotUI());
    if (!selectable) return;
    // The catalog lists tricks for the selected spot, so the selection has to be in place before
    // it opens.
    Shared().selectedSpotUI = &spotUI;
    OpenTrickCatalog();
    UpdateState(TrackOverviewState::SpotSelected);
    if (MenuBaseState* menuBase = m_menuBase.Get(); menuBase && spotUI.GetSpot()) {
        menuBase->TweenCameraToSpot(*spotUI.GetSpot());
    }
}

// Serves the trick cards on spots as well as those in the catalog. With a spot selected, a card
// that belongs to a spot exchanges tricks with it, while a catalog card places its trick there.
void NewTrackOverviewUI::TrickClick(TrackOverviewTrickUI& trickUI) {
    // The catalog may drop its own reference to the card further down, and this one keeps the
    // object valid until the handler returns.
    const Ptr<TrackOverviewTrickUI> pressed(&trickUI);
    Game::PlaySound(TOGGLE_SOUND);
    engine::LogInfo("trick clicked");
    if (m_state == TrackOverviewState::Lobby) {
        // In the lobby, pressing a trick counts as pressing the spot it lies on. A card without a
        // spot does nothing.
        TrackOverviewSpotUI* spotUI = trickUI.SpotUI();
        if (!spotUI) return;
        Shared().selectedSpotUI = spotUI;
        OpenTrickCatalog();
        UpdateState(TrackOverviewState::SpotSelected);
        if (MenuBaseState* menuBase = m_menuBase.Get(); menuBase && spotUI->GetSpot()) {
            menuBase->TweenCameraToSpot(*spotUI->GetSpot());
        }
        return;
    }
    if (m_state != TrackOverviewState::SpotSelected) return;
    TrackOverviewSpotUI* selected = SelectedSpotUI();
    if (!selected || !selected->GetSpot()) return;
    Spot& spot = *selected->GetSpot();
    // Both tricks are held before any slot changes, or the exchange would lose one. If the
    // selected spot has A and the pressed card has B, then placed is B and former is A, and the
    // spots end up with B and A. Only slot 0 is involved.
    const Ptr<Trick> placed = trickUI.TrickPtr();
    const Ptr<Trick> former = spot.SlotCount() > 0 ? spot.Tricks()[0] : nullptr;

    if (TrackOverviewSpotUI* other = trickUI.SpotUI()) {
        // When the two spots cannot exchange, no trick moves, but the refresh and the store below
        // still run. When the selected spot was empty, former is null and the other spot is
        // emptied.
        if (other->IsExchangeableWith(selected)) {
            spot.SetTrick(0, placed);
            other->GetSpot()->SetTrick(0, former);
            selected->UpdateTrick();
            other->UpdateTrick();
        }
    } else {
        spot.SetTrick(0, placed);
        if (former) {
            // The card now shows the trick that left the spot, so the catalog keeps its length and
            // its cards stay where they are, without a new sort.
            trickUI.SetTrick(former);
            // The count passed in already stands at one, so that this card is not given a finger.
            int noFinger = 1;
            trickUI.UpdateTrickUI(noFinger);
        } else {
            // An empty spot gives nothing back, so the catalog becomes one card shorter.
            std::erase(m_trickCatalogTrickUIs, pressed);
            // The card sits in a holder of its own: remove both.
            trickUI.UIA()->BaseElement().Parent().Destroy();
        }
        selected->UpdateTrick();
    }
    UpdateState(TrackOverviewState::SpotSelected);
    StoreDeck();
}

// The catalogs

void NewTrackOverviewUI::OpenTrackPieceCatalog() {
    if (m_isJam) return;
    // The content is built before the container is shown, and the search for a finger below needs
    // the new cards as well.
    UpdateBlockCatalogContent();
    UIA()->TrackPieceCatalogContainer().SetActivity(true);
    // The newest piece is listed last, often past the edge; the finger that asks for it must be seen, since every
    // other tap is refused while it waits.
    for (const Ptr<TrackOverviewTrackPieceUI>& card : m_blockCatalogTrackPieceUIs) {
        if (!card->HasTutorialFinger()) continue;
        UIA()->TrackPieceCatalogScrollerController().SetPosition(card->UIA()->BaseElement(), 0.5f);
        // The scroller can be placed on only one card, so the first with a finger decides.
        break;
    }
}

void NewTrackOverviewUI::CloseTrackPieceCatalog() {
    UIA()->TrackPieceCatalogContainer().SetActivity(false);
}

void NewTrackOverviewUI::OpenTrickCatalog() {
    UpdateTrickCatalogContent();
    UIA()->TrickCatalogContainer().SetActivity(true);
    UIA()->SetParameterTrickCatalogInfoLocaid("complete_trials_to_unlock_tricks");
}

void NewTrackOverviewUI::CloseTrickCatalog() {
    UIA()->TrickCatalogContainer().SetActivity(false);
}

void NewTrackOverviewUI::UpdateBlockCatalogContent() {
    UIA()->TrackPieceCatalogContent().DestroyChildren();
    m_blockCatalogTrackPieceUIs.clear();
    // The count is shared by all cards, so it is set back before the new ones are made; otherwise
    // fingers of the previous list would still count.
    TrackOverviewTrackPieceUI::TutorialFingerCount() = 0;
    const Sport sport = Game::SelectedSport();
    HomeTrackManager& homeTrack = Game::HomeTrackManager();
    const auto& config = homeTrack.GetTrackPieceConfigData();
    TrackOverviewTrackPieceUI* selected = SelectedBlockUI();
    // Without a selected block the count is 0, and the difference given to a card is then the
    // piece's full number of spots.
    const int selectedSpots = selected && selected->BlockControl() ? int(selected->BlockControl()->Spots().size()) : 0;
    for (const std::string& pieceId : homeTrack.GetUnlockedTrackPieces()) {
        auto found = config.find(pieceId);
        if (found == config.end() || found->second.sport != sport) continue;
        const TrackPieceResponseData& piece = found->second;
        engine::LogWarning("unlockedPieces: " + pieceId + ", blockId: " + piece.blockId + ", id: " + piece.id);
        // A piece whose block already lies in this sport's lane is not offered a second time.
        if (homeTrack.IsLevelInTrack(sport, piece.blockId)) continue;
        // The last argument is the gain or loss in spots: a piece with 3 against a selected block
        // with 2 gives 1, and a piece with 1 gives -1.
        m_blockCatalogTrackPieceUIs.push_back(New<TrackOverviewTrackPieceUI>(
            UIA()->TrackPieceCatalogContent(), *this, piece.id, Bind(this, &NewTrackOverviewUI::BlockClick),
            int(piece.spots.size()) - selectedSpots));
    }
}

// Empties the catalog before looking at the selection, so without a selected spot it stays empty
// instead of showing tricks for a former one.
void NewTrackOverviewUI::UpdateTrickCatalogContent() {
    UIA()->TrickCatalogContentContainer().DestroyChildren();
    m_trickCatalogTrickUIs.clear();
    TrackOverviewSpotUI* selected = SelectedSpotUI();
    if (!selected || !selected->GetSpot()) return;
    const Spot& spot = *selected->GetSpot();
    // A minimum score and level of 0 let locked tricks through, so the player sees them too.
    // Tricks that already lie on a spot with a card are left out.
    Tricks tricks = GetCatalogTricks(spot.Type(), spot.Style(), 0, 0, true);
    if (tricks.empty()) return;
    const TrickStyle style = spot.Style();
    // Highest key first. Keys that differ by less than one may come in either order.
    std::stable_sort(tricks.begin(), tricks.end(), [style](const Ptr<Trick>& a, const Ptr<Trick>& b) {
        // The comparison is strict and the sort stable, so tricks with equal keys keep the order
        // in which GetCatalogTricks returned them.
        return CatalogKey(*a, style) > CatalogKey(*b, style);
    });
    // This count is shared by the catalog's cards and has to be back at zero before the first new
    // one is made.
    TrackOverviewTrickUI::CatalogTutorialFingerCount() = 0;
    for (const Ptr<Trick>& trick : tricks) {
        auto holder = New<ZVContainerTrickHolderUIA>(UIA()->TrickCatalogContentContainer());
        // The null spot marks the card as one of the catalog, which is how TrickClick tells
        // placing from exchanging.
        auto card = New<TrackOverviewTrickUI>(holder->BaseElement(), nullptr, trick,
                                              Bind(this, &NewTrackOverviewUI::TrickClick));
        ZVContainerTrickUIA& cardUIA = *card->UIA();
        const bool locked = trick->GetLevel() < 1;
        // A locked card has its button switched off, so it can be seen but not placed.
        cardUIA.SetParameterButtonControllerEnabled(!locked);
        cardUIA.SetParameterLockedVisible(locked);
        cardUIA.SetParameterNameVisible(true);
        cardUIA.SetParameterOutlineActive(!locked);
        cardUIA.SetParameterTrickScoreVisible(!locked);
        holder->BaseElementGraphics().SetVisibility(locked);
        if (locked) {
            cardUIA.SetParameterBackgroundColor(cardUIA.Parameters().m_colorEmpty);
            cardUIA.SetParameterTrickImageVisible(true);
            cardUIA.SetParameterUpgradeVisible(false);
            cardUIA.SetParameterUpgradeArrowVisible(false);
            card->SetHover(false);
            App::UI().SetGrayscaleMaterialToElement(cardUIA.TrickImage());
        } else {
            card->SetHover(true);
        }
        m_trickCatalogTrickUIs.push_back(card);
    }
}

// Refreshes the badges and fingers of the existing cards for the given block without rebuilding
// the catalog. It does nothing if there is no block to compare with.
void NewTrackOverviewUI::UpdateBlockCatalogNotifications(TrackOverviewTrackPieceUI* selectedBlock) {
    if (!selectedBlock || !selectedBlock->BlockControl()) return;
    const int selectedSpots = int(selectedBlock->BlockControl()->Spots().size());
    const auto& config = Game::HomeTrackManager().GetTrackPieceConfigData();
    for (const Ptr<TrackOverviewTrackPieceUI>& card : m_blockCatalogTrackPieceUIs) {
        // A card's level id is looked up as a piece id here, and a card whose id has no entry
        // keeps its old badge.
        auto found = config.find(card->LevelId());
        if (found == config.end()) continue;
        card->SetSpotDifferenceBadge(int(found->second.spots.size()) - selectedSpots, true);
        // Each card starts from its own count of zero, and the result is not carried on to the
        // next.
        int fingers = 0;
        card->HandleFTUEFinger(TrackOverviewState::TrackPieceSelected, fingers, 0, true);
    }
}

// Applies the same filters as UpdateBlockCatalogContent, plus a minimum number of spots, but
// returns ids instead of making cards. A minimum of 0 removes nothing more.
std::vector<LaneControl::BlockInfo> NewTrackOverviewUI::GetCatalogBlocks(int minSpotAmount) const {
    std::vector<LaneControl::BlockInfo> blocks;
    const Sport sport = Game::SelectedSport();
    HomeTrackManager& homeTrack = Game::HomeTrackManager();
    const auto& config = homeTrack.GetTrackPieceConfigData();
    for (const std::string& pieceId : homeTrack.GetUnlockedTrackPieces()) {
        auto found = config.find(pieceId);
        if (found == config.end() || found->second.sport != sport) continue;
        const TrackPieceResponseData& piece = found->second;
        if (homeTrack.IsLevelInTrack(sport, piece.blockId) || int(piece.spots.size()) < minSpotAmount) continue;
        blocks.push_back({.levelId = piece.id, .blockId = piece.blockId});
    }
    return blocks;
}

int NewTrackOverviewUI::GetBetterBlocksCount() const {
    return int(std::count_if(m_blockUIs.begin(), m_blockUIs.end(), [this](const auto& card) {
        // Adding one asks for strictly more spots, so a card with 2 looks for pieces with at least
        // 3. The result counts cards and not pieces: a single piece with 3 spots counts twice if
        // two cards have 2.
        return !GetCatalogBlocks(int(card->SpotUIs().size()) + 1).empty();
    }));
}

bool NewTrackOverviewUI::HasSpotToFill() const {
    for (const Ptr<TrackOverviewTrackPieceUI>& card : m_blockUIs) {
        for (const Ptr<TrackOverviewSpotUI>& spotUI : card->SpotUIs()) {
            const Spot* spot = spotUI->GetSpot();
            // A spot that already has a trick in slot 0 counts as filled, whatever its other slots
            // hold.
            if (!spot || (spot->SlotCount() > 0 && spot->Tricks()[0])) continue;
            // The minimum level of 1 leaves out locked tricks, and the minimum score of 1 those
            // that are worth less than a point.
            if (!GetCatalogTricks(spot->Type(), spot->Style(), 1, 1, true).empty()) return true;
        }
    }
    return false;
}

// Collects the selected sport's tricks that suit a type of spot and then strikes out what may not
// be offered. The style narrows the choice for air spots only. An unlisted spot type gives an
// empty list.
Tricks NewTrackOverviewUI::GetCatalogTricks(SpotType spotType, TrickStyle trickStyle, float minScore, int minLevel,
                                            bool excludeTricksInSpots) const {
    const Sport sport = Game::SelectedSport();
    const TrickManager& trickManager = Game::TrickManager();
    Tricks tricks;
    switch (spotType) {
        case SpotType::GRIND: tricks = trickManager.GetGrindTricks(sport); break;
        case SpotType::VAULT: tricks = trickManager.GetVaultTricks(sport); break;
        case SpotType::AIR: tricks = trickManager.GetAirTricks(sport, trickStyle); break;
        default: return {};
    }
    // Quick tricks and the default grind and vault are dropped whatever their level or score. The
    // erase keeps the rest in order, on which the stable sort of the catalog relies for ties.
    std::erase_if(tricks, [&](const Ptr<Trick>& trick) {
        const TrickType type = trick->type;
        return trick->GetLevel() < minLevel || trick->GetScore().score < minScore ||
               (excludeTricksInSpots && GetSpotUIByTrick(*trick)) || type == TrickType::quickTrick ||
               type == TrickType::defaultGrind || type == TrickType::defaultVault;
    });
    return tricks;
}

// Finds the card whose spot has this very trick object in slot 0; another object with the same id
// does not match. Only spots with cards are searched, so a trick on the lane's first or last block
// is not found.
TrackOverviewSpotUI* NewTrackOverviewUI::GetSpotUIByTrick(const Trick& trick) const {
    for (const Ptr<TrackOverviewTrackPieceUI>& card : m_blockUIs) {
        for (const Ptr<TrackOverviewSpotUI>& spotUI : card->SpotUIs()) {
            const Spot* spot = spotUI->GetSpot();
            if (spot && spot->SlotCount() > 0 && spot->Tricks()[0].Get() == &trick) return spotUI.Get();
        }
    }
    return nullptr;
}

TrackOverviewSpotUI* NewTrackOverviewUI::GetSpotOverviewUIWithSpot(const Spot& spot) const {
    for (const Ptr<TrackOverviewTrackPieceUI>& card : m_blockUIs) {
        for (const Ptr<TrackOverviewSpotUI>& spotUI : card->SpotUIs()) {
            // Spots are compared by address, so a card finds its match only if it was given the
            // lane's present spots, as UpdateSpots does after a change.
            if (spotUI->GetSpot() == &spot) return spotUI.Get();
        }
    }
    return nullptr;
}

// Unlike GetSpotUIByTrick, this looks through all slots and reports which one matched: a trick in
// the second slot sets slotIndex to 1.
TrackOverviewSpotUI* NewTrackOverviewUI::GetSpotOverviewUIWithTrick(const Trick& trick, int& slotIndex) const {
    for (const Ptr<TrackOverviewTrackPieceUI>& card : m_blockUIs) {
        for (const Ptr<TrackOverviewSpotUI>& spotUI : card->SpotUIs()) {
            const Spot* spot = spotUI->GetSpot();
            if (!spot) continue;
            for (int slot = 0; slot < spot->SlotCount(); ++slot) {
                if (spot->Tricks()[size_t(slot)].Get() == &trick) {
                    slotIndex = slot;
                    return spotUI.Get();
                }
            }
        }
    }
    // Failure sets the index too, so the caller never reads a value left over from before the
    // call.
    slotIndex = -1;
    return nullptr;
}

}  // namespace Scrimlands
