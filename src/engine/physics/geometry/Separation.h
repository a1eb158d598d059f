#pragma once

#include "engine/physics/geometry/ConvexShape.h"

namespace engine {

/// How a shape A lies to a shape B.
struct Separation {
    /// Between the surfaces; negative when they overlap.
    float distance = 0;
    /// The unit direction from B to A.
    float3 normal = UP;
    /// B's nearest point, on its surface.
    float3 point;
};

Separation Separate(const ConvexShape& a, const ConvexShape& b);

}  // namespace engine
