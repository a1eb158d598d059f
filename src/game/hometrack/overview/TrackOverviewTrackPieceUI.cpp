/*
 * Fills and refreshes the card of one track piece, either a piece of the lane, read from its level
 * control, or a piece of the catalog, looked up by its level id in the track piece configuration.
 * UpdateState passes the screen's state down to the card and then to its spots, and adds up what
 * they count for the caller. Fingers are rationed by a running count that each card receives and
 * may raise. Presses go through a tutorial anchor before they reach the overview's callback. The
 * wiggle that cards and spots share is also kept here.
 */
#include "game/hometrack/overview/TrackOverviewTrackPieceUI.h"

#include "engine/graphics/Texture.h"
#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LevelControl.h"
#include "game/hometrack/overview/TrackOverviewTrickUI.h"
#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"
#include "game/runs/level/BlockManager.h"
#include "game/runs/level/Spot.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"
#include "ui/core/animation/DriverExtensions.h"
#include "ui/core/animation/Ease.h"
#include "ui/core/engine/EngineTexture.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/UISystem.h"

namespace Scrimlands {

namespace {

/// The wiggle of a selected card or spot: a rotation back and forth.
constexpr float WIGGLE_DEGREES = 5;
constexpr float WIGGLE_SECONDS = 0.75f;
/// Where the finger on a piece of the lane stands off the card's middle: its bottom-left tap lands on the right of the
/// track's picture, the hand over the gap to the next card, clear of the score of the spot's trick at the top, of the
/// count in the corner below and of the next card's name. The catalog's cards hold no trick, and their finger stays at
/// the middle.
constexpr Float2 LANE_PIECE_FINGER_OFFSET{80, -35};

std::string Localized(const std::string& id) {
    // An id without a translation is shown as it is rather than as an empty name.
    return App::LocalizationManager().GetString(id).value_or(id);
}

// Null for an empty or unknown id, which the callers check. The pointer leads into the
// configuration map, so it is for immediate use and not for keeping.
const TrackPieceResponseData* FindPiece(const std::string& pieceId) {
    if (pieceId.empty()) return nullptr;
    const auto& config = Game::HomeTrackManager().GetTrackPieceConfigData();
    auto found = config.find(pieceId);
    return found == config.end() ? nullptr : &found->second;
}

std::vector<TrackPieceSpotData> SortedSpots(const TrackPieceResponseData& piece) {
    // Works on a copy, because the configuration is shared. The spots run from left to right, and
    // those with equal positions keep their configured order.
    std::vector<TrackPieceSpotData> spots = piece.spots;
    std::stable_sort(spots.begin(), spots.end(), [](const TrackPieceSpotData& a, const TrackPieceSpotData& b) {
        return a.positionX < b.positionX;
    });
    return spots;
}

}  // namespace

int& TrackOverviewTrackPieceUI::TutorialFingerCount() {
    // One count for all catalog cards. Their constructor passes it on, so once one card has raised
    // it, the cards built later get no finger until it is set back to 0.
    static int count = 0;
    return count;
}

TrackOverviewTrackPieceUI::TrackOverviewTrackPieceUI(UIElement parent, NewTrackOverviewUI& overview,
                                                     LevelControl* blockControl, int blockIndex,
                                                     BlockClicked blockClicked, SpotClicked spotClicked,
                                                     TrickClicked trickClicked)
    : BaseUI(parent),
      m_trackOverviewUI(&overview),
      m_blockControl(blockControl),
      m_blockIndex(blockIndex),
      m_blockClicked(std::move(blockClicked)),
      m_spotClicked(std::move(spotClicked)),
      m_trickClicked(std::move(trickClicked)) {
    if (overview.IsJam()) {
        // Set once here, as UpdateState leaves these three alone for a jam in the lobby state.
        UIA()->SetParameterButtonControllerEnabled(false);
        UIA()->SetParameterNotificationVisible(false);
        UIA()->SetParameterOutlineVisible(false);
    }
    // Without a block the card stays without name, picture and spots.
    if (blockControl) {
        UIA()->SetParameterNameLocaId(Localized(blockControl->BlockId()));
        LoadThumbnail(blockControl->BlockId());
        UpdateSpots();
    }
}

TrackOverviewTrackPieceUI::TrackOverviewTrackPieceUI(UIElement parent, NewTrackOverviewUI& overview,
                                                     std::string levelId, BlockClicked blockClicked,
                                                     int spotsMoreThanSelection)
    : BaseUI(parent),
      m_trackOverviewUI(&overview),
      m_blockIndex(-1),
      m_levelId(std::move(levelId)),
      m_blockClicked(std::move(blockClicked)) {
    if (!overview.IsJam()) {
        // The same difference in spots decides the anchor and the finger: 1 or more leads to the
        // anchor for upgrades and may bring up a finger, while 0 or less gives the plain anchor
        // and none.
        SetClickAction(spotsMoreThanSelection >= 1 ? FTUE::CATALOG_TRACK_PIECE_WITH_UPGRADES_BUTTON
                                                   : FTUE::CATALOG_TRACK_PIECE_BUTTON);
        HandleFTUEFinger(TrackOverviewState::TrackPieceSelected, TutorialFingerCount(), spotsMoreThanSelection, true);
    }
    const TrackPieceResponseData* piece = FindPiece(m_levelId);
    // An unknown piece leaves the card without name, spots and badge.
    if (!piece) return;
    UIA()->SetParameterNameLocaId(Localized(piece->blockId));
    UpdateSpots(SortedSpots(*piece));
    LoadThumbnail(piece->blockId);
    SetSpotDifferenceBadge(spotsMoreThanSelection, true);
}

// Shows the difference with its sign: 2 becomes "+2" in the positive colour, -1 becomes "-1" in
// the negative one, and 0 hides the badge. Without the outline flag the badge's outline keeps its
// present colour.
void TrackOverviewTrackPieceUI::SetSpotDifferenceBadge(int difference, bool withOutline) {
    ZVContainerTrackPieceUIA& uia = *UIA();
    const ZVContainerTrackPieceParams& colors = uia.Parameters();
    if (difference == 0) {
        uia.SetParameterNotificationVisible(false);
        return;
    }
    const bool positive = difference > 0;
    uia.SetParameterNotificationAmount(positive ? "+" + std::to_string(difference) : std::to_string(difference));
    uia.SetParameterNotificationColor(positive ? colors.m_colorPositive : colors.m_colorNegative);
    if (withOutline) {
        uia.SetParameterNotificationOutlineColor(positive ? colors.m_colorOutlinePositive
                                                          : colors.m_colorOutlineNegative);
    }
    uia.SetParameterNotificationVisible(true);
}

// Gives an existing card another piece, so that the lane and the catalog can exchange pieces
// without building new cards. A block control makes it a lane card; otherwise the level id makes
// it a catalog card. Nothing changes in a jam, whose pieces are fixed.
void TrackOverviewTrackPieceUI::RefreshData(LevelControl* newBlockControl, const std::string& newLevelId,
                                            int newBlockIndex) {
    if (Overview().IsJam()) return;
    m_tutorialFinger.Remove();
    // Must be read before the block control is overwritten, because the badge compares the new
    // piece with the one that stood here. Without a former block it counts as 0 spots.
    const int formerSpots = m_blockControl ? int(m_blockControl->Spots().size()) : 0;
    m_blockControl = newBlockControl;
    m_levelId = newLevelId;
    m_blockIndex = newBlockIndex;
    if (newBlockControl) {
        UIA()->SetParameterNameLocaId(Localized(newBlockControl->BlockId()));
        UpdateSpots();
        LoadThumbnail(newBlockControl->BlockId());
        // For a lane piece the badge and click action are left to UpdateState, which works them
        // out from the owned pieces.
        return;
    }
    const TrackPieceResponseData* piece = FindPiece(newLevelId);
    if (!piece) return;
    UIA()->SetParameterNameLocaId(Localized(piece->blockId));
    UpdateSpots(SortedSpots(*piece));
    LoadThumbnail(piece->blockId);
    // If the card held a piece with 3 spots and now gets one with 5, the difference is 2: the
    // badge reads "+2" and the anchor for upgrades is used. The other way round it reads "-2".
    const int difference = int(piece->spots.size()) - formerSpots;
    SetSpotDifferenceBadge(difference, false);
    SetClickAction(difference >= 1 ? FTUE::CATALOG_TRACK_PIECE_WITH_UPGRADES_BUTTON : FTUE::CATALOG_TRACK_PIECE_BUTTON);
    // A count of its own, starting at 0, so fingers on other cards do not hold this one back and
    // this one is not added to theirs.
    int fingers = 0;
    HandleFTUEFinger(TrackOverviewState::TrackPieceSelected, fingers, difference, true);
}

void TrackOverviewTrackPieceUI::UpdateState(TrackOverviewState state, int& tutorialFingerCount, int& betterBlocks,
                                            int& betterTricks, int& upgradeableTricks) {
    // The three counts are results and start afresh, whereas the finger count is carried on from
    // the cards updated before.
    betterBlocks = 0;
    betterTricks = 0;
    upgradeableTricks = 0;
    ZVContainerTrackPieceUIA& uia = *UIA();
    const bool jam = Overview().IsJam();
    switch (state) {
        case TrackOverviewState::Lobby:
            uia.SetParameterInfoVisible(true);
            // In a jam the card does not react and its better pieces stay at 0, so no finger is
            // offered for it.
            if (jam) break;
            uia.SetParameterButtonControllerEnabled(true);
            uia.SetParameterBlockSelected(false);
            uia.SetParameterOutlineVisible(true);
            SetWiggle(false);
            // Counted before the click action is set, since the anchor depends on the result.
            betterBlocks = SetBetterBlocksNotication();
            SetClickAction(betterBlocks >= 1 ? FTUE::LOBBY_TRACK_PIECE_WITH_UPGRADES_BUTTON
                                             : FTUE::LOBBY_TRACK_PIECE_BUTTON);
            break;
        case TrackOverviewState::TrackPieceSelected: {
            const bool selected = NewTrackOverviewUI::SelectedBlockUI() == this;
            uia.SetParameterInfoVisible(true);
            // The selected card cannot be pressed again; it wiggles and loses its outline, and the
            // others stay open to a press.
            uia.SetParameterButtonControllerEnabled(!selected);
            uia.SetParameterNotificationVisible(false);
            uia.SetParameterOutlineVisible(!selected);
            SetWiggle(selected);
            if (!jam) {
                SetClickAction(selected ? FTUE::LOBBY_SELECTED_TRACK_PIECE_BUTTON
                                        : FTUE::LOBBY_UNSELECTED_TRACK_PIECE_BUTTON);
            }
            betterBlocks = SetBetterBlocksNotication();
            break;
        }
        case TrackOverviewState::SpotSelected:
            // The piece steps back so that its spots can be chosen: its name, button, badge and
            // outline are turned off. The count of better pieces stays 0, which also removes its
            // finger below.
            uia.SetParameterInfoVisible(false);
            uia.SetParameterButtonControllerEnabled(false);
            uia.SetParameterBlockSelected(false);
            uia.SetParameterNotificationVisible(false);
            uia.SetParameterOutlineVisible(false);
            SetWiggle(false);
            break;
    }
    // The card's finger is offered before those of its spots, so a better piece takes precedence
    // over a better trick on the same card.
    HandleFTUEFinger(state, tutorialFingerCount, betterBlocks, false);
    for (const Ptr<TrackOverviewSpotUI>& spotUI : m_spotUIs) {
        int spotBetter = 0, spotUpgradeable = 0;
        spotUI->UpdateState(state, tutorialFingerCount, spotBetter, spotUpgradeable);
        // Summed over the spots: with 1, 0 and 2 better tricks on three spots, the caller gets 3.
        betterTricks += spotBetter;
        upgradeableTricks += spotUpgradeable;
    }
}

// Offers a finger when there is something better, and raises the count only if the offer is
// accepted. Below 1 the card's own finger is removed and the count is returned unchanged.
int TrackOverviewTrackPieceUI::HandleFTUEFinger(TrackOverviewState state, int& tutorialFingerCount, int betterBlocks,
                                                bool catalogBlock) {
    if (betterBlocks < 1) {
        m_tutorialFinger.Remove();
        return tutorialFingerCount;
    }
    const bool catalogState = state == TrackOverviewState::TrackPieceSelected;
    const std::string anchor = catalogBlock && catalogState ? FTUE::CATALOG_TRACK_PIECE_WITH_UPGRADES_BUTTON
                                                            : FTUE::LOBBY_TRACK_PIECE_WITH_UPGRADES_BUTTON;
    // A catalog card may show its finger only while a piece is selected, a lane card only in the
    // lobby.
    const TrackOverviewState ownState =
        catalogBlock ? TrackOverviewState::TrackPieceSelected : TrackOverviewState::Lobby;
    // Besides the wrong state, a finger already up elsewhere or a trick upgrade made since the
    // overview was built holds this one back.
    const bool forceSkip = state != ownState || tutorialFingerCount > 0 || NewTrackOverviewUI::UpgradeAmount() > 0;
    if (m_tutorialFinger.Offer(anchor, forceSkip, UIA()->BaseElement(), ZVTutorialFingerParams{}.m_animationBottomLeft,
                               catalogBlock ? Float2{} : LANE_PIECE_FINGER_OFFSET))
        ++tutorialFingerCount;
    return tutorialFingerCount;
}

void TrackOverviewTrackPieceUI::OnDestroy() {
    m_tutorialFinger.Remove();
}

int TrackOverviewTrackPieceUI::SetBetterBlocksNotication() {
    LevelControl* block = m_blockControl.Get();
    // Asks for one spot more than the piece has, so that equal pieces do not count: a piece with 3
    // spots looks for those with at least 4. The number shown is how many such pieces there are,
    // not how many spots are gained. A card without a block gets 0 and no badge.
    const int better = block ? int(Overview().GetCatalogBlocks(int(block->Spots().size()) + 1).size()) : 0;
    UIA()->SetParameterNotificationVisible(better > 0);
    if (better > 0) UIA()->SetParameterNotificationAmount(std::to_string(better));
    return better;
}

void Wiggle::Set(Pravix::TransformModifier& modifier, bool on) {
    // The running animation is ended first in either case, so turning the wiggle on twice restarts
    // it instead of letting two animations turn the same element.
    if (m_animation) m_animation->Destroy();
    m_animation = nullptr;
    if (!on) {
        // Both the driver and the modifier go back to 0; otherwise the card would stay at the tilt
        // it had when the animation ended.
        if (m_driver) m_driver->Set(0);
        m_driver = nullptr;
        modifier.SetRotation(0);
        return;
    }
    m_driver = Pravix::CreateRotationDriver(modifier);
    m_animation = New<Pravix::Animation>();
    // The two tweens go from -5 to 5 degrees and back to -5. The end matches the start, so the
    // loop repeats without a jump.
    m_animation->AddTween<float>(0, WIGGLE_SECONDS, m_driver, -WIGGLE_DEGREES, WIGGLE_DEGREES,
                                 Pravix::Ease::IN_OUT_QUAD);
    m_animation->AddTween<float>(0, WIGGLE_SECONDS, m_driver, WIGGLE_DEGREES, -WIGGLE_DEGREES,
                                 Pravix::Ease::IN_OUT_QUAD);
    m_animation->PlayLoop();
}

void TrackOverviewTrackPieceUI::SetWiggle(bool value) {
    m_wiggle.Set(UIA()->BaseElementModifier(), value);
}

void TrackOverviewTrackPieceUI::UpdateSpots() {
    // The elements and the list are emptied together, even when there is no block, so that no
    // marker of the former piece remains.
    UIA()->SpotContainer().DestroyChildren();
    m_spotUIs.clear();
    LevelControl* block = m_blockControl.Get();
    if (!block) return;
    for (const Ptr<Spot>& spot : block->Spots()) {
        // Each marker gets copies of both callbacks, because the card needs its own again at the
        // next rebuild.
        m_spotUIs.push_back(
            New<TrackOverviewSpotUI>(UIA()->SpotContainer(), *this, spot, m_spotClicked, m_trickClicked));
    }
    FitSpots();
}

void TrackOverviewTrackPieceUI::UpdateSpots(const std::vector<TrackPieceSpotData>& spots) {
    UIA()->SpotContainer().DestroyChildren();
    m_spotUIs.clear();
    for (const TrackPieceSpotData& data : spots) {
        auto spotUI = New<TrackOverviewSpotUI>(UIA()->SpotContainer(), *this, data);
        // The marker neither reacts nor takes the pointer, so a press on it is left for the piece
        // card beneath.
        spotUI->UIA()->SetParameterButtonControllerEnabled(false);
        spotUI->UIA()->BaseElement().SetConsumePointer(false);
        m_spotUIs.push_back(spotUI);
    }
    FitSpots();
}

// Limits the height of the markers so that they fit side by side. With a width of 300, 3 spots and
// a gap of 10, each gets (300 - 20) / 3, about 93 wide; at an aspect of 2 that allows a height of
// about 47. A single spot has nothing to share and keeps its size.
void TrackOverviewTrackPieceUI::FitSpots() {
    const float count = float(m_spotUIs.size());
    if (count < 2) return;
    const float width = UIA()->Parameters().m_width;
    const auto* row = UIA()->SpotContainer().GetLayout<Pravix::List>();
    // The gap is a share of the card's width plus a fixed part: 0.02 of 300 plus 4 makes 10.
    // Without a list layout it is 0.
    const float gap = row ? row->RelativeSpacing() * width + row->AbsoluteSpacing() : 0;
    const float side = (width - (count - 1) * gap) / count;
    for (const Ptr<TrackOverviewSpotUI>& spotUI : m_spotUIs) {
        const UIElement spot = spotUI->UIA()->BaseElement();
        // The limit is only ever lowered, never raised above what the marker already had. The
        // floor of 0.1 keeps an aspect of 0 from dividing by zero.
        if (auto* height = spot.GetRulerV<ContainerSize>())
            height->SetMaxSize(
                std::min(height->MaxSize(), side / std::max(spotUI->UIA()->Parameters().m_spotAspect, 0.1f)));
    }
}

// Despite the parameter's name, each call here passes a block id, which then also names the
// picture's frame in the atlas.
void TrackOverviewTrackPieceUI::LoadThumbnail(const std::string& levelId) {
    Game::BlockManager().LoadThumbnail(levelId, Bind(this, [this, levelId](const Ptr<engine::Texture2D>& texture) {
                                           SetThumbnail(levelId, texture);
                                       }));
}

void TrackOverviewTrackPieceUI::SetThumbnail(const std::string& levelId, const Ptr<engine::Texture2D>& texture) {
    // The picture may arrive after the card is gone, or not at all; then nothing is set.
    if (IsDestroyed() || !texture) return;
    Pravix::PravixCore* core = UIA()->Core();
    if (!core) return;
    Pravix::TextureAtlas& atlas = core->UI().DefaultTextureAtlas();
    const sID<Pravix::Frame> frameId(levelId);
    // One frame per block, shared by every card that shows it.
    if (!atlas.FindFrame(frameId)) atlas.Pack(frameId, New<Pravix::EngineTexture>(Ptr<engine::Texture>(texture)));
    UIA()->BaseElementGraphics1().SetFrame(levelId);
}

void TrackOverviewTrackPieceUI::SetClickAction(const std::string& anchor) {
    // The anchor is captured by value, so the action keeps its own copy after the caller's string
    // is gone.
    UIA()->BaseElementController().SetClickAction(
        Bind(this, [this, anchor] { FTUE::Press(anchor, Bind(this, &TrackOverviewTrackPieceUI::Press)); }));
}

void TrackOverviewTrackPieceUI::Press() {
    // Passes the card itself, so that the receiver can tell which piece was pressed.
    if (m_blockClicked) m_blockClicked(*this);
}

}  // namespace Scrimlands
