#pragma once

#include "game/layouts/buttons/ButtonFrames.h"
#include "game/layouts/jams/LevelCard.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

struct ZVContentPlayCardSkipTimerParams {
    float m_rewardSize = 0.7f;
};

/// The card that offers to skip a trial's cooldown, showing the trial's reward.
class ZVContentPlayCardSkipTimerUIA : public ParameterizedAssembly<ZVContentPlayCardSkipTimerParams> {
public:
    explicit ZVContentPlayCardSkipTimerUIA(UIElement parent = {}, Params params = {});

    void SetParameterRewardSize(float value) { Set(m_parameters.m_rewardSize, value); }

    Exposed<ZVButtonRewardUIA> ZVButtonReward;
    Exposed<ZVTextDescriptionUIA> ZVTextDescription;
};

struct ZVContentPlayEditLevelParams {
    float m_rewardSize = 0.7f;  // stored only
};

/// The card that invites the player to work on their own level while a trial cools down.
class ZVContentPlayEditLevelUIA : public ParameterizedAssembly<ZVContentPlayEditLevelParams> {
public:
    explicit ZVContentPlayEditLevelUIA(UIElement parent = {}, Params params = {});

    void SetParameterRewardSize(float value) { Set(m_parameters.m_rewardSize, value); }

    Exposed<ZVContentLevelCardUIA> ZVContentLevelCard;
    Exposed<ZVTextDescriptionUIA> ZVTextDescription;
    Exposed<UIElement> BulletpointsContainer;
};

}  // namespace Scrimlands
