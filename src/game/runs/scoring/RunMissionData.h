#pragma once

#include "game/protocol/Enums.h"

namespace Scrimlands {

/// What one run has done that missions count. Air time is in seconds; distances are sums of whole metres.
struct RunMissionData {
    // The keys of the counters.
    static constexpr std::string_view TRICK_STYLE = "trick_style";
    static constexpr std::string_view QUICK_TRICK = "quick_trick";
    static constexpr std::string_view VAULTS = "vaults";
    static constexpr std::string_view ROLLS = "rolls";
    static constexpr std::string_view AIR_TIME = "air_time";
    static constexpr std::string_view FLIP_BACK = "flip_back";
    static constexpr std::string_view FLIP_FRONT = "flip_front";
    static constexpr std::string_view GRIND_DISTANCE = "grind_distance";
    static constexpr std::string_view MANUAL_DISTANCE = "manual_distance";

    /// An unknown key is ignored. The style matters to `TRICK_STYLE` alone.
    void Add(std::string_view key, int value, TrickStyle style);

    /// Of the tricks that are not quick tricks.
    std::map<TrickStyle, int> trickStyleCount;
    /// Counts tricks of every kind.
    int totalQuickTricks = 0;
    int totalVaults = 0;
    int totalRolls = 0;
    /// Each landing adds the whole of its jump's time.
    float totalAirTime = 0;
    int totalBackFlips = 0;
    int totalFrontFlips = 0;
    /// Slides count too.
    float totalGrindDistance = 0;
    float totalManualDistance = 0;
};

}  // namespace Scrimlands
