#pragma once

#include "game/layouts/common/Design.h"

// The score floaters and the combo panel of the earlier in-run score presentation.

namespace Scrimlands {

struct FlipFloaterParams {
    std::string m_score = "+3500";
    std::string m_trickName = "Backflip";
    bool m_showScore = false;  // stored only
    std::string m_multiplier = "x1.2";
};

/// The floater of a flip: its score with a two-layer multiplier, and the sheared trick name below.
class FlipFloaterUIA : public ParameterizedAssembly<FlipFloaterParams> {
public:
    explicit FlipFloaterUIA(UIElement parent = {}, Params params = {});

    void SetParameterScore(const std::string& value) { Set(m_parameters.m_score, value); }
    void SetParameterTrickName(const std::string& value) { Set(m_parameters.m_trickName, value); }
    void SetParameterShowScore(bool value) { Set(m_parameters.m_showScore, value); }
    void SetParameterMultiplier(const std::string& value) { Set(m_parameters.m_multiplier, value); }

    Exposed<TransformModifier> BaseElementModifier;
};

struct TrickFloaterOldParams {
    std::string m_score = "+3500";
    std::string m_trickName = "Trick Name";
    bool m_showScore = false;  // stored only
    std::string m_trickImage = "trick_bmx_barspin";
    bool m_showImage = false;
    Color m_imageColor = "176093";
};

/// The older trick floater: the score above the sheared trick name, with an optional picture of the trick.
class TrickFloaterOldUIA : public ParameterizedAssembly<TrickFloaterOldParams> {
public:
    explicit TrickFloaterOldUIA(UIElement parent = {}, Params params = {});

    void SetParameterScore(const std::string& value) { Set(m_parameters.m_score, value); }
    void SetParameterTrickName(const std::string& value) { Set(m_parameters.m_trickName, value); }
    void SetParameterShowScore(bool value) { Set(m_parameters.m_showScore, value); }
    void SetParameterTrickImage(const std::string& value) { Set(m_parameters.m_trickImage, value); }
    void SetParameterShowImage(bool value) { Set(m_parameters.m_showImage, value); }
    void SetParameterImageColor(Color value) { Set(m_parameters.m_imageColor, value); }

    Exposed<TransformModifier> BaseElementModifier;
};

/// The combo panel: the running score and the multiplier in one sheared row, the chained tricks below. Two classes
/// show it, each with a record of its own.
template <class Record>
class ComboScorePanel : public ParameterizedAssembly<Record> {
public:
    ComboScorePanel(UIElement parent, Record params);

    void SetParameterTempScore(const std::string& value) { this->Set(this->m_parameters.m_tempScore, value); }
    void SetParameterTrickListing(const std::string& value) { this->Set(this->m_parameters.m_trickListing, value); }
    void SetParameterMultiplier(const std::string& value) { this->Set(this->m_parameters.m_multiplier, value); }
    void SetParameterMultiplierIncrease(bool value) { this->Set(this->m_parameters.m_multiplierIncrease, value); }
};

struct TrickComboScoreParams {
    std::string m_tempScore = "5220";
    std::string m_trickListing = "Tailwhip + Backflip + Reverse Superman + Backflip";
    std::string m_multiplier = "x1.4";
    bool m_multiplierIncrease = false;  // stored only
};

class TrickComboScoreUIA : public ComboScorePanel<TrickComboScoreParams> {
public:
    explicit TrickComboScoreUIA(UIElement parent = {}, Params params = {})
        : ComboScorePanel(parent, std::move(params)) {}
};

struct TempScoreParams {
    std::string m_tempScore = "5220";
    std::string m_trickListing = "Tailwhip + Backflip + Reverse Superman + Backflip";
    std::string m_multiplier = "x1.4";
    bool m_multiplierIncrease = false;  // stored only
};

/// Unlike its twin, it has no constructor that takes a parent alone.
class TempScoreUIA : public ComboScorePanel<TempScoreParams> {
public:
    TempScoreUIA() : TempScoreUIA({}, {}) {}
    TempScoreUIA(UIElement parent, Params params) : ComboScorePanel(parent, std::move(params)) {}
};

extern template class ComboScorePanel<TrickComboScoreParams>;
extern template class ComboScorePanel<TempScoreParams>;

}  // namespace Scrimlands
