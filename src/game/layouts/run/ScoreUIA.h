/*
 * Declares the score display, the parameters that drive it and the handles to its banner and
 * digits. Scores arrive as finished strings and the class neither formats nor compares them.
 * Visibility is spread over separate flags, of which the one for the banner also covers what lies
 * inside it.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ScoreParams {
    // Shown as given, including the space between the thousands; whoever sets the score does the
    // grouping.
    std::string m_score = "42 550";
    std::string m_bestScore = "61 654";
    bool m_showBestScore = true;
    // Colours the inside of the digits. The outline has its own colour below, so a new colour
    // scheme has to set both.
    LinearGradient m_scoreHighlight{"FFFFFF", "FFCC0A", Axle::VERTICAL};
    Color m_scoreOutlineHighlight = "FFA312";
    // Rules the whole banner. With this off, a cleared challenge shows no tick, because the tick
    // lies inside the banner.
    bool m_challengeVisible = true;
    bool m_challengeCleared = false;
    std::string m_challengeScore = "4200";
    // Hides just the words "Score to beat:". With the banner on and this off, a challenge score of
    // "4200" stands alone.
    bool m_challengeCopyVisible = true;
};

/// The score of a run in large digits, under the score to beat and above the previous best.
class ScoreUIA : public ParameterizedAssembly<ScoreParams> {
public:
    explicit ScoreUIA(UIElement parent = {}, Params params = {});

    void SetParameterScore(const std::string& value) { Set(m_parameters.m_score, value); }
    void SetParameterBestScore(const std::string& value) { Set(m_parameters.m_bestScore, value); }
    void SetParameterShowBestScore(bool value) { Set(m_parameters.m_showBestScore, value); }
    void SetParameterScoreHighlight(const LinearGradient& value) { Set(m_parameters.m_scoreHighlight, value); }
    void SetParameterScoreOutlineHighlight(Color value) { Set(m_parameters.m_scoreOutlineHighlight, value); }
    void SetParameterChallengeVisible(bool value) { Set(m_parameters.m_challengeVisible, value); }
    // Switches the tick and nothing else; the caller decides whether the score was beaten.
    void SetParameterChallengeCleared(bool value) { Set(m_parameters.m_challengeCleared, value); }
    void SetParameterChallengeScore(const std::string& value) { Set(m_parameters.m_challengeScore, value); }
    void SetParameterChallengeCopyVisible(bool value) { Set(m_parameters.m_challengeCopyVisible, value); }

    // The element, the image and the slant of the same banner.
    Exposed<UIElement> ChallengeContainer;
    Exposed<Image> ChallengeContainerGraphics;
    Exposed<TransformModifier> ChallengeContainerModifier;
    Exposed<UIElement> Score;
    Exposed<Text> ScoreGraphics;
};

}  // namespace Scrimlands
