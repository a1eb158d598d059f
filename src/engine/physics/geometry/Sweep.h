#pragma once

#include "engine/physics/geometry/Separation.h"

namespace engine {

/// Where a straight move first meets a shape.
struct Impact {
    /// How much of the move comes before it, from 0 to 1.
    float fraction = 0;
    /// At that moment.
    Separation separation;
};

/// Moves one shape against another. One that starts inside hits at once; one that only touches, and does not move
/// closer, misses.
std::optional<Impact> Sweep(const ConvexShape& moving, float3 motion, const ConvexShape& target);

/// The same for a point. Triangles are hit from either side.
std::optional<Impact> SweepRay(float3 start, float3 motion, const ConvexShape& target);

}  // namespace engine
