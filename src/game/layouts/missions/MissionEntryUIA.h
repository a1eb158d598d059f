/*
 * Declares the mission row and its parameters. The setters update bound visuals in place, while
 * the exposed parts give access to what has no parameter, such as the reward.
 */
#pragma once

#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/rewards/RewardUIA.h"

namespace Scrimlands {

struct MissionEntryParams {
    std::string m_missionDescription = "-";
    // Independent of `m_missionProgress`: nothing here derives one from the other, so update both
    // together, for example "3/6" with 0.5.
    std::string m_progressAmount = "0/0";
    float m_missionProgress = 0;
    bool m_claim = false;
    float m_claimContainerSize = 1;
    Color m_backgroundColor = "9B9B9B";
    Color m_textColor = "FFFFFF";  // stored only
    // True shows the bar and the count, despite the name. A finished mission therefore takes
    // `SetParameterClaim(true)` together with `SetParameterHideWhenClaim(false)`; with only the
    // first, the checkmark appears beside the count.
    bool m_hideWhenClaim = true;
};

/// One mission with its progress and its reward. The progress shows while `m_hideWhenClaim` is true.
class MissionEntryUIA : public ParameterizedAssembly<MissionEntryParams> {
public:
    explicit MissionEntryUIA(UIElement parent = {}, Params params = {});

    void SetParameterMissionDescription(const std::string& value) { Set(m_parameters.m_missionDescription, value); }
    void SetParameterProgressAmount(const std::string& value) { Set(m_parameters.m_progressAmount, value); }
    void SetParameterMissionProgress(float value) { Set(m_parameters.m_missionProgress, value); }
    void SetParameterClaim(bool value) { Set(m_parameters.m_claim, value); }
    void SetParameterClaimContainerSize(float value) { Set(m_parameters.m_claimContainerSize, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterTextColor(Color value) { Set(m_parameters.m_textColor, value); }
    void SetParameterHideWhenClaim(bool value) { Set(m_parameters.m_hideWhenClaim, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    Exposed<ClaimFlashUIA> ClaimFlash;
    Exposed<RewardUIA> Reward;
};

}  // namespace Scrimlands
