/*
 * Lets a screen show the state of the season on one button and change it piece by piece
 * afterwards. The parameters are handed over once, at construction; from then on each setter
 * passes one field and its new value to Set. The exposed members are handles through which other
 * code reaches pieces of the built element, such as the claim flash or the next reward.
 */
#pragma once

#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/menu/NotificationElementUIA.h"
#include "game/layouts/rewards/RewardUIA.h"

namespace Scrimlands {

// Each field has a default, so a caller can name just the ones it changes, as in {.m_rewardClaim =
// true}. Designated initializers must follow the order of declaration, so moving a field can stop
// such calls from compiling.
struct SeasonButtonParams {
    bool m_rewardClaim = false;
    bool m_progressVisible = true;
    Color m_barColor = "FFFFFF";   // stored only
    Color m_stepColor = "00DEFF";  // stored only
    LinearGradient m_pathGradient{"02DEFF", "89F0FF", Axle::HORIZONTAL};
    float m_seasonProgression = 0.38f;
    std::string m_headerText = "Spring Season";
    Color m_seasonIconOverlay = "FFFFFF";
    // The leading space is part of the default text; the setter passes a replacement on as it is
    // given.
    std::string m_activateText = " Activate Season Pass";
    bool m_seasonPassInactive = false;
    Color m_bgColor = "FFFFFF";
};

/// A compact season button: the pass badge, the progress or a call to claim, the time left and the next reward.
class SeasonButtonUIA : public ParameterizedAssembly<SeasonButtonParams> {
public:
    explicit SeasonButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterRewardClaim(bool value) { Set(m_parameters.m_rewardClaim, value); }
    void SetParameterProgressVisible(bool value) { Set(m_parameters.m_progressVisible, value); }
    void SetParameterBarColor(Color value) { Set(m_parameters.m_barColor, value); }
    void SetParameterStepColor(Color value) { Set(m_parameters.m_stepColor, value); }
    void SetParameterPathGradient(const LinearGradient& value) { Set(m_parameters.m_pathGradient, value); }
    void SetParameterSeasonProgression(float value) { Set(m_parameters.m_seasonProgression, value); }
    void SetParameterHeaderText(const std::string& value) { Set(m_parameters.m_headerText, value); }
    void SetParameterSeasonIconOverlay(Color value) { Set(m_parameters.m_seasonIconOverlay, value); }
    void SetParameterActivateText(const std::string& value) { Set(m_parameters.m_activateText, value); }
    void SetParameterSeasonPassInactive(bool value) { Set(m_parameters.m_seasonPassInactive, value); }
    void SetParameterBgColor(Color value) { Set(m_parameters.m_bgColor, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    Exposed<ClaimFlashUIA> ClaimFlash;
    Exposed<UIElement> StepGraphic;
    Exposed<Image> StepGraphicGraphics;
    Exposed<RewardUIA> Reward;
    Exposed<NotificationElementUIA> NotificationElement;

private:
    void BuildContent(ElementBuilder base);
};

}  // namespace Scrimlands
