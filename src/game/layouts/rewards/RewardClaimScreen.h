/*
 * Declares the claim screen, its small reward icon and a bannered reward card, each over a params
 * struct whose defaults give the layout sample content. Setters go through Set on m_parameters,
 * and the Exposed members give owners handles to the lists, the touch area and the button. The
 * screen class holds no claim logic of its own: it only offers the elements that an owner can
 * react to.
 */
#pragma once

#include "game/layouts/common/Design.h"
#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

struct ZVContentMiniRewardIconParams {
    std::string m_rewardIcon = "images/rewards/lootbox_flow";
    bool m_claimed = false;
    // Independent of m_claimed: this one switches the yellow backing, the other the tick, so both
    // can show at once.
    bool m_current = false;
};

/// A small loot box in the row that counts off several rewards.
class ZVContentMiniRewardIconUIA : public ParameterizedAssembly<ZVContentMiniRewardIconParams> {
public:
    explicit ZVContentMiniRewardIconUIA(UIElement parent = {}, Params params = {});

    void SetParameterRewardIcon(const std::string& value) { Set(m_parameters.m_rewardIcon, value); }
    void SetParameterClaimed(bool value) { Set(m_parameters.m_claimed, value); }
    void SetParameterCurrent(bool value) { Set(m_parameters.m_current, value); }
};

struct ZVSingleRewardContainerParams {
    Color m_titleBannerColor = "FFCC00";
    Color m_cardColor = "686868";
    std::string m_rewardDescription = "Overall Placement #3";
    // Share of the banner and of its frame that is drawn: 1 is all of it, 0.5 half.
    float m_titleFill = 1;
};

/// A card for rewards under a coloured banner.
class ZVSingleRewardContainerUIA : public ParameterizedAssembly<ZVSingleRewardContainerParams> {
public:
    explicit ZVSingleRewardContainerUIA(UIElement parent = {}, Params params = {});

    void SetParameterTitleBannerColor(Color value) { Set(m_parameters.m_titleBannerColor, value); }
    void SetParameterCardColor(Color value) { Set(m_parameters.m_cardColor, value); }
    void SetParameterRewardDescription(const std::string& value) { Set(m_parameters.m_rewardDescription, value); }
    void SetParameterTitleFill(float value) { Set(m_parameters.m_titleFill, value); }

    Exposed<UIElement> Rewards;
    Exposed<ClaimFlashUIA> TitleClaimFlash;
};

struct ZVContainerRewardClaimParams {
    // When false, the footer's icon row and the whole Rewards area are switched off; title bar,
    // touch area and claim button stay.
    bool m_multipleRewards = true;
    std::string m_bgImage = "default";
    std::string m_headerText = "Rewards";  // stored only
    Color m_bgColor = "12517D";
    // A string, unlike m_bgColor, because it names an animation of the glow skeleton and has to
    // match one there.
    std::string m_glowColor = "orange";
};

/// A full screen on which rewards are claimed one after another.
class ZVContainerRewardClaimUIA : public ParameterizedAssembly<ZVContainerRewardClaimParams> {
public:
    explicit ZVContainerRewardClaimUIA(UIElement parent = {}, Params params = {});

    void SetParameterMultipleRewards(bool value) { Set(m_parameters.m_multipleRewards, value); }
    void SetParameterBgImage(const std::string& value) { Set(m_parameters.m_bgImage, value); }
    void SetParameterHeaderText(const std::string& value) { Set(m_parameters.m_headerText, value); }
    void SetParameterBgColor(Color value) { Set(m_parameters.m_bgColor, value); }
    void SetParameterGlowColor(const std::string& value) { Set(m_parameters.m_glowColor, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> RewardIndicatorList;
    Exposed<UIElement> Rewards;
    Exposed<UIElement> RewardContainerList;
    Exposed<UIElement> ClaimTouchArea;
    Exposed<UIElement> ClaimButton;
    Exposed<Button> ClaimButtonController;

private:
    // Both builders run once, from the constructor, background first, so that the content is added
    // after it.
    void BuildBackground(ElementBuilder base);
    void BuildContent(ElementBuilder base);
};

}  // namespace Scrimlands
