#pragma once

#include "foundation/math/Bounds.h"
#include "ui/elements/layout/Axle.h"

namespace Pravix {

/// The left or the bottom side.
inline float MinSide(Axle axle, const Bounds& sides) {
    return axle == Axle::HORIZONTAL ? sides.left : sides.bottom;
}
/// The right or the top side.
inline float MaxSide(Axle axle, const Bounds& sides) {
    return axle == Axle::HORIZONTAL ? sides.right : sides.top;
}
inline float BothSides(Axle axle, const Bounds& sides) {
    return MinSide(axle, sides) + MaxSide(axle, sides);
}

}  // namespace Pravix
