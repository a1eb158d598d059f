/*
 * Turns a reward's category and name into the name of its picture. Icon and image requests share
 * one dispatcher and differ only in the text logged for an unmatched category. Resources and XP
 * are looked up by exact name, while tricks, track tokens and cosmetics build the result from the
 * name without checking that such a picture exists.
 */
#include "game/meta/rewards/Rewards.h"

#include "foundation/text/Strings.h"
#include "framework/app/Log.h"

namespace Scrimlands {

namespace {

// Categories match exactly, including case. Only an unmatched category is logged; an unknown name
// within resources or progression gives "default" silently.
std::string IconByCategory(std::string_view category, std::string_view name, std::string_view logPrefix) {
    if (category == Rewards::CATEGORY_RESOURCES) return Rewards::GetResourceIcon(name);
    if (category == Rewards::CATEGORY_PROGRESSION) return Rewards::GetXpIcon(name);
    if (category == Rewards::CATEGORY_TRICKS || category == Rewards::CATEGORY_TRICK_CARDS) {
        return Rewards::GetTrickIcon(name);
    }
    if (category == Rewards::CATEGORY_TRACK_TOKENS) return Rewards::GetTrackTokenIcon(name);
    if (category == Rewards::CATEGORY_TRACK_PIECES) return Rewards::GetTrackPieceIcon(name);
    if (category == Rewards::CATEGORY_COSMETICS) return Rewards::GetCosmeticIcon(name);
    Log::Error(fmt::format("{}{} / {}", logPrefix, category, name));
    return "default";
}

}  // namespace

std::string Rewards::GetIcon(std::string_view category, std::string_view name) {
    return IconByCategory(category, name, "TODO Reward icon: ");
}

std::string Rewards::GetImage(std::string_view category, std::string_view name) {
    return IconByCategory(category, name, "TODO Reward image: ");
}

std::string Rewards::GetResourceIcon(std::string_view name) {
    // Built once, on the first call. The views may stay in the map because they point to constants
    // and literals that live as long as the program.
    static const std::map<std::string_view, std::string_view> ICONS = {
        {GEMS, "reward_gem"},
        {COINS, "reward_coin"},
        {SKILL_POINTS, "reward_sp"},
        {PLYWOOD, "resource_build_material"},
        {JAM_PREMIUM_TICKETS, "resource_jam_token"},
        {STREETCRED, "resource_mentor_points"},
    };
    const auto found = ICONS.find(name);
    return std::string(found == ICONS.end() ? "default" : found->second);
}

std::string Rewards::GetXpIcon(std::string_view name) {
    if (name == BONUS_XP) return "resource_bonus_xp";
    if (name == SEASON_XP) return "resource_season_xp";
    if (name == PLAYER_XP) return "resource_player_xp";
    return "default";
}

// Strips the style suffix so that the variants of a trick share one icon: "Kickflip_Wild" and
// "Kickflip_Fresh" both give "trick_Kickflip". An id without a suffix only gets the prefix.
std::string Rewards::GetTrickIcon(std::string_view name) {
    std::string id(name);
    for (std::string_view suffix : {"_Fresh", "_Wild", "_Dark", "_Default", "_Quick", "_None"}) {
        id = Replace(id, suffix, "");
    }
    return "trick_" + id;
}

std::string Rewards::GetTrackTokenIcon(std::string_view name) {
    return "resource_track_token_" + std::string(name);
}

// The name is ignored: every piece has the same icon here, and its own picture comes from
// LoadTrackPieceThumbnail.
std::string Rewards::GetTrackPieceIcon(std::string_view) {
    return "reward_track_piece";
}

std::string Rewards::GetCosmeticIcon(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> FOLDERS[] = {
        {"glasses", "accessories/"}, {"bike", "bikes/"},   {"hair", "hair/"},   {"headgear", "hats/"},
        {"pants", "pants/"},         {"shirt", "shirts/"}, {"shoes", "shoes/"}, {"skateboard", "skateboards/"},
    };
    // The first part found in the name picks the folder, so the table's order decides when a name
    // contains two of them. For example, "bike_red" gives "images/customize_items/bikes/bike_red";
    // a name with no known part stays directly under customize_items.
    for (const auto& [part, folder] : FOLDERS) {
        if (Contains(name, part)) return fmt::format("images/customize_items/{}{}", folder, name);
    }
    return fmt::format("images/customize_items/{}", name);
}

std::string Rewards::GetTrickStyleIcon(TrickStyle style) {
    switch (style) {
        case TrickStyle::WILD: return "images/style/wild_icon";
        case TrickStyle::FRESH: return "images/style/fresh_icon";
        default: return "images/style/flow_icon";
    }
}

// The cases mirror GetTrickStyleIcon, so that a spot's icon and background agree. A style added to
// only one of the two would show as flow in the other.
Color Rewards::GetTrickStyleColor(TrickStyle style) {
    switch (style) {
        case TrickStyle::WILD: return "FF4FFD";
        case TrickStyle::FRESH: return "0CD4FF";
        default: return "9A7FFF";
    }
}

}  // namespace Scrimlands
