/*
 * Declares the settings records and the classes of the claim screen, its indicator and its mini
 * icon. A record holds the defaults, its class keeps one as m_parameters, and each setter passes a
 * single field to Set, which reaches the parts that the constructor tied to that field with Use.
 * The Exposed fields are handles to parts of the tree, filled while the constructor runs.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct RewardsClaimParams {
    // Switches both Rewards and RewardIndicatorList.
    bool m_multipleRewards = true;
    std::string m_bgImage = "default";
    // A text id, not the words to show: the constructor passes it to TextId.
    std::string m_headerText = "rewards";
    Color m_bgColor = "12517D";
    std::string m_glowColor = "orange";
};

/// The screen on which rewards are opened, revealed and collected.
class RewardsClaimUIA : public ParameterizedAssembly<RewardsClaimParams> {
public:
    // Can be called with a parent alone, so explicit keeps a UIElement from being converted into a
    // screen by accident.
    explicit RewardsClaimUIA(UIElement parent = {}, Params params = {});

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
    Exposed<Image> ClaimButtonGraphics;
    Exposed<Button> ClaimButtonController;
    Exposed<UIElement> ContentContainer;

private:
    void BuildBackground(ElementBuilder base);
    void BuildClaimButton(ElementBuilder content);
};

struct RewardClaimIndicatorParams {
    Color m_imageColor = "888888";
    std::string m_image = "images/rewards/lootbox_mystery";
};

/// The box of one reward group, in the row at the foot of the claim screen.
class RewardClaimIndicatorUIA : public ParameterizedAssembly<RewardClaimIndicatorParams> {
public:
    explicit RewardClaimIndicatorUIA(UIElement parent = {}, Params params = {});

    void SetParameterImageColor(Color value) { Set(m_parameters.m_imageColor, value); }
    void SetParameterImage(const std::string& value) { Set(m_parameters.m_image, value); }

    Exposed<Image> BaseElementGraphics;
};

struct RewardClaimMiniIconParams {
    Color m_color = "FFCC00";
};

/// A small coloured tile.
class RewardClaimMiniIconUIA : public ParameterizedAssembly<RewardClaimMiniIconParams> {
public:
    // The constructor below has no default arguments, so this one is what allows an icon without a
    // parent; a parent can only be given together with its params.
    RewardClaimMiniIconUIA() : RewardClaimMiniIconUIA({}, {}) {}
    RewardClaimMiniIconUIA(UIElement parent, Params params);

    void SetParameterColor(Color value) { Set(m_parameters.m_color, value); }

    Exposed<Image> BaseElementGraphics;
};

}  // namespace Scrimlands
