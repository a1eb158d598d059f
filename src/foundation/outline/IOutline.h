#pragma once

#include <span>

#include "foundation/math/Bounds.h"
#include "foundation/math/Double2.h"

namespace Kandrel {

/// Receives an outline, segment by segment.
class IOutline {
public:
    virtual ~IOutline() = default;

    /// Two points for a straight line, three for a quadratic curve, four for a cubic one.
    virtual void AddSegment(std::span<const Double2> points) = 0;
    virtual void EndContour() = 0;
};

/// Knows the extent of an outline before it builds it.
class IOutlineBuilder {
public:
    virtual ~IOutlineBuilder() = default;

    virtual double OutlineWidth() const = 0;
    virtual double OutlineHeight() const = 0;
    virtual Bounds OutlineBounds() const = 0;
};

}  // namespace Kandrel
