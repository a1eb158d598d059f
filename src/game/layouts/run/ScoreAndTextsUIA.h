/*
 * Declares the result layout with its parameters, their setters and the handles into the built
 * tree. A setter changes one stored field through Set, and the constructor ties two of these
 * fields, headline and remark, to what is drawn. The score is reached through its own handle,
 * since no parameter here carries it.
 */
#pragma once

#include "game/layouts/run/ScoreUIA.h"

namespace Scrimlands {

// The values here appear when the creator gives none. Designated initializers must follow the
// order of declaration, so moving a field can break a caller that names several.
struct ScoreAndTextsParams {
    std::string m_playerName = "Unknown Player";  // stored only
    float m_playerLevelProgress = 0.58f;          // stored only
    std::string m_playerLevel = "1";              // stored only
    Color m_sportColor = "E16847";                // stored only
    std::string m_mentorComment =
        "Hey I have a great run planned just for you! You want to check it out?";  // stored only
    bool m_speechBubbleVisible = false;                                            // stored only
    std::string m_debriefText = "JAM OVER";
    std::string m_bailText = "Gravity. A considerable opponent.";
};

/// The result of a run: a headline, a remark, the score, and a column for statistics.
class ScoreAndTextsUIA : public ParameterizedAssembly<ScoreAndTextsParams> {
public:
    // Both arguments have defaults, so the layout can be made without a parent and with the stored
    // sample texts.
    explicit ScoreAndTextsUIA(UIElement parent = {}, Params params = {});

    void SetParameterPlayerName(const std::string& value) { Set(m_parameters.m_playerName, value); }
    void SetParameterPlayerLevelProgress(float value) { Set(m_parameters.m_playerLevelProgress, value); }
    void SetParameterPlayerLevel(const std::string& value) { Set(m_parameters.m_playerLevel, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterMentorComment(const std::string& value) { Set(m_parameters.m_mentorComment, value); }
    void SetParameterSpeechBubbleVisible(bool value) { Set(m_parameters.m_speechBubbleVisible, value); }
    // The constructor shows this text in upper case, so the case of the value does not matter on
    // screen.
    void SetParameterDebriefText(const std::string& value) { Set(m_parameters.m_debriefText, value); }
    void SetParameterBailText(const std::string& value) { Set(m_parameters.m_bailText, value); }

    // Title and TitleGraphics belong to one object: the element for place and visibility, the text
    // for lettering. Copy and CopyGraphics are paired the same way.
    Exposed<UIElement> Title;
    Exposed<Text> TitleGraphics;
    Exposed<UIElement> Copy;
    Exposed<Text> CopyGraphics;
    // Built with the defaults of ScoreParams; the real score has to be set on this object.
    Exposed<ScoreUIA> Score;
    Exposed<UIElement> MissionStats;
};

}  // namespace Scrimlands
