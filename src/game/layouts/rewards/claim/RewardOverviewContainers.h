/*
 * Settings and handles for the column of the claim's overview, its two rows and the view of a
 * single cosmetic. The column stacks its children vertically; the rows share its height by weight,
 * 1 for main rewards and 0.6 for resources, and stop at 500 and 300. Cards are added through a
 * row's Rewards handle. The single view instead has a fixed height of 720 and comes with its card
 * in place.
 */
#pragma once

#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

// None of these settings alters the column: it draws no header or background from them.
struct RewardContainerVerticalListParams {
    bool m_multipleRewards = true;         // stored only
    std::string m_bgImage;                 // stored only
    std::string m_headerText = "Rewards";  // stored only
    Color m_bgColor = "24658E";            // stored only
};

/// The column that holds the rows of the claim's overview.
class RewardContainerVerticalListUIA : public ParameterizedAssembly<RewardContainerVerticalListParams> {
public:
    explicit RewardContainerVerticalListUIA(UIElement parent = {}, Params params = {});

    void SetParameterMultipleRewards(bool value) { Set(m_parameters.m_multipleRewards, value); }
    void SetParameterBgImage(const std::string& value) { Set(m_parameters.m_bgImage, value); }
    void SetParameterHeaderText(const std::string& value) { Set(m_parameters.m_headerText, value); }
    void SetParameterBgColor(Color value) { Set(m_parameters.m_bgColor, value); }
};

struct RewardsContainerParams {
    Color m_titleBannerColor = "FFCC00";  // stored only
    // Colours a fill behind the row that is not drawn, so a new value makes no visible difference.
    Color m_cardColor = "686868";
    std::string m_rewardDescription = "Overall Placement #3";  // stored only
    float m_titleFill = 1;                                     // stored only
};

/// The row of the main rewards.
class RewardsContainerUIA : public ParameterizedAssembly<RewardsContainerParams> {
public:
    explicit RewardsContainerUIA(UIElement parent = {}, Params params = {});

    void SetParameterTitleBannerColor(Color value) { Set(m_parameters.m_titleBannerColor, value); }
    void SetParameterCardColor(Color value) { Set(m_parameters.m_cardColor, value); }
    void SetParameterRewardDescription(const std::string& value) { Set(m_parameters.m_rewardDescription, value); }
    void SetParameterTitleFill(float value) { Set(m_parameters.m_titleFill, value); }

    // The centred inner row, not the outer element. Its width follows its content, so the row
    // grows with the cards added to it.
    Exposed<UIElement> Rewards;
};

// Has no card colour, as this row is built without the fill that would use it.
struct RewardsContainerResourcesParams {
    Color m_titleBannerColor = "FFCC00";                       // stored only
    std::string m_rewardDescription = "Overall Placement #3";  // stored only
    float m_titleFill = 1;                                     // stored only
};

/// The lower row of the resources.
class RewardsContainerResourcesUIA : public ParameterizedAssembly<RewardsContainerResourcesParams> {
public:
    explicit RewardsContainerResourcesUIA(UIElement parent = {}, Params params = {});

    void SetParameterTitleBannerColor(Color value) { Set(m_parameters.m_titleBannerColor, value); }
    void SetParameterRewardDescription(const std::string& value) { Set(m_parameters.m_rewardDescription, value); }
    void SetParameterTitleFill(float value) { Set(m_parameters.m_titleFill, value); }

    // Capped at 0.6 of the main row's limit, which keeps the proportion on tall screens: with 1000
    // free the rows take 500 and 300, not 500 and 500.
    Exposed<UIElement> Rewards;
};

// The same four fields and defaults as RewardsContainerParams, but here the banner colour,
// description and fill do take effect.
struct SingleRewardContainerParams {
    Color m_titleBannerColor = "FFCC00";
    Color m_cardColor = "686868";
    std::string m_rewardDescription = "Overall Placement #3";
    // Drives the banner and its frame together, so they are revealed in step: 0 shows neither and
    // 1 shows both whole. The text is not filled this way.
    float m_titleFill = 1;
};

/// One cosmetic under a title banner.
class SingleRewardContainerUIA : public ParameterizedAssembly<SingleRewardContainerParams> {
public:
    explicit SingleRewardContainerUIA(UIElement parent = {}, Params params = {});

    void SetParameterTitleBannerColor(Color value) { Set(m_parameters.m_titleBannerColor, value); }
    void SetParameterCardColor(Color value) { Set(m_parameters.m_cardColor, value); }
    void SetParameterRewardDescription(const std::string& value) { Set(m_parameters.m_rewardDescription, value); }
    void SetParameterTitleFill(float value) { Set(m_parameters.m_titleFill, value); }

    // Already holds one RewardItemClaimStateUIA set up for a cosmetic. That card has no handle of
    // its own here, so it is reached through this row.
    Exposed<UIElement> Rewards;
    // Nested in the title banner, apart from the flash that belongs to the card.
    Exposed<ClaimFlashUIA> TitleClaimFlash;
};

}  // namespace Scrimlands
