#pragma once

#include "foundation/math/Float2.h"
#include "ui/core/values/Ids.h"
#include "ui/elements/tree/UIElement.h"

namespace Pravix {

/// Touch ids lie below this.
inline constexpr int MAX_TOUCH_COUNT = 16;

/// Where a pointer is, relative to one element. `OUTSIDE` and `EXIT` have the flag `OUT`; the other two `IN`.
enum class PointerPhase : uint8_t { OUT = 1, IN = 2, OUTSIDE = 5, ENTER = 10, INSIDE = 18, EXIT = 33 };

constexpr bool HasFlag(PointerPhase phase, PointerPhase flag) {
    return (static_cast<int>(phase) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// Which element hides a pointer, this frame, from all that lies behind it.
struct PointerConsume {
    void Reset() { *this = {}; }
    /// Stays true for the frame even if the element is destroyed, so that a tap never falls through a closing popup.
    bool IsTaken() const { return element != UIElement(); }

    UIElement element;
    /// The place of its receiver, counted from the front.
    int index = 0;
};

/// One finger in one frame. Positions are in screen pixels.
struct Touch {
    /// `PRESSED`, `MOVED` and `STATIONARY` have the flag `DOWN`; `CANCELED` and `RELEASED` have `UP`.
    enum class Phase { UP = 1, DOWN = 2, PRESSED = 6, CANCELED = 9, RELEASED = 17, MOVED = 34, STATIONARY = 66 };
    enum class Type { DIRECT, INDIRECT, STYLUS };

    bool IsDown() const { return (static_cast<int>(phase) & static_cast<int>(Phase::DOWN)) != 0; }
    bool IsUp() const { return (static_cast<int>(phase) & static_cast<int>(Phase::UP)) != 0; }

    PointerConsume consumedBy;
    float altitudeAngle = 0;
    float azimuthAngle = 0;
    Float2 deltaPosition;
    float deltaTime = 0;
    ID<Touch> id;
    float maximumPossiblePressure = 0;
    Phase phase = Phase::CANCELED;
    Float2 position;
    float pressure = 0;
    float radius = 0;
    float radiusVariance = 0;
    Float2 rawPosition;
    int tapCount = 0;
    Type type = Type::DIRECT;
};

/// The mouse in one frame.
struct MouseData {
    PointerConsume consumedBy;
    Float2 position;
    Float2 deltaPosition;
    Float2 deltaScroll;
    /// The core's cycle when this was last read.
    int64_t updateCycle = 0;
};

}  // namespace Pravix
