/*
 * Declares the settings and the class of the score challenge card. ChallengeParams supplies the
 * defaults, the class keeps one record as m_parameters, and each setter changes one field of it
 * through Set. The nested level, timer and cost parts are reached through the Exposed fields, once
 * the constructor has filled them.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// Forward declarations are enough to name these types in the Exposed fields. Code that works with
// the parts themselves needs their headers, as ChallengeUIA.cpp does to nest them.
class CostElementUIA;
class SportLevelUIA;
class TimerUIA;

struct ChallengeParams {
    std::string m_sportLevelText = "BMX LEVEL";
    std::string m_levelBadge = "default";  // stored only
    std::string m_sportLevel = "5";        // stored only
    std::string m_challengeHeader = "SCORE CHALLENGE";
    // Numbers arrive as finished text, with the digits grouped and words such as "Best:" included;
    // the layout does no formatting of its own.
    std::string m_personalBest = "Best: 49 837";
    std::string m_challengeScore = "50 000";
    bool m_recommendedPowerActive = false;
    std::string m_recommendedPower = "Recommended Power: 48 000";
    // Two independent flags: going over to the wait takes SetParameterChallengeActive(false) and
    // SetParameterChallengePending(true). With both on, both blocks show; with both off, neither
    // does.
    bool m_challengeActive = true;
    bool m_challengePending = false;
    std::string m_timerHeader = "Waiting for a new Challenge";
    Color m_backgroundColor = "2A5D93";
    Color m_sportColor = "6094CB";
};

/// A sport's score challenge: the sport level over either the challenge (score to beat, personal best, reward) or
/// the wait for the next one, with a countdown and a paid skip.
class ChallengeUIA : public ParameterizedAssembly<ChallengeParams> {
public:
    explicit ChallengeUIA(UIElement parent = {}, Params params = {});

    void SetParameterSportLevelText(const std::string& value) { Set(m_parameters.m_sportLevelText, value); }
    void SetParameterLevelBadge(const std::string& value) { Set(m_parameters.m_levelBadge, value); }
    void SetParameterSportLevel(const std::string& value) { Set(m_parameters.m_sportLevel, value); }
    void SetParameterChallengeHeader(const std::string& value) { Set(m_parameters.m_challengeHeader, value); }
    void SetParameterPersonalBest(const std::string& value) { Set(m_parameters.m_personalBest, value); }
    void SetParameterChallengeScore(const std::string& value) { Set(m_parameters.m_challengeScore, value); }
    void SetParameterRecommendedPowerActive(bool value) { Set(m_parameters.m_recommendedPowerActive, value); }
    void SetParameterRecommendedPower(const std::string& value) { Set(m_parameters.m_recommendedPower, value); }
    void SetParameterChallengeActive(bool value) { Set(m_parameters.m_challengeActive, value); }
    void SetParameterChallengePending(bool value) { Set(m_parameters.m_challengePending, value); }
    void SetParameterTimerHeader(const std::string& value) { Set(m_parameters.m_timerHeader, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<SportLevelUIA> SportLevel;
    Exposed<UIElement> ChallengeActive;
    Exposed<UIElement> ChallengePending;
    Exposed<TimerUIA> Timer;
    Exposed<CostElementUIA> CostElement;
};

}  // namespace Scrimlands
