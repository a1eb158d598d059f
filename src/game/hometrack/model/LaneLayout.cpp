/*
 * Computes the fixed point from which a lane's blocks are laid out, on the terrain's grid.
 */
#include "game/hometrack/model/LaneLayout.h"

#include "game/runs/level/LevelFormat.h"

namespace Scrimlands {

float3 RoundToVoxelGrid(float3 position) {
    // With a pitch of 2, 5.5 becomes 4 and -5.5 becomes -4.
    const auto snap = [](float value) { return std::trunc(value / LevelFormat::GRID_PITCH) * LevelFormat::GRID_PITCH; };
    return {snap(position.x), snap(position.y), snap(position.z)};
}

float3 LaneAnchor(float3 origin) {
    return RoundToVoxelGrid(origin + float3(LaneLayout::ANCHOR_DISTANCE, 0, 0));
}

}  // namespace Scrimlands
