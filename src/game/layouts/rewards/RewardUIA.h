/*
 * Settings and handles for a small reward tile, whose constructor binds the handles while it
 * builds the tile.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct RewardParams {
    std::string m_rewardIcon = "flow_star_icon";
    // Text, not a number: the caller does the formatting, such as the space that groups the digits
    // in "20 000".
    std::string m_rewardAmount = "20 000";
    // Switches the whole plate, text included; an empty m_rewardAmount does not hide it.
    bool m_rewardHasAmount = true;
    bool m_claimed = false;
    // One factor for each axis; {1, 1} leaves the size as it is.
    Float2 m_scale{1, 1};
};

/// A small square reward, with its amount on a plate and a mark once it is claimed.
class RewardUIA : public ParameterizedAssembly<RewardParams> {
public:
    explicit RewardUIA(UIElement parent = {}, Params params = {});

    void SetParameterRewardIcon(const std::string& value) { Set(m_parameters.m_rewardIcon, value); }
    void SetParameterRewardAmount(const std::string& value) { Set(m_parameters.m_rewardAmount, value); }
    void SetParameterRewardHasAmount(bool value) { Set(m_parameters.m_rewardHasAmount, value); }
    void SetParameterClaimed(bool value) { Set(m_parameters.m_claimed, value); }
    void SetParameterScale(Float2 value) { Set(m_parameters.m_scale, value); }

    Exposed<ScaleModifier> BaseElementModifier;
    Exposed<UIElement> Icon;
    Exposed<Image> IconGraphics;
    Exposed<UIElement> Amount;
    Exposed<Image> AmountGraphics;
};

}  // namespace Scrimlands
