#pragma once

#include "game/layouts/common/Design.h"

// The reward card of the rank and league paths: a card that stands above its step and points down at it, with a
// claim flash, lock and claimed marks, the reward's picture and a banner with its amount.

namespace Scrimlands {

/// What a card's parameters drive.
struct RewardCardSettings {
    Setting<Color> bgColor;
    Setting<Color> bannerColor;
    Setting<bool> outlineGradient;
    Setting<bool> claim;
    Setting<bool> locked;
    Setting<bool> claimed;
    Setting<std::string> rewardImage;
    Setting<bool> rewardIconVisible;
    Setting<std::string> rewardIcon;
    Setting<std::string> rewardText;
    Setting<Color> textColor;
    Setting<bool> titleVisible = true;
};

/// The graphics, button and children of a card on `base`, which the caller has given its size and place.
void RewardCard(ElementBuilder base, const RewardCardSettings& settings, Exposed<Image>& card, Exposed<Image>& outline,
                Exposed<Button>& button);

}  // namespace Scrimlands
