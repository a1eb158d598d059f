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
    /// How the lock and the check mark fill their corners.
    Image::Mode marksMode = Image::Mode::FIT;
};

/// The settings that follow a record of the card's usual parameters (`m_bgColor`, `m_bannerColor` and so on).
template <class Params>
RewardCardSettings RewardCardSettingsOf(const Params& p) {
    return {.bgColor = Use(p.m_bgColor),
            .bannerColor = Use(p.m_bannerColor),
            .outlineGradient = Use(p.m_outlineGradient),
            .claim = Use(p.m_claim),
            .locked = Use(p.m_locked),
            .claimed = Use(p.m_claimed),
            .rewardImage = Use(p.m_rewardImage),
            .rewardIconVisible = Use(p.m_rewardIconVisible),
            .rewardIcon = Use(p.m_rewardIcon),
            .rewardText = Use(p.m_rewardText),
            .textColor = Use(p.m_textColor)};
}

/// The graphics, button and children of a card on `base`, which the caller has given its size and place.
void RewardCard(ElementBuilder base, const RewardCardSettings& settings, Exposed<Image>& card, Exposed<Image>& outline,
                Exposed<Button>& button);

}  // namespace Scrimlands
