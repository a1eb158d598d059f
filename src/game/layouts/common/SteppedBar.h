#pragma once

#include "game/layouts/common/Design.h"

// The stretch of a progress bar on both sides of one step: a start cap, the past, the future and an end cap.

namespace Scrimlands {

/// The child "bar stepped", a row for the pieces below.
ElementBuilder SteppedBar(ElementBuilder parent, float spacing);

/// The caps lie outside the ends of the row. Their pictures start white.
ElementBuilder BarStartCap(ElementBuilder bar, Setting<Color> color = Color(1.0f));
ElementBuilder BarEndCap(ElementBuilder bar, Setting<Color> color = Color(1.0f));

/// One side of the step. While it is not visible it keeps its share of the row.
struct BarStretch {
    ElementBuilder element;
    ImageBuilder filler;
    ImageBuilder face;  // the picture of the stretch behind its filler
};

BarStretch BarPast(ElementBuilder bar, Setting<bool> visible = true);
BarStretch BarFuture(ElementBuilder bar, Setting<bool> visible = true);

}  // namespace Scrimlands
