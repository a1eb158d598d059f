/*
 * Declares one step of the reward path together with the parameters that a screen sets for it. A
 * path is a row of such steps, each drawing the stretch of bar before and after its own point, so
 * neighbouring steps have to be given matching fills for the bar to look continuous. The
 * visibility flags are independent of each other, except that the bar's flag covers the pieces
 * inside it.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// A forward declaration is enough for the handle below and spares includers the reward button's
// header; code that uses the button itself needs the full type.
class ZVButtonRewardUIA;

struct ZVProgressionRewardBottomParams {
    // Colours the filled part of both stretches. The caps have colours of their own, so a new
    // colour here must also be given to m_startCapColor if they are to match.
    Color m_fullColor = "FFC632";
    // The padding around the reward, as left, right, top, bottom. Larger side values also shrink
    // the reward, whose width is a share of what remains.
    Bounds m_rewardMargins = Lrtb(40, 40, 0, 50);
    // Shown as it stands, so the caller does the formatting of the number.
    std::string m_pointsRequired = "850";
    bool m_pointsRequirementVisible = false;
    float m_selectionMaxHeight = 700;  // stored only
    // The two fills are shares from 0 to 1. The defaults, 1 for the past and 0 for the future,
    // draw a step that has just been reached; a future fill of 0.5 carries the bar halfway through
    // the stretch after it.
    float m_futureFill = 0;
    float m_pastFill = 1;
    Color m_endCapColor = "D8D9DA";
    Color m_startCapColor = "FFC632";
    float m_endCapSize = 16;
    bool m_endCapVisible = false;
    float m_startCapSize = 16;
    bool m_startCapVisible = false;
    bool m_rewardVisible = true;
    // The setter repeats this spelling, so the two have to be renamed together.
    bool m_claimVsible = false;
    std::string m_barGraphic = "images/solids/rounded_bottom_cut_top_rect_16_outline";  // stored only
    // Off by default. The caps, both stretches, the step text and the points marker are children
    // of the bar, so their own flags have no visible effect until this one is on.
    bool m_progressBarVisible = false;
    // The reward's share of the padded width, not a length; the result is capped at 400.
    float m_rewardSize = 0.8f;
    bool m_selectionVisible = false;  // stored only
    bool m_barFutureVisible = true;
    bool m_barPastVisible = true;
    // How much of the bar's free width the past stretch claims against the future one. A larger
    // value moves the marker to the right.
    float m_barPastWeight = 1;
    bool m_stepTextVisible = false;
    std::string m_stepTextString = "1";
    Color m_colorFull = "FFC632";   // stored only
    Color m_colorEmpty = "D8D9DA";  // stored only
    Color m_emptyColor = "D8D9DA";
    bool m_actionButtonVisible = false;  // stored only
    // The fixed width of the whole step, on which the reward's size depends as well.
    float m_stepWidth = 360;
};

/// One step of a season's reward path: the reward under a black arrow, its stretch of the bar and a claim button.
class ZVProgressionRewardBottomUIA : public ParameterizedAssembly<ZVProgressionRewardBottomParams> {
public:
    explicit ZVProgressionRewardBottomUIA(UIElement parent = {}, Params params = {});

    void SetParameterFullColor(Color value) { Set(m_parameters.m_fullColor, value); }
    void SetParameterEmptyColor(Color value) { Set(m_parameters.m_emptyColor, value); }
    void SetParameterColorEmpty(Color value) { Set(m_parameters.m_colorEmpty, value); }
    void SetParameterColorFull(Color value) { Set(m_parameters.m_colorFull, value); }
    void SetParameterStepTextString(const std::string& value) { Set(m_parameters.m_stepTextString, value); }
    void SetParameterStepTextVisible(bool value) { Set(m_parameters.m_stepTextVisible, value); }
    void SetParameterBarPastWeight(float value) { Set(m_parameters.m_barPastWeight, value); }
    void SetParameterBarPastVisible(bool value) { Set(m_parameters.m_barPastVisible, value); }
    void SetParameterBarFutureVisible(bool value) { Set(m_parameters.m_barFutureVisible, value); }
    void SetParameterSelectionVisible(bool value) { Set(m_parameters.m_selectionVisible, value); }
    void SetParameterRewardSize(float value) { Set(m_parameters.m_rewardSize, value); }
    void SetParameterProgressBarVisible(bool value) { Set(m_parameters.m_progressBarVisible, value); }
    void SetParameterBarGraphic(const std::string& value) { Set(m_parameters.m_barGraphic, value); }
    void SetParameterActionButtonVisible(bool value) { Set(m_parameters.m_actionButtonVisible, value); }
    void SetParameterClaimVsible(bool value) { Set(m_parameters.m_claimVsible, value); }
    void SetParameterStartCapVisible(bool value) { Set(m_parameters.m_startCapVisible, value); }
    void SetParameterStartCapSize(float value) { Set(m_parameters.m_startCapSize, value); }
    void SetParameterEndCapVisible(bool value) { Set(m_parameters.m_endCapVisible, value); }
    void SetParameterEndCapSize(float value) { Set(m_parameters.m_endCapSize, value); }
    void SetParameterStartCapColor(Color value) { Set(m_parameters.m_startCapColor, value); }
    void SetParameterEndCapColor(Color value) { Set(m_parameters.m_endCapColor, value); }
    void SetParameterPastFill(float value) { Set(m_parameters.m_pastFill, value); }
    void SetParameterFutureFill(float value) { Set(m_parameters.m_futureFill, value); }
    void SetParameterSelectionMaxHeight(float value) { Set(m_parameters.m_selectionMaxHeight, value); }
    void SetParameterPointsRequirementVisible(bool value) { Set(m_parameters.m_pointsRequirementVisible, value); }
    void SetParameterPointsRequired(const std::string& value) { Set(m_parameters.m_pointsRequired, value); }
    void SetParameterRewardMargins(Bounds value) { Set(m_parameters.m_rewardMargins, value); }
    void SetParameterRewardVisible(bool value) { Set(m_parameters.m_rewardVisible, value); }
    void SetParameterStepWidth(float value) { Set(m_parameters.m_stepWidth, value); }

    // The nested reward button itself, through which its content is set; m_rewardVisible acts on
    // the container around it.
    Exposed<ZVButtonRewardUIA> ZVButtonReward;
    Exposed<UIElement> ClaimContainer;
};

}  // namespace Scrimlands
