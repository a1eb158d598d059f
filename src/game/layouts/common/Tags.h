#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// The green plate of the tag on something that the player has not had before.
ImageBuilder NewTag(ElementBuilder tag, std::string_view frame = "default");

/// The star and the word on that tag, which must be a list.
TextBuilder NewTagContent(ElementBuilder tag, const Ruler& starHeight, const Ruler& textHeight);

/// A black plate for a countdown, hanging from a card's top edge.
ImageBuilder TimerTag(ElementBuilder card, std::string_view name, const Ruler& horizontal);

}  // namespace Scrimlands
