#pragma once

#include "foundation/math/Color.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

class ZVContentTrackPieceThumbnailUIA;
struct TrackPieceResponseData;

/// Names the icon and picture of any reward by its resource category and name, and the icon of a trick style; loads
/// track-piece thumbnails and builds the display data of a track piece.
class Rewards {
public:
    // Categories
    static constexpr std::string_view CATEGORY_RESOURCES = "resource";
    static constexpr std::string_view CATEGORY_PROGRESSION = "progression";
    static constexpr std::string_view CATEGORY_TRICKS = "trick";
    static constexpr std::string_view CATEGORY_TRICK_CARDS = "trickCards";
    static constexpr std::string_view CATEGORY_TRACK_TOKENS = "trackTokens";
    static constexpr std::string_view CATEGORY_TRACK_PIECES = "trackPieces";
    static constexpr std::string_view CATEGORY_COSMETICS = "cosmetic";
    static constexpr std::string_view CATEGORY_MENTOR_TOKEN = "mentorToken";
    static constexpr std::string_view CATEGORY_MENTOR = "mentor";
    // Names
    static constexpr std::string_view GEMS = "gems";
    static constexpr std::string_view COINS = "coins";
    static constexpr std::string_view SKILL_POINTS = "skillPoints";
    static constexpr std::string_view JAM_PREMIUM_TICKETS = "premiumTickets";
    static constexpr std::string_view JAM_TICKETS = "jamTickets";
    static constexpr std::string_view PLYWOOD = "plywood";
    static constexpr std::string_view STREETCRED = "streetCred";
    static constexpr std::string_view PLAYER_XP = "playerXp";
    static constexpr std::string_view BONUS_XP = "bonusXp";
    static constexpr std::string_view SEASON_XP = "seasonXp";

    /// The look of one spot of a track piece.
    struct TrackPieceSpotInfo {
        std::string styleIcon;
        Color styleBgColor;
    };

    /// What a track piece's card shows.
    struct TrackPieceInfo {
        explicit TrackPieceInfo(const TrackPieceResponseData& piece);

        std::string localizedName;
        std::string localizedSet;
        bool isOwned = false;
        std::optional<std::string> sportIcon;
        std::vector<TrackPieceSpotInfo> spots;
    };

    static std::string GetIcon(std::string_view category, std::string_view name);
    /// The same as the icon.
    static std::string GetImage(std::string_view category, std::string_view name);
    static std::string GetResourceIcon(std::string_view name);
    static std::string GetXpIcon(std::string_view name);
    static std::string GetTrickIcon(std::string_view name);
    static std::string GetTrackTokenIcon(std::string_view name);
    static std::string GetTrackPieceIcon(std::string_view name);
    static std::string GetCosmeticIcon(std::string_view name);
    static std::string GetResourceImage(std::string_view name) { return GetResourceIcon(name); }
    static std::string GetXpImage(std::string_view name) { return GetXpIcon(name); }
    static std::string GetTrickImage(std::string_view name) { return GetTrickIcon(name); }
    static std::string GetTrackTokenImage(std::string_view name) { return GetTrackTokenIcon(name); }
    static std::string GetTrackPieceImage(std::string_view name) { return GetTrackPieceIcon(name); }
    static std::string GetCosmeticImage(std::string_view name) { return GetCosmeticIcon(name); }
    /// WILD and FRESH have their own; every other style shows as flow.
    static std::string GetTrickStyleIcon(TrickStyle style);
    /// The colours of the trick tiles: flow, wild and fresh.
    static Color GetTrickStyleColor(TrickStyle style);

    /// Packs the block's thumbnail into the UI atlas under the level id, once, and shows it on the element.
    static void LoadTrackPieceThumbnail(const std::string& levelId, ZVContentTrackPieceThumbnailUIA& element);
};

}  // namespace Scrimlands
