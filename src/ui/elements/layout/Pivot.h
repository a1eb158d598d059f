#pragma once

#include "foundation/math/Float2.h"

namespace Pravix {

enum class Space { LOCAL, GLOBAL };

/// A point given as fractions of a size and an offset from there.
struct Pivot {
    explicit Pivot(Space space) : space(space) {}
    explicit Pivot(Float2 offset) : offset(offset) {}
    Pivot(Space space, Float2 align, Float2 offset) : space(space), align(align), offset(offset) {}

    Space space = Space::LOCAL;
    Float2 align{0.5f, 0.5f};
    Float2 offset;
};

}  // namespace Pravix
