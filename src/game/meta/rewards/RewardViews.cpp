/*
 * Fills the display data of a track piece from its response record, and brings a block's loaded
 * thumbnail into the UI's default atlas. The display data is a snapshot: names and ownership are
 * read once during construction, so an info built before the piece was gained keeps saying it is
 * not owned. The thumbnail instead arrives through a callback that holds its element only weakly.
 */
#include "engine/graphics/Texture.h"
#include "foundation/text/Strings.h"
#include "framework/app/localization/LocalizationManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/layouts/rewards/RewardTrackCard.h"
#include "game/meta/rewards/Rewards.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/runs/level/BlockManager.h"
#include "game/shell/Game.h"
#include "ui/core/engine/EngineTexture.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/UISystem.h"

// The parts of the reward helpers that reach other managers and the UI's atlas.

namespace Scrimlands {

namespace {

std::string Localized(const std::string& id) {
    // An id without a string is shown as the id itself.
    return App::LocalizationManager().GetString(id).value_or(id);
}

// Case does not matter: "wild" and "Wild" both give WILD. Other text, also an empty one, becomes
// DARK, which is drawn as flow.
TrickStyle SpotStyle(std::string_view style) {
    const std::string upper = ToUpper(style);
    if (upper == "WILD") return TrickStyle::WILD;
    if (upper == "FRESH") return TrickStyle::FRESH;
    return TrickStyle::DARK;
}

}  // namespace

Rewards::TrackPieceInfo::TrackPieceInfo(const TrackPieceResponseData& piece)
    : localizedName(Localized(piece.blockId)), localizedSet(Localized(piece.pieceSet)) {
    const auto& owned = Game::HomeTrackManager().GetUnlockedTrackPieces();
    isOwned = std::ranges::find(owned, piece.id) != owned.end();
    // One entry per spot, in the piece's order: two wild spots give two equal entries.
    for (const TrackPieceSpotData& spot : piece.spots) {
        const TrickStyle style = SpotStyle(spot.style);
        spots.push_back({GetTrickStyleIcon(style), GetTrickStyleColor(style)});
    }
    // For other sports the icon stays unset, not an empty path.
    switch (piece.sport) {
        case Sport::BMX: sportIcon = "images/sportselection/sport_bmx_small"; break;
        case Sport::SKATE: sportIcon = "images/sportselection/sport_skate_small"; break;
        case Sport::FREERUN: sportIcon = "images/sportselection/sport_freerun_small"; break;
        default: break;
    }
}

void Rewards::LoadTrackPieceThumbnail(const std::string& levelId, ZVContentTrackPieceThumbnailUIA& element) {
    const Weak<ZVContentTrackPieceThumbnailUIA> target(&element);
    Game::BlockManager().LoadThumbnail(levelId, [target, levelId](const Ptr<engine::Texture2D>& texture) {
        ZVContentTrackPieceThumbnailUIA* shown = target.Get();
        PravixCore* core = App::PravixCore();
        // The screen that asked may have gone while the picture loaded.
        if (!texture || !shown || shown->IsDestroyed() || !core) return;
        TextureAtlas& atlas = core->UI().DefaultTextureAtlas();
        const sID<Frame> frame(levelId);
        // The element is given only the level id, so the frame of that name must be in the atlas
        // first. A repeated request for a level keeps the frame already packed.
        if (!atlas.FindFrame(frame)) atlas.Pack(frame, New<EngineTexture>(Ptr<engine::Texture>(texture)));
        shown->SetParameterTrackPieceScreenshot(levelId);
    });
}

}  // namespace Scrimlands
