#pragma once

#include "engine/serialization/EnumNames.h"
#include "ui/core/animation/Ease.h"
#include "ui/core/runtime/Integration.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/layout/Grid.h"
#include "ui/elements/layout/Pivot.h"
#include "ui/elements/layout/Ruler.h"
#include "ui/elements/text/TextEnums.h"

/// The names by which documents write the members of the UI's enumerations.
namespace Pravix {

ENUM_NAMES(Alignment, MIN, CENTER, MAX)
ENUM_NAMES(Axle, HORIZONTAL, VERTICAL)
ENUM_NAMES(CaseConversion, OFF, UPPERCASE, LOWERCASE)
ENUM_NAMES(Ease, LINEAR, IN_QUAD, OUT_QUAD, IN_OUT_QUAD, IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC, IN_QUART, OUT_QUART,
           IN_OUT_QUART, IN_QUINT, OUT_QUINT, IN_OUT_QUINT, IN_SINE, OUT_SINE, IN_OUT_SINE, IN_EXPO, OUT_EXPO,
           IN_OUT_EXPO, IN_CIRC, OUT_CIRC, IN_OUT_CIRC, IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC, IN_BACK, OUT_BACK,
           IN_OUT_BACK, IN_BOUNCE, OUT_BOUNCE, IN_OUT_BOUNCE)
ENUM_NAMES(FillMode, LINEAR, RADIAL)
ENUM_NAMES(GridOverflow, OVERFLOW, PAGED)
ENUM_NAMES(HorizontalAlignment, LEFT, CENTER, RIGHT)
ENUM_NAMES(Image::Mode, FIT, FILL, STRETCH, REPEAT, FIT_REPEAT)
ENUM_NAMES(Image::Rotation, ORIGINAL, CLOCKWISE_90, CLOCKWISE_180, CLOCKWISE_270)
ENUM_NAMES(InheritColor, OFF, MULTIPLY, ADD)
ENUM_NAMES(LayerOrigin, PARENT, ZERO)
ENUM_NAMES(Origin, LEFT_TOP, LEFT_BOTTOM, RIGHT_TOP, RIGHT_BOTTOM)
ENUM_NAMES(PixelSnapMode, OFF, ROUND, FLOOR, CEIL)
ENUM_NAMES(ScreenOrientation, LANDSCAPE_LEFT, LANDSCAPE_RIGHT, PORTRAIT, PORTRAIT_UPSIDE_DOWN)
ENUM_NAMES(Space, LOCAL, GLOBAL)
ENUM_NAMES(TextHorizontalAlignment, LEFT, CENTER, RIGHT)
ENUM_NAMES(TextOverflow, OVERFLOW, TRUNCATE, CLIP)
ENUM_NAMES(TextVerticalAlignment, TOP, MIDDLE, BOTTOM)
ENUM_NAMES(TextWrapMode, OFF, WRAP, JUSTIFY)
ENUM_NAMES(VerticalAlignment, TOP, MIDDLE, BOTTOM)
ENUM_NAMES(ViewportMode, OFF, ON)

}  // namespace Pravix
