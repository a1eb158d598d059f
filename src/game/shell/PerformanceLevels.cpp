/*
 * Stateless rules for the performance level: one translates a stored setting, the other moves the
 * automatic level by at most one step per call.
 */
#include "game/shell/PerformanceLevels.h"

namespace Scrimlands::PerformanceLevels {

namespace {

// Exactly 40 ticks meets neither threshold, so the level holds there: at level 2, 39 gives 3, 40
// keeps 2.
constexpr int SLOW_TICKS = 39;
constexpr int FAST_TICKS = 41;

}  // namespace

std::optional<int> ForSetting(int value) {
    // The order of the settings popup's choices, which is not that of the levels.
    constexpr std::array<int, 4> LEVELS{0, 2, 3, 1};
    if (value < 0 || value >= std::ssize(LEVELS)) return std::nullopt;
    return LEVELS[value];
}

std::optional<int> NextAutomatic(int current, int ticks, bool canUpscale) {
    switch (current) {
        case 0: return 1;
        case 1:
            if (ticks <= SLOW_TICKS) return 2;
            break;
        case 2:
            if (ticks <= SLOW_TICKS) return 3;
            if (ticks >= FAST_TICKS && canUpscale) return 1;
            break;
        case 3:
            if (ticks >= FAST_TICKS && canUpscale) return 2;
            break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace Scrimlands::PerformanceLevels
