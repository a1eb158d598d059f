#pragma once

#include "engine/physics/geometry/Separation.h"

namespace engine {

/// How the cores of any two shapes lie to each other, found by iteration. `Separate` falls back on it.
Separation SeparateAnyCores(const ConvexShape& a, const ConvexShape& b);

}  // namespace engine
