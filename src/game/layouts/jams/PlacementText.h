#pragma once

#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

/// The player's place in a jam, such as "8th", in the middle of its box.
PartBuilder<ZVTextHeaderUIA> PlacementText(ElementBuilder box, float size);

}  // namespace Scrimlands
