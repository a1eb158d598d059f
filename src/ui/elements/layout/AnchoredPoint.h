#pragma once

#include "foundation/math/Float2.h"

namespace Pravix {

/// A point of a rectangle: fractions of its size, plus an offset in layout units.
struct AnchoredPoint {
    AnchoredPoint() = default;
    AnchoredPoint(float x, float y, float xOffset = 0, float yOffset = 0) : position(x, y), offset(xOffset, yOffset) {}
    AnchoredPoint(Float2 position, Float2 offset) : position(position), offset(offset) {}

    /// Reads the position and the offset, joined by a vertical bar.
    static std::optional<AnchoredPoint> TryParse(std::string_view text);

    float EvaluateX(float width) const { return position.x * width + offset.x; }
    float EvaluateY(float height) const { return position.y * height + offset.y; }
    Float2 EvaluatePosition(Float2 size) const { return {EvaluateX(size.x), EvaluateY(size.y)}; }

    bool operator==(const AnchoredPoint&) const = default;

    Float2 position;
    Float2 offset;
};

}  // namespace Pravix
