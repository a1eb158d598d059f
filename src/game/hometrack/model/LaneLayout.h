#pragma once

#include "game/protocol/Enums.h"

namespace Scrimlands {

/// Where a sport's lane lies in every track, and the blocks at its ends.
struct LaneLayout {
    /// A start block, the pieces and an end block.
    static constexpr int PIECE_COUNT = 5;
    static constexpr int BLOCK_COUNT = PIECE_COUNT + 2;
    /// The block whose left edge is fixed, and how far that is from the lane's origin.
    static constexpr int ANCHOR_BLOCK = 3;
    static constexpr float ANCHOR_DISTANCE = 90;

    Sport sport;
    float3 origin;
    /// What a bare lane of pieces is given first. It then gives way to `startBlock`.
    const char* insertedStartBlock;
    const char* startBlock;
    const char* endBlock;
};

/// From the back to the front.
inline constexpr std::array<LaneLayout, 3> LANE_LAYOUTS{{
    {Sport::FREERUN, {0, 26, 24}, "freerun_building_start", "freerun_building_start", "freerun_building_end"},
    {Sport::SKATE, {0, 6, 12}, "skate_start_streets_copy", "skate_start_streets_copy2", "skate_end_streets_copy"},
    {Sport::BMX, {0, 0, 0}, "bmx_start_beach_copy", "bmx_start_beach_copy", "bmx_end_beach_copy"},
}};

/// Moves each component towards zero, onto the terrain's grid.
float3 RoundToVoxelGrid(float3 position);

/// The point at which a rider enters the lane's anchor block.
float3 LaneAnchor(float3 origin);

}  // namespace Scrimlands
