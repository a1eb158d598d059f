/*
 * Declares two reward cards, each as a params struct with the starting values and an assembly
 * class over it. A setter passes its field in m_parameters and the new value to Set; the
 * constructor binds those same fields to elements. The Exposed members are handles that the
 * constructor fills by way of As.
 */
#pragma once

#include "game/layouts/containers/ContentBlocks.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/layouts/tokens/Tokens.h"
#include "game/layouts/tricks/TrickLabels.h"

namespace Scrimlands {

struct ZVButtonRewardContentParams {
    bool m_locked = false;
    // Starts true, so a card built with default params shows its tick until
    // SetParameterClaimed(false); the mini card below starts unclaimed.
    bool m_claimed = true;
};

/// A reward on a progression path: its picture, name, tags, state and price.
class ZVButtonRewardContentUIA : public ParameterizedAssembly<ZVButtonRewardContentParams> {
public:
    explicit ZVButtonRewardContentUIA(UIElement parent = {}, Params params = {});

    void SetParameterLocked(bool value) { Set(m_parameters.m_locked, value); }
    void SetParameterClaimed(bool value) { Set(m_parameters.m_claimed, value); }

    Exposed<ZVContentRewardUIA> ZVContentReward;
    Exposed<ZVTextFloatingRewardUIA> ZVTextFloatingReward;
    Exposed<ZVTextStyleUIA> ZVTextStyle;
    Exposed<ZVTextRarityUIA> ZVTextRarity;
    Exposed<ZVTokenCostUIA> ZVTokenCost;
};

struct ZVButtonRewardMiniContentParams {
    bool m_locked = false;
    bool m_claimed = false;
    Color m_backgroundImageColor = "D8D9DA";
    // A float holds whole numbers exactly up to 16,777,216; larger amounts may be rounded before
    // they become text.
    float m_itemAmount = 3500;
};

/// A small card for an amount of a resource.
class ZVButtonRewardMiniContentUIA : public ParameterizedAssembly<ZVButtonRewardMiniContentParams> {
public:
    explicit ZVButtonRewardMiniContentUIA(UIElement parent = {}, Params params = {});

    void SetParameterLocked(bool value) { Set(m_parameters.m_locked, value); }
    void SetParameterClaimed(bool value) { Set(m_parameters.m_claimed, value); }
    void SetParameterBackgroundImageColor(Color value) { Set(m_parameters.m_backgroundImageColor, value); }
    void SetParameterItemAmount(float value) { Set(m_parameters.m_itemAmount, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> ItemAmountContainer;
    Exposed<Image> ItemAmountContainerGraphics;
};

}  // namespace Scrimlands
