/*
 * Declares the rank challenge card, which shows a score to beat, a skip button with a timer, or
 * both, depending on two separate flags. Parameters cover the texts, scores and colours, while the
 * timer, the price and the rank-progression button are reached through the exposed parts.
 */
#pragma once

#include "game/layouts/ranks/RankProgressionButtons.h"
#include "game/layouts/timers/TimerUIA.h"
#include "game/layouts/tokens/CostElementUIA.h"

namespace Scrimlands {

struct RankChallengeParams {
    Color m_sportColor = "E16847";
    // A number, turned into text when bound, so callers pass the plain score without formatting
    // it.
    float m_challengeTarget = 12500;
    std::string m_challengeDescription = "Beat the Score Challenge to Rank Up!";
    float m_highScore = 9875;
    std::string m_bestText = "Best:";
    // Setting it does not update the nested rank-progression button, which has to be changed
    // through `RankProgressionButton`.
    float m_nextRank = 4;  // stored only
    Color m_challengeBgColor = "BFC6BC";
    Color m_challengeDescriptionColor = "000000";
    // The defaults show the target and hide the skip button. For the wait, set this one and clear
    // `m_challengeTargetEnabled`.
    bool m_skipButtonEnabled = false;
    bool m_challengeTargetEnabled = true;
    std::string m_rankChallengeHeader = "Rank Challenge";
};

/// The lobby's card with the score to beat for the next rank, or with the wait for the next challenge.
class RankChallengeUIA : public ParameterizedAssembly<RankChallengeParams> {
public:
    explicit RankChallengeUIA(UIElement parent = {}, Params params = {});

    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterChallengeTarget(float value) { Set(m_parameters.m_challengeTarget, value); }
    void SetParameterChallengeDescription(const std::string& value) { Set(m_parameters.m_challengeDescription, value); }
    void SetParameterHighScore(float value) { Set(m_parameters.m_highScore, value); }
    void SetParameterBestText(const std::string& value) { Set(m_parameters.m_bestText, value); }
    void SetParameterNextRank(float value) { Set(m_parameters.m_nextRank, value); }
    void SetParameterChallengeBgColor(Color value) { Set(m_parameters.m_challengeBgColor, value); }
    void SetParameterChallengeDescriptionColor(Color value) { Set(m_parameters.m_challengeDescriptionColor, value); }
    void SetParameterSkipButtonEnabled(bool value) { Set(m_parameters.m_skipButtonEnabled, value); }
    void SetParameterChallengeTargetEnabled(bool value) { Set(m_parameters.m_challengeTargetEnabled, value); }
    void SetParameterRankChallengeHeader(const std::string& value) { Set(m_parameters.m_rankChallengeHeader, value); }

    Exposed<UIElement> SkipButton;
    Exposed<TimerUIA> Timer;
    // The skip price is no parameter of this card. It starts at a sample of 30 until changed here.
    Exposed<CostElementUIA> CostElement;
    Exposed<RankProgressionButtonUIA> RankProgressionButton;
};

}  // namespace Scrimlands
