// How the menu frame rearranges the home track's blocks and moves the camera along them, and the track-piece shop.

#include "framework/app/Log.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/ui/PopupHandle.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/layouts/tokens/CostElementUIA.h"
#include "game/layouts/track/SummonCards.h"
#include "game/menus/SportData.h"
#include "game/menus/base/LaneEdits.h"
#include "game/menus/base/MenuBaseState.h"
#include "game/meta/data/GameDataManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/states/GameState.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

// Offsets are added to the target's world position: the block view sits 13 up and 25 back along z,
// the spot view 5 up and 10 back.
constexpr float3 BLOCK_CAMERA_OFFSET{0, 13, -25};
constexpr float3 SPOT_CAMERA_OFFSET{0, 5, -10};
constexpr float3 CLOSE_UP_ANGLES{15, 0, 0};

/// The selected sport's deck list, one entry per block of the lane: a block the deck does not list holds no tricks.
DeckData::SportData& LaneDeck(DeckData& deck, const LaneControl& lane) {
    // The reference points into the caller's own `deck`, so edits take effect only once that deck
    // is handed to `CommitLaneChange`. The list only grows, so a lane of 7 blocks with 4 entries
    // gets 3 empty ones, and a valid block index is then a valid entry index too.
    DeckData::SportData& list = deck.sports[lane.Sport()];
    if (list.size() < lane.Blocks().size()) list.resize(lane.Blocks().size());
    return list;
}

// Valid places run from 0 to one less than the block count, start and end blocks included. A
// negative index is refused before any cast to `size_t` could turn it into a huge one.
bool IsBlockIndex(const LaneControl& lane, int index) {
    return index >= 0 && index < int(lane.Blocks().size());
}

}  // namespace

// Changes of the lane

void MenuBaseState::CommitLaneChange(bool writeDeck, const DeckData& deck, bool fillTricks) {
    // The shared last step of the lane edits below. Callers must have checked `HasTrackControl`
    // and finished changing the blocks. `deck` is read only when `writeDeck` is set; otherwise the
    // caller may pass an empty one.
    HomeTrackManager& homeTrack = Game::HomeTrackManager();
    LaneControl& lane = homeTrack.TrackControl().Lane(Game::SelectedSport());
    // Blocks are placed before their spots are updated, so that the spots follow the new block
    // positions.
    lane.RePositionBlocks();
    UpdateSpotPositions();
    // The deck must be in the track control before the run is told of the change and before the
    // player's copy is read back from there further down.
    if (writeDeck) homeTrack.TrackControl().SetDeck(deck);
    // Filling comes after the deck is written and before it is stored, so the player's copy
    // includes the tricks filled in here.
    if (fillTricks) lane.AutoFillDeck();
    // The game state may be gone, and it may have no run. The run is told only when both exist,
    // while storing the deck needs just the game state, which supplies the track id.
    GameState* gameState = m_gameState.Get();
    if (gameState && gameState->Run()) gameState->Run()->OnSportChanged();
    // The stored tricks move with their blocks, as the track is saved with the change at once.
    if (gameState) Game::PlayerData().SetDeck(gameState->TrackId(), homeTrack.TrackControl().GetDeck());
    // Marked last, once blocks, spots and tricks agree with each other.
    homeTrack.MarkHomeTrackChanged();
}

void MenuBaseState::SwapBlocks(int _index1, int _index2) {
    // Equal indices end here before they are checked, so nothing is logged or saved for them.
    if (_index1 == _index2) return;
    HomeTrackManager& homeTrack = Game::HomeTrackManager();
    if (!homeTrack.HasTrackControl()) return;
    LaneControl& lane = homeTrack.TrackControl().Lane(Game::SelectedSport());
    // A copy: if the swap below is refused, it is dropped and the stored tricks stay as they were.
    DeckData deck = homeTrack.TrackControl().GetDeck();
    DeckData::SportData& entries = LaneDeck(deck, lane);
    // This swap checks both indices against the lane. The entry list is at least as long as the
    // lane, so the second swap, with the same indices, cannot fail once this one has succeeded.
    // Swapping 2 and 4 thus moves both blocks together with their tricks.
    if (!LaneEdits::Swap(lane.Blocks(), _index1, _index2)) {
        Log::Error(fmt::format("cannot swap blocks {} and {} of a lane of {}", _index1, _index2, lane.Blocks().size()));
        return;
    }
    LaneEdits::Swap(entries, _index1, _index2);
    CommitLaneChange(true, deck);
}

void MenuBaseState::ShuffleBlocks() {
    HomeTrackManager& homeTrack = Game::HomeTrackManager();
    if (!homeTrack.HasTrackControl()) return;
    LaneControl& lane = homeTrack.TrackControl().Lane(Game::SelectedSport());
    DeckData deck = homeTrack.TrackControl().GetDeck();
    DeckData::SportData& entries = LaneDeck(deck, lane);
    // A lane that is too short is refused before anything has changed, and the deck copy is
    // dropped.
    if (!LaneEdits::ShufflePieces(lane.Blocks())) {
        Log::Error(fmt::format("cannot shuffle a lane of {} blocks", lane.Blocks().size()));
        return;
    }
    // Tricks stay with their blocks only because both calls use the same fixed order. If the
    // sequence differed from call to call, the entries would end up under other blocks.
    LaneEdits::ShufflePieces(entries);
    // Logs, for each place in turn, which piece went there, counted from 0 without the start
    // block. A first value of 3 means that the piece from place 4 now stands at place 1.
    for (const int piece : GenerateShuffledSequence(0, PIECE_COUNT - 1)) Log::Info(std::to_string(piece));
    CommitLaneChange(true, deck);
}

void MenuBaseState::ReplaceBlockAt(int index, const std::string& blockId) {
    // Changes the lane only, with no check for a track control. The caller makes that check, and
    // calls `CommitLaneChange` once after its last replacement.
    LaneControl& lane = Game::HomeTrackManager().TrackControl().Lane(Game::SelectedSport());
    if (!lane.ReplaceBlock(index, blockId)) Log::Error("could not place block " + blockId);
}

void MenuBaseState::ReplaceAllBlocks(const std::vector<AutoFill::BlockInfo>& _blockInfos, bool _randomizeOrder,
                                     bool _autofillTricks) {
    HomeTrackManager& homeTrack = Game::HomeTrackManager();
    if (!homeTrack.HasTrackControl()) return;
    LaneControl& lane = homeTrack.TrackControl().Lane(Game::SelectedSport());
    // The plan is made before any block is touched, so a wrong number of infos or a short lane
    // leaves the track unchanged. Five infos replace the pieces between the end blocks, seven the
    // whole lane.
    const auto plan = LaneEdits::ReplacementPlan(int(_blockInfos.size()), int(lane.Blocks().size()), _randomizeOrder);
    if (!plan) {
        Log::Error(fmt::format("cannot place {} blocks into a lane of {}", _blockInfos.size(), lane.Blocks().size()));
        return;
    }
    // Each pair holds the lane place first and the index into `_blockInfos` second; the two differ
    // when the order is randomised.
    for (const auto& [place, info] : *plan) ReplaceBlockAt(place, _blockInfos[size_t(info)].blockId);
    // The pieces are chosen for the tricks the player owns, so they come with them: left bare, every spot the player
    // had filled would be emptied and the run would score less than before.
    CommitLaneChange(false, {}, _autofillTricks);
}

void MenuBaseState::ReplaceSelectedBlock(int _replacedBlockIndex, const std::string& _levelId) {
    HomeTrackManager& homeTrack = Game::HomeTrackManager();
    // `_levelId` is the key of the config table, and the block id that gets placed comes from the
    // entry found. An unknown id is refused before the lane is looked at.
    const auto& config = homeTrack.GetTrackPieceConfigData();
    const auto piece = config.find(_levelId);
    if (piece == config.end()) {
        Log::Error("no track piece config found for desired level: " + _levelId);
        return;
    }
    if (!homeTrack.HasTrackControl()) return;
    LaneControl& lane = homeTrack.TrackControl().Lane(Game::SelectedSport());
    if (!IsBlockIndex(lane, _replacedBlockIndex)) {
        Log::Error(fmt::format("no block {} in a lane of {}", _replacedBlockIndex, lane.Blocks().size()));
        return;
    }
    // Read before the replacement, since the name may refer into the block that is about to go.
    const std::string& current = lane.Blocks()[size_t(_replacedBlockIndex)]->BlockId();
    Log::Info("replace selected block (" + current + ") with: " + _levelId);
    if (current == _levelId) {
        Log::Error("existing and replacing blocks are the same");
        return;
    }
    // Work on a copy, and only after every check has passed, so a refused replacement never loses
    // tricks.
    DeckData deck = homeTrack.TrackControl().GetDeck();
    LaneDeck(deck, lane)[size_t(_replacedBlockIndex)] = {};  // the new piece starts without tricks
    ReplaceBlockAt(_replacedBlockIndex, piece->second.blockId);
    CommitLaneChange(true, deck);
}

// Takes `_levelId` as the block id itself, with no look-up in the config table, so an id without a
// config entry can be tried. An index outside the lane is ignored without a log line.
void MenuBaseState::ReplaceSelectedBlockDEV(int _replacedBlockIndex, const std::string& _levelId) {
    HomeTrackManager& homeTrack = Game::HomeTrackManager();
    if (!homeTrack.HasTrackControl()) return;
    LaneControl& lane = homeTrack.TrackControl().Lane(Game::SelectedSport());
    if (!IsBlockIndex(lane, _replacedBlockIndex)) return;
    const std::string& current = lane.Blocks()[size_t(_replacedBlockIndex)]->BlockId();
    Log::Error("replace selected block (" + current + ") with: " + _levelId);
    DeckData deck = homeTrack.TrackControl().GetDeck();
    // This clears the entry in the local copy only. If the ids turn out equal, the return below
    // drops the copy and the stored tricks remain.
    LaneDeck(deck, lane)[size_t(_replacedBlockIndex)] = {};
    if (current == _levelId) {
        Log::Error("existing and replacing blocks are the same");
        return;
    }
    ReplaceBlockAt(_replacedBlockIndex, _levelId);
    CommitLaneChange(true, deck);
}

void MenuBaseState::UpdateSpotPositions() {
    // Does nothing without a track control, so it can be called on its own as well as from
    // `CommitLaneChange`.
    HomeTrackManager& homeTrack = Game::HomeTrackManager();
    if (homeTrack.HasTrackControl()) homeTrack.TrackControl().Lane(Game::SelectedSport()).UpdateSpotPositions();
}

// The camera

void MenuBaseState::TweenCameraToBlock(int _index) {
    HomeTrackManager& homeTrack = Game::HomeTrackManager();
    if (!homeTrack.HasTrackControl()) return;
    const LaneControl& lane = homeTrack.TrackControl().Lane(Game::SelectedSport());
    if (!IsBlockIndex(lane, _index)) return;
    const LevelControl& block = *lane.Blocks()[size_t(_index)];
    // The block's average height is added so that a raised piece is framed like a flat one. A
    // block at (40, 0, 0) with an average height of 2 gives a target of (40, 15, -25).
    const float3 target = block.GetWorldPosition() + float3(0, block.GetAverateOffsetHeight(), 0) + BLOCK_CAMERA_OFFSET;
    App::CameraManager().TweenTo(target, engine::EulerDegrees(CLOSE_UP_ANGLES), BLOCK_TWEEN_SECONDS);
}

void MenuBaseState::TweenCameraToSpot(const Spot& _spot) {
    // The spot's own position already holds its height, so no correction is added: a spot at (3,
    // 2, 0) puts the camera at (3, 7, -10).
    App::CameraManager().TweenTo(_spot.Position() + SPOT_CAMERA_OFFSET, engine::EulerDegrees(CLOSE_UP_ANGLES),
                                 BLOCK_TWEEN_SECONDS);
}

void MenuBaseState::TweenToLobbyCamera() {
    GameState* gameState = m_gameState.Get();
    if (!gameState) return;
    float3 angles{};
    // The call fills in `angles` as well as returning the position, so it has to stay a separate
    // statement: as an argument of `TweenTo`, it could be evaluated after `angles` was read. The
    // camera's current x is passed in, so the result can depend on where the camera is now.
    const float3 position = gameState->CalculateCameraPositionBetweenSpots(angles, App::CameraManager().Position().x);
    App::CameraManager().TweenTo(position, engine::EulerDegrees(angles), BLOCK_TWEEN_SECONDS);
}

// The track-piece shop

MenuBaseState::TrackPieceSummonState::TrackPieceSummonState(
    std::function<void(const std::vector<std::string>&)> _closeCallback)
    : m_closeCallback(std::move(_closeCallback)) {}

void MenuBaseState::TrackPieceSummonState::OnEnter() {
    State::OnEnter();
    // The popup comes first because its container is the parent of the shop layout. Its close
    // callback passes false, as the popup is closing already and `close` must not destroy it
    // again.
    m_popup = New<PopupHandle>(PopupHandle::Type::OVERLAY,
                               PopupOptions{.group = UIGroup::POPUP,
                                            .closeCallback = Bind(this, &TrackPieceSummonState::close, false),
                                            .underlayDarkening = true,
                                            .tweenIn = true});
    const Sport sport = Game::SelectedSport();
    m_uia = New<LevelBlockShopUIA>(m_popup->ContainerElement());
    m_uia->SetParameterHeader("GET " + engine::EnumName(sport) + " PIECES!");
    m_uia->SetParameterSportColor(SportData::GetCurrentSportColor());

    // Completes the banner ids, such as "wildBmx" or "darkSkate". Any sport other than BMX and
    // SKATE, NONE included, uses the Freerun banners.
    const std::string postfix = sport == Sport::BMX ? "Bmx" : sport == Sport::SKATE ? "Skate" : "Freerun";
    for (const auto& [action, token] : {std::pair{"summon_random", "generic"}, std::pair{"summon_wild", "wild"},
                                        std::pair{"summon_dark", "dark"}, std::pair{"summon_fresh", "fresh"}}) {
        // The token and postfix are bound now, so a button keeps buying for the sport that was
        // selected when the shop opened.
        m_uia->SetAction(action, Bind(this, &TrackPieceSummonState::summon, std::string(token), postfix));
    }
    AddCosts(m_uia->Generic().CostContainer(), "generic" + postfix, true);
    AddCosts(m_uia->Wild().CostContainer(), "wild" + postfix, false);
    AddCosts(m_uia->Dark().CostContainer(), "dark" + postfix, false);
    AddCosts(m_uia->Fresh().CostContainer(), "fresh" + postfix, false);

    // Moved to the front after the popup exists, so that the resource counts are not left beneath
    // it. There may be no overlay, and the shop opens without it.
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        overlay->ShowBaseAndBuildResources();
        overlay->MoveFront();
    }
}

void MenuBaseState::TrackPieceSummonState::AddCosts(UIElement card, const std::string& bannerId, bool onlyPlywood) {
    const TrackPieceBannerResponseData* banner = Game::GameData().GetBanner(bannerId);
    // A card whose banner is unknown simply shows no costs.
    if (!banner) return;
    const std::array<std::pair<int, std::string_view>, 4> costs{{
        {banner->plywoodCost, "resource_build_material"},
        {banner->wildTokenCost, "resource_track_token_wild"},
        {banner->darkTokenCost, "resource_track_token_dark"},
        {banner->freshTokenCost, "resource_track_token_fresh"},
    }};
    // `onlyPlywood` keeps just the first entry, so plywood must stay at the head of the array.
    for (const auto& [amount, icon] : onlyPlywood ? std::span(costs).first(1) : std::span(costs)) {
        // Free parts are left out: costs of 200 plywood, 0 wild, 5 dark and 0 fresh give two
        // elements, or one when `onlyPlywood` is set.
        if (amount <= 0) continue;
        const auto cost = New<CostElementUIA>(card);
        cost->SetParameterAmount(std::to_string(amount));
        cost->SetParameterIcon(std::string(icon));
        cost->SetParameterTextColor(Color("000000"));
    }
}

void MenuBaseState::TrackPieceSummonState::summon(const std::string& _token, const std::string& _sportPostfix) {
    // The id is put together just as for `AddCosts`, so the amounts compared here come from the
    // same banner as those on the card.
    const TrackPieceBannerResponseData* banner = Game::GameData().GetBanner(_token + _sportPostfix);
    if (!banner) {
        Log::Error("no banner with id: " + _token + _sportPostfix + " found");
        return;
    }
    const PlayerDataManager& player = Game::PlayerData();
    // The chain stops at the first shortage, in the order plywood, dark, wild, fresh. A player
    // short of both plywood and dark tokens gets only the plywood line.
    if (player.Plywood() < banner->plywoodCost) {
        Log::Info("not enough plywood");
    } else if (player.DarkTokens() < banner->darkTokenCost) {
        Log::Info("not enough dark tokens");
    } else if (player.WildTokens() < banner->wildTokenCost) {
        Log::Info("not enough wild tokens");
    } else if (player.FreshTokens() < banner->freshTokenCost) {
        Log::Info("not enough fresh tokens");
    }
}

void MenuBaseState::TrackPieceSummonState::close(bool _destroyPopup) {
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->HideAll();
    // True is for a caller that closes the shop while its popup is still open.
    if (_destroyPopup && m_popup) m_popup->Destroy();
    // Comes last, so the overlay is hidden and any requested popup removal has been made before
    // the owner hears of it.
    if (m_closeCallback) m_closeCallback(newBlockNames);
}

void MenuBaseState::TrackPieceSummonState::OnExit() {
    State::OnExit();
}

}  // namespace Scrimlands
