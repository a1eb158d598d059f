#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ScoreFloaterParams {
    std::string m_score = "0";
    std::string m_multiplier;
};

/// A score that floats over the world, with a multiplier to its right.
class ScoreFloaterUIA : public ParameterizedAssembly<ScoreFloaterParams> {
public:
    explicit ScoreFloaterUIA(UIElement parent = {}, Params params = {});

    void SetParameterScore(const std::string& value) { Set(m_parameters.m_score, value); }
    void SetParameterMultiplier(const std::string& value) { Set(m_parameters.m_multiplier, value); }

    Exposed<UIElement> Score;
    Exposed<Text> ScoreGraphics;
    Exposed<UIElement> Multiplier;
    Exposed<Text> MultiplierGraphics;
};

struct TrickFloaterParams {
    std::string m_name = "Trick Name";
};

/// The name of a trick, with room for its score below.
class TrickFloaterUIA : public ParameterizedAssembly<TrickFloaterParams> {
public:
    explicit TrickFloaterUIA(UIElement parent = {}, Params params = {});

    void SetParameterName(const std::string& value) { Set(m_parameters.m_name, value); }

    static constexpr float NAME_SIZE = 44;
    static constexpr float NAME_GAP = 24;
    static constexpr float SCORE_HEIGHT = 70;
    static constexpr float HEIGHT = NAME_SIZE + NAME_GAP + SCORE_HEIGHT;

    Exposed<UIElement> TrickName;
    Exposed<Text> TrickNameGraphics;
    Exposed<UIElement> ScoreContainer;
};

struct TrickNameIngameParams {
    std::string m_name = "Trick Name";
};

/// One label in the list of a combo's tricks.
class TrickNameIngameUIA : public ParameterizedAssembly<TrickNameIngameParams> {
public:
    explicit TrickNameIngameUIA(UIElement parent = {}, Params params = {});

    void SetParameterName(const std::string& value) { Set(m_parameters.m_name, value); }

    Exposed<UIElement> Name;
    Exposed<Text> NameGraphics;
};

struct TrickTimeFloaterParams {
    float m_scale = 1.73f;
    std::string m_distanceCounter = "0m";
    std::string m_distanceCounterText = "Manual";
};

/// Follows the rider: a ring that times the trick, the distance below it, and the combo's scores above.
class TrickTimeFloaterUIA : public ParameterizedAssembly<TrickTimeFloaterParams> {
public:
    explicit TrickTimeFloaterUIA(UIElement parent = {}, Params params = {});

    void SetParameterScale(float value) { Set(m_parameters.m_scale, value); }
    void SetParameterDistanceCounter(const std::string& value) { Set(m_parameters.m_distanceCounter, value); }
    void SetParameterDistanceCounterText(const std::string& value) { Set(m_parameters.m_distanceCounterText, value); }

    Exposed<TransformModifier> BaseElementModifier;
    Exposed<UIElement> TimeIndicator;
    Exposed<UIElement> TimeCircle;
    Exposed<Image> TimeCircleGraphics;
    Exposed<UIElement> DistanceCounterIndicator;
    Exposed<UIElement> DistanceCounterContainer;
    Exposed<ScaleModifier> DistanceCounterContainerModifier;
    Exposed<UIElement> ManualScoreContainer;
    Exposed<ScaleModifier> ManualScoreContainerModifier;
    /// Where a banked move's score rises and pops before it flies: the move's score's own place, out of the pulse
    /// of the next move's start.
    Exposed<UIElement> BankedScoreContainer;
    Exposed<UIElement> ComboScoreContainer;
    Exposed<UIElement> StyleBonus;
    Exposed<UIElement> StyleBonusText;
    Exposed<Text> StyleBonusTextGraphics;
    Exposed<UIElement> StyleBonusScore;
    Exposed<Text> StyleBonusScoreGraphics;
    Exposed<UIElement> TrickContainer;

private:
    void BuildRings(ElementBuilder rings);
    void BuildDistance(ElementBuilder below);
    void BuildScores(ElementBuilder above);
};

/// A row beside a spot for the cards of its tricks.
class SpotTricksIngameUIA : public LayoutAssembly {
public:
    explicit SpotTricksIngameUIA(UIElement parent = {});

    Exposed<UIElement> Tricks;
};

}  // namespace Scrimlands
