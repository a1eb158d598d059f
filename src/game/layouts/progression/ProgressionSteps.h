/*
 * Declares three kinds of progression step, each as a plain parameter struct and an assembly class
 * that owns a copy of it. The params passed to the constructor set the starting state, and from
 * then on each setter changes a single field through `Set`. The setters are independent, so a
 * visual state such as "claimable" takes several calls by the owner. The `Exposed` members are the
 * handles through which an owner reaches inner parts that have no parameter, such as the reward
 * button.
 */
#pragma once

#include "game/layouts/buttons/ButtonFrames.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"

namespace Scrimlands {

// Callers can fill this struct with designated initialisers, which standard C++ accepts only in
// declaration order. Moving a field can therefore break a call that names two of them. Colours are
// six hex digits without a leading #.
struct ZVProgressionRewardVerticalParams {
    Color m_barPastColor = "FFC632";
    Color m_barFutureColor = "D8D9DA";
    // `SetParameterColorFurure` shares this spelling, so a rename has to change the field, the
    // setter and each initialiser that names it.
    Color m_colorFurure = "D8D9DA";  // stored only
    Color m_colorPast = "FFC632";    // stored only
    // Text and not a number, so the caller formats the step's label itself. Changing it does not
    // show it, since `m_stepTextVisible` is a separate switch.
    std::string m_stepTextString = "1";
    bool m_stepTextVisible = true;
    // Weight and visibility are separate: a stretch hidden through `m_barPastVisible` keeps its
    // weight and has it again when shown.
    float m_barPastWeight = 1;
    bool m_barPastVisible = true;
    bool m_barFutureVisible = true;
};

/// A step of an upright path: a reward beside its stretch of the bar.
class ZVProgressionRewardVerticalUIA : public ParameterizedAssembly<ZVProgressionRewardVerticalParams> {
public:
    // Both arguments have defaults, so without `explicit` a bare `UIElement` could turn into a
    // whole step by implicit conversion.
    explicit ZVProgressionRewardVerticalUIA(UIElement parent = {}, Params params = {});

    // Setters hand the field itself to `Set` along with the new value. Assigning to `m_parameters`
    // directly would skip that call, so a new setter should take the same route.
    void SetParameterBarPastColor(Color value) { Set(m_parameters.m_barPastColor, value); }
    void SetParameterBarFutureColor(Color value) { Set(m_parameters.m_barFutureColor, value); }
    void SetParameterColorFurure(Color value) { Set(m_parameters.m_colorFurure, value); }
    void SetParameterColorPast(Color value) { Set(m_parameters.m_colorPast, value); }
    void SetParameterStepTextString(const std::string& value) { Set(m_parameters.m_stepTextString, value); }
    void SetParameterStepTextVisible(bool value) { Set(m_parameters.m_stepTextVisible, value); }
    void SetParameterBarPastWeight(float value) { Set(m_parameters.m_barPastWeight, value); }
    void SetParameterBarPastVisible(bool value) { Set(m_parameters.m_barPastVisible, value); }
    void SetParameterBarFutureVisible(bool value) { Set(m_parameters.m_barFutureVisible, value); }

    Exposed<UIElement> RewardContainer;
    Exposed<ZVButtonRewardUIA> ZVButtonReward;
};

// With these defaults a step shows its reward and both stretches of the bar, while the caps, the
// claim part, the selection, the step label and the points requirement stay hidden until their
// flags are set.
struct ZVProgressionRewardHorizontalParams {
    // Not the same field as `m_colorFull`, which has the same default but is only stored. The same
    // goes for `m_emptyColor` and `m_colorEmpty`, so check which of the pair a caller sets when a
    // colour change has no effect.
    Color m_fullColor = "FFC632";
    bool m_blackArrow = false;
    // The order is left, right, top, bottom: 40 on either side, nothing above and 50 below the
    // reward.
    Bounds m_rewardMargins = Lrtb(40, 40, 0, 50);
    std::string m_pointsRequired;
    bool m_pointsRequirementVisible = false;
    float m_selectionMaxHeight = 700;
    // The defaults describe a finished past stretch (1) and an untouched future one (0). Fill is
    // separate from `m_barPastWeight`, and the setters pass both on without clamping them.
    float m_futureFill = 0;
    float m_pastFill = 1;
    Color m_endCapColor = "D8D9DA";
    Color m_startCapColor = "FFC632";
    // Size, colour and visibility of a cap are three fields, so a cap can be prepared while hidden
    // and then shown with one call.
    float m_endCapSize = 16;
    bool m_endCapVisible = false;
    float m_startCapSize = 16;
    bool m_startCapVisible = false;
    bool m_claimVsible = false;
    bool m_actionButtonVisible = false;                                                 // stored only
    std::string m_barGraphic = "images/solids/rounded_bottom_cut_top_rect_16_outline";  // stored only
    bool m_progressBarVisible = true;
    // Apart from `m_pointsRequired`, this is the one default that differs in the mini step, which
    // starts at 0.5.
    float m_rewardSize = 0.8f;
    bool m_selectionVisible = false;
    bool m_barFutureVisible = true;
    bool m_barPastVisible = true;
    float m_barPastWeight = 1;
    bool m_stepTextVisible = false;
    std::string m_stepTextString = "1";
    Color m_colorFull = "FFC632";   // stored only
    Color m_colorEmpty = "D8D9DA";  // stored only
    Color m_emptyColor = "D8D9DA";
    // The mini step has no such switch, so code that serves both kinds of step can't rely on it.
    bool m_rewardVisible = true;
    float m_stepWidth = 315;  // stored only
};

/// A step of a level path: a reward above its stretch of the bar. `ZVButtonBase` marks the current step, and
/// `ZVButtonBase1` claims it.
class ZVProgressionRewardHorizontalUIA : public ParameterizedAssembly<ZVProgressionRewardHorizontalParams> {
public:
    explicit ZVProgressionRewardHorizontalUIA(UIElement parent = {}, Params params = {});

    void SetParameterFullColor(Color value) { Set(m_parameters.m_fullColor, value); }
    void SetParameterBlackArrow(bool value) { Set(m_parameters.m_blackArrow, value); }
    void SetParameterRewardMargins(Bounds value) { Set(m_parameters.m_rewardMargins, value); }
    void SetParameterPointsRequired(const std::string& value) { Set(m_parameters.m_pointsRequired, value); }
    void SetParameterPointsRequirementVisible(bool value) { Set(m_parameters.m_pointsRequirementVisible, value); }
    void SetParameterSelectionMaxHeight(float value) { Set(m_parameters.m_selectionMaxHeight, value); }
    // Takes the fill of the future stretch alone. Progress that crosses from one stretch into the
    // other needs `SetParameterPastFill` as well.
    void SetParameterFutureFill(float value) { Set(m_parameters.m_futureFill, value); }
    void SetParameterPastFill(float value) { Set(m_parameters.m_pastFill, value); }
    void SetParameterEndCapColor(Color value) { Set(m_parameters.m_endCapColor, value); }
    void SetParameterStartCapColor(Color value) { Set(m_parameters.m_startCapColor, value); }
    void SetParameterEndCapSize(float value) { Set(m_parameters.m_endCapSize, value); }
    void SetParameterEndCapVisible(bool value) { Set(m_parameters.m_endCapVisible, value); }
    void SetParameterStartCapSize(float value) { Set(m_parameters.m_startCapSize, value); }
    void SetParameterStartCapVisible(bool value) { Set(m_parameters.m_startCapVisible, value); }
    void SetParameterClaimVsible(bool value) { Set(m_parameters.m_claimVsible, value); }
    void SetParameterActionButtonVisible(bool value) { Set(m_parameters.m_actionButtonVisible, value); }
    void SetParameterBarGraphic(const std::string& value) { Set(m_parameters.m_barGraphic, value); }
    void SetParameterProgressBarVisible(bool value) { Set(m_parameters.m_progressBarVisible, value); }
    void SetParameterRewardSize(float value) { Set(m_parameters.m_rewardSize, value); }
    void SetParameterSelectionVisible(bool value) { Set(m_parameters.m_selectionVisible, value); }
    void SetParameterBarFutureVisible(bool value) { Set(m_parameters.m_barFutureVisible, value); }
    void SetParameterBarPastVisible(bool value) { Set(m_parameters.m_barPastVisible, value); }
    void SetParameterBarPastWeight(float value) { Set(m_parameters.m_barPastWeight, value); }
    void SetParameterStepTextVisible(bool value) { Set(m_parameters.m_stepTextVisible, value); }
    void SetParameterStepTextString(const std::string& value) { Set(m_parameters.m_stepTextString, value); }
    // Keeps the value without changing the look. `SetParameterFullColor` is the setter of the
    // field that is not marked as stored only.
    void SetParameterColorFull(Color value) { Set(m_parameters.m_colorFull, value); }
    void SetParameterColorEmpty(Color value) { Set(m_parameters.m_colorEmpty, value); }
    void SetParameterEmptyColor(Color value) { Set(m_parameters.m_emptyColor, value); }
    void SetParameterRewardVisible(bool value) { Set(m_parameters.m_rewardVisible, value); }
    void SetParameterStepWidth(float value) { Set(m_parameters.m_stepWidth, value); }

    // Two parts of the same type with different roles, told apart by the final 1 alone. Mixing
    // them up compiles, but connects the claim to the marker of the current step.
    Exposed<ZVButtonBaseUIA> ZVButtonBase;
    Exposed<ZVButtonRewardUIA> ZVButtonReward;
    Exposed<UIElement> ProgressBar;
    Exposed<ZVButtonBaseUIA> ZVButtonBase1;
};

// Holds the fields of the horizontal step except `m_rewardVisible` and `m_stepWidth`, but in
// another order: `m_rewardMargins` and `m_blackArrow` come last here. A designated initialiser
// copied from the horizontal step, with `m_blackArrow` ahead of `m_pointsRequired`, breaks the
// order that standard C++ demands.
struct ZVProgressionRewardMiniParams {
    Color m_fullColor = "FFC632";
    // A sample value that stays hidden until `m_pointsRequirementVisible` is set. Set the real
    // text before turning that flag on, or the sample shows.
    std::string m_pointsRequired = "850";
    bool m_pointsRequirementVisible = false;
    float m_selectionMaxHeight = 700;
    float m_futureFill = 0;
    float m_pastFill = 1;
    Color m_endCapColor = "D8D9DA";
    Color m_startCapColor = "FFC632";
    float m_endCapSize = 16;
    bool m_endCapVisible = false;
    float m_startCapSize = 16;
    bool m_startCapVisible = false;
    // Starts false like the other optional parts. The setter repeats this spelling, so the two
    // have to be renamed together.
    bool m_claimVsible = false;
    bool m_actionButtonVisible = false;                                                 // stored only
    std::string m_barGraphic = "images/solids/rounded_bottom_cut_top_rect_16_outline";  // stored only
    bool m_progressBarVisible = true;
    float m_rewardSize = 0.5f;
    bool m_selectionVisible = false;
    bool m_barFutureVisible = true;
    bool m_barPastVisible = true;
    float m_barPastWeight = 1;
    bool m_stepTextVisible = false;
    std::string m_stepTextString = "1";
    Color m_colorFull = "FFC632";   // stored only
    Color m_colorEmpty = "D8D9DA";  // stored only
    Color m_emptyColor = "D8D9DA";
    Bounds m_rewardMargins = Lrtb(40, 40, 0, 50);
    bool m_blackArrow = false;
};

/// A smaller level step, with a selection panel built in.
class ZVProgressionRewardMiniUIA : public ParameterizedAssembly<ZVProgressionRewardMiniParams> {
public:
    // The params are taken by value, so later changes to the caller's own struct do not reach the
    // step. Use the setters after construction.
    explicit ZVProgressionRewardMiniUIA(UIElement parent = {}, Params params = {});

    void SetParameterFullColor(Color value) { Set(m_parameters.m_fullColor, value); }
    void SetParameterPointsRequired(const std::string& value) { Set(m_parameters.m_pointsRequired, value); }
    void SetParameterPointsRequirementVisible(bool value) { Set(m_parameters.m_pointsRequirementVisible, value); }
    void SetParameterSelectionMaxHeight(float value) { Set(m_parameters.m_selectionMaxHeight, value); }
    void SetParameterFutureFill(float value) { Set(m_parameters.m_futureFill, value); }
    void SetParameterPastFill(float value) { Set(m_parameters.m_pastFill, value); }
    void SetParameterEndCapColor(Color value) { Set(m_parameters.m_endCapColor, value); }
    void SetParameterStartCapColor(Color value) { Set(m_parameters.m_startCapColor, value); }
    void SetParameterEndCapSize(float value) { Set(m_parameters.m_endCapSize, value); }
    void SetParameterEndCapVisible(bool value) { Set(m_parameters.m_endCapVisible, value); }
    void SetParameterStartCapSize(float value) { Set(m_parameters.m_startCapSize, value); }
    void SetParameterStartCapVisible(bool value) { Set(m_parameters.m_startCapVisible, value); }
    void SetParameterClaimVsible(bool value) { Set(m_parameters.m_claimVsible, value); }
    void SetParameterActionButtonVisible(bool value) { Set(m_parameters.m_actionButtonVisible, value); }
    void SetParameterBarGraphic(const std::string& value) { Set(m_parameters.m_barGraphic, value); }
    void SetParameterProgressBarVisible(bool value) { Set(m_parameters.m_progressBarVisible, value); }
    void SetParameterRewardSize(float value) { Set(m_parameters.m_rewardSize, value); }
    void SetParameterSelectionVisible(bool value) { Set(m_parameters.m_selectionVisible, value); }
    void SetParameterBarFutureVisible(bool value) { Set(m_parameters.m_barFutureVisible, value); }
    void SetParameterBarPastVisible(bool value) { Set(m_parameters.m_barPastVisible, value); }
    void SetParameterBarPastWeight(float value) { Set(m_parameters.m_barPastWeight, value); }
    void SetParameterStepTextVisible(bool value) { Set(m_parameters.m_stepTextVisible, value); }
    void SetParameterStepTextString(const std::string& value) { Set(m_parameters.m_stepTextString, value); }
    void SetParameterColorFull(Color value) { Set(m_parameters.m_colorFull, value); }
    void SetParameterColorEmpty(Color value) { Set(m_parameters.m_colorEmpty, value); }
    void SetParameterEmptyColor(Color value) { Set(m_parameters.m_emptyColor, value); }
    void SetParameterRewardMargins(Bounds value) { Set(m_parameters.m_rewardMargins, value); }
    void SetParameterBlackArrow(bool value) { Set(m_parameters.m_blackArrow, value); }

    Exposed<UIElement> RewardContainer;
    // Exposed next to the container itself, so an owner can work on the reward's transform without
    // looking the modifier up on the element.
    Exposed<TransformModifier> RewardContainerModifier;
    Exposed<UIElement> SelectionContainer;
    Exposed<ZVButtonRewardUIA> ZVButtonReward;
    // A bare container, where the horizontal step exposes a finished claim button. Code that
    // claims through `ZVButtonBase1` can't be reused here unchanged.
    Exposed<UIElement> ClaimContainer;
};

}  // namespace Scrimlands
