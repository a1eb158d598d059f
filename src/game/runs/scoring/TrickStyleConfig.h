#pragma once

#include "game/protocol/Enums.h"
#include "ui/core/values/Gradient.h"

namespace Scrimlands {

/// How cards and spots show a trick style. The texts are names of frames, unless they say otherwise.
struct TrickStyleConfig {
    /// Throws `std::out_of_range` for ANY.
    static const TrickStyleConfig& Of(TrickStyle style);

    std::string localizationId;
    std::string icon;
    std::string iconCorner;
    std::string cardFrame;
    Color cardBorderColor;
    std::string cardBackground;
    LinearGradient cardBackgroundColor;
    Color cardTrickIconColor;
    Color color;
    std::string overviewCard;
    std::string ingameCard;
    /// As hexadecimal text, for a colour tag.
    std::string bonusScoreTextColor;
    Color bannerColor;
    Color bannerLineColor;
    std::string emptySlotIcon;
    std::string styleRewardIcon;
};

struct TrickRarityConfig {
    static const TrickRarityConfig& Of(Rarity rarity);

    std::string cardFrame;
};

}  // namespace Scrimlands
