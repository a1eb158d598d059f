/*
 * Adds a whole amount to the one run counter that a mission key names, found by comparing the key
 * with the known ones in turn.
 */
#include "game/runs/scoring/RunMissionData.h"

namespace Scrimlands {

// Amounts add up over the run; a style seen for the first time starts from 0 through `operator[]`.
void RunMissionData::Add(std::string_view key, int value, TrickStyle style) {
    if (key == GRIND_DISTANCE)
        totalGrindDistance += float(value);
    else if (key == MANUAL_DISTANCE)
        totalManualDistance += float(value);
    else if (key == AIR_TIME)
        totalAirTime += float(value);
    else if (key == TRICK_STYLE)
        trickStyleCount[style] += value;
    else if (key == FLIP_BACK)
        totalBackFlips += value;
    else if (key == FLIP_FRONT)
        totalFrontFlips += value;
    else if (key == QUICK_TRICK)
        totalQuickTricks += value;
    else if (key == ROLLS)
        totalRolls += value;
    else if (key == VAULTS)
        totalVaults += value;
}

}  // namespace Scrimlands
