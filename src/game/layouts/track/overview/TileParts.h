#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// A rounded outline that reaches equally far on both axes.
ElementBuilder TileOutline(ElementBuilder tile, std::string_view name, const Ruler& reach, Color color);

/// Makes an element a round badge with a count. Answers the element of the count.
ElementBuilder TileBadge(ElementBuilder badge, Setting<Color> outline, Setting<Color> fill, Setting<std::string> count);

}  // namespace Scrimlands
