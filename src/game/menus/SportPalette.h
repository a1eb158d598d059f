#pragma once

#include "foundation/math/Color.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

/// The three colours of one sport.
struct SportColours {
    Color main;
    Color background;
    Color highlight;
};

/// The colours of a sport; those of NONE for any unknown value.
const SportColours& ColoursOf(Sport sport);

}  // namespace Scrimlands
