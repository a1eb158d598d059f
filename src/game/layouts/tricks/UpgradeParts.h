#pragma once

#include "game/layouts/common/Design.h"

// The pieces of a trick's upgrade button that the slot and the trick panel share.

namespace Scrimlands {

/// A flat plate in the given colour with a black rim of the given width, which a button's content lies over.
ImageBuilder RimmedPlate(ElementBuilder plate, Setting<Color> color, Exposed<Image>& fill, float rim);

/// The black "UPGRADE!" heading at the top of an upgrade button.
TextBuilder UpgradeHeading(ElementBuilder content);

/// The row at the bottom of an upgrade button: the current power, an arrow and the upgraded power. Without
/// `interactable`, the row and each of its three parts take no pointer input.
ElementBuilder PowerIncrease(ElementBuilder content, float maxHeight, float arrowRatio, Setting<std::string> current,
                             Setting<std::string> upgraded, bool interactable = true);

}  // namespace Scrimlands
