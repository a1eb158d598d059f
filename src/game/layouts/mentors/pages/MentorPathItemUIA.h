/*
 * Declares one row of a mentor's path, whose look follows from a few flags in the parameters. The
 * flags do not exclude each other, and no state is derived from the step number, so the caller
 * decides for each item whether it is claimed, locked or next.
 */
#pragma once

#include "game/layouts/tokens/ResourceWidgets.h"

namespace Scrimlands {

// Callers name these fields in designated initialisers, which must follow the order of
// declaration. Moving a field can stop such a call from compiling, while a new field with a
// default does no harm.
struct MentorPathItemParams {
    std::string m_stepNumber = "1";
    std::string m_rewardText = "+5 Stokens";
    std::string m_rewardSubtitle = "New Trick!";
    bool m_trickCard = false;
    std::string m_rewardImage = "reward_gacha";
    bool m_subtitleVisible = false;
    bool m_locked = false;
    Color m_stepColor = "FFFFFF";
    bool m_nextStep = false;
    // True by default, so an item that is still open has to set it to false.
    bool m_claimed = true;
    std::string m_upgradeText = "Upgrade to Level 2";
    Color m_buttonColor = "E8E8E8";
    // Adds the flash and the outline to the claim strip, and so takes effect together with
    // m_nextStep.
    bool m_claim = false;
};

/// One level on a mentor's path, with its reward. The next level is a button with a price.
class MentorPathItemUIA : public ParameterizedAssembly<MentorPathItemParams> {
public:
    explicit MentorPathItemUIA(UIElement parent = {}, Params params = {});

    void SetParameterStepNumber(const std::string& value) { Set(m_parameters.m_stepNumber, value); }
    void SetParameterRewardText(const std::string& value) { Set(m_parameters.m_rewardText, value); }
    void SetParameterRewardSubtitle(const std::string& value) { Set(m_parameters.m_rewardSubtitle, value); }
    void SetParameterTrickCard(bool value) { Set(m_parameters.m_trickCard, value); }
    void SetParameterRewardImage(const std::string& value) { Set(m_parameters.m_rewardImage, value); }
    void SetParameterSubtitleVisible(bool value) { Set(m_parameters.m_subtitleVisible, value); }
    void SetParameterLocked(bool value) { Set(m_parameters.m_locked, value); }
    void SetParameterStepColor(Color value) { Set(m_parameters.m_stepColor, value); }
    void SetParameterNextStep(bool value) { Set(m_parameters.m_nextStep, value); }
    void SetParameterClaimed(bool value) { Set(m_parameters.m_claimed, value); }
    void SetParameterUpgradeText(const std::string& value) { Set(m_parameters.m_upgradeText, value); }
    void SetParameterButtonColor(Color value) { Set(m_parameters.m_buttonColor, value); }
    void SetParameterClaim(bool value) { Set(m_parameters.m_claim, value); }

    Exposed<Button> BaseElementController;
    // Filled for every item, though its element is active just for the next step.
    Exposed<ResourceCostUIA> ResourceCost;

private:
    void BuildClaimStrip(ElementBuilder base);
    void BuildPrize(ElementBuilder base);
    void BuildStep(ElementBuilder base);
};

}  // namespace Scrimlands
