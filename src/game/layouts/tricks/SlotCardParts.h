#pragma once

#include "game/layouts/common/Design.h"

// What the trick cards in the shape of a slot share, whichever names their parameters go by.

namespace Scrimlands {

class TimeIndicatorUIA;

/// The parameters that a slot card's face follows.
struct SlotCardFace {
    Setting<float> maxSize;
    Setting<std::string> styleBackground;
    Setting<LinearGradient> backgroundGradient;
    Setting<Color> borderColor;
    Setting<std::string> trickIcon;
    Setting<Color> trickIconColor;
    Setting<bool> filledSlot;
    Setting<std::string> styleName;
    Setting<std::string> styleFrame;
    Setting<bool> noStyle;
    Setting<std::string> styleIcon;
};

/// The exposed parts of a slot card's face.
struct SlotCardFaceParts {
    Exposed<Image>& background;
    Exposed<Image>& border;
    Exposed<Button>& button;
    Exposed<TimeIndicatorUIA>& timeIndicator;
};

/// Gives the base of a slot card its height cap, background, hidden border and button, and adds the picture, the
/// hidden style name, the frame, the style icon and the clocks. The info box is the card's own.
void BuildSlotCardFace(ElementBuilder base, const SlotCardFace& face, const SlotCardFaceParts& parts);

/// A gold "x2" with a dark outline, in the input font, with no limits to its automatic size.
TextBuilder MultiplierBadgeText(ElementBuilder element);

}  // namespace Scrimlands
