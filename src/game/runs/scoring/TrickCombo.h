#pragma once

#include "game/runs/scoring/Trick.h"

namespace Scrimlands {

/// A factor held in hundredths.
class ScoreMultiplier {
public:
    explicit ScoreMultiplier(float value = 1) : m_value(Round(value)) {}

    /// Halves go to the even hundredth.
    static float Round(float value);

    float Value() const { return m_value; }
    void SetValue(float value) { m_value = Round(value); }
    /// Such as "x1.0" or "x1.25".
    std::string ToString() const;

    /// Rounds up.
    friend int operator*(float value, ScoreMultiplier multiplier) { return int(std::ceil(value * multiplier.m_value)); }

private:
    float m_value;
};

/// One trick that the rider has started, and its points.
struct TrickExecution {
    /// `worth` is what the trick scores the first time in a run.
    TrickExecution(Ptr<Trick> trick, TrickScore worth, TrickStyle spotStyle, int repetitions);

    bool StyleMatch() const { return spotStyle != TrickStyle::NONE && spotStyle == trick->style; }

    Ptr<Trick> trick;
    /// NONE unless it took a slot of a spot.
    TrickStyle spotStyle;
    /// How often its family had been started before in the run, 4 at most.
    int repetitions;
    int score = 0;
    /// The bonus for matching the spot's style.
    int styleScore = 0;
};

/// The tricks and flips between a take-off and a landing.
class TrickCombo {
public:
    explicit TrickCombo(ScoreMultiplier flowMultiplier) : m_flowMultiplier(flowMultiplier) {}

    const std::vector<TrickExecution>& CompletedTricks() const { return m_completedTricks; }
    int TrickCount() const { return int(m_completedTricks.size()); }
    /// Null between tricks.
    const TrickExecution* CurrentTrick() const { return m_currentTrick ? &*m_currentTrick : nullptr; }
    /// The last that was completed, or null.
    const TrickExecution* LastTrick() const { return m_completedTricks.empty() ? nullptr : &m_completedTricks.back(); }

    int BackFlipCount() const { return m_backFlipCount; }
    int FrontFlipCount() const { return m_frontFlipCount; }
    int TotalFlipCount() const { return m_backFlipCount + m_frontFlipCount; }

    int TrickScore() const { return m_gainedTrickScore; }
    int FlipScore() const { return m_gainedFlipScore; }
    int CurrentScore() const { return m_gainedTrickScore + m_gainedFlipScore; }
    ScoreMultiplier FlowMultiplier() const { return m_flowMultiplier; }
    /// Set by `Complete`.
    int FinalScore() const { return m_finalScore; }

    void StartTrick(TrickExecution execution) { m_currentTrick = std::move(execution); }
    void CompleteTrick();
    /// Each takes the flip's statistic and the run's earlier flips of that direction, and answers the points.
    int BackFlip(int worth, int repetitions);
    int FrontFlip(int worth, int repetitions);
    void Complete() { m_finalScore = float(CurrentScore()) * m_flowMultiplier; }

private:
    int AddFlip(int worth, int repetitions);

    std::vector<TrickExecution> m_completedTricks;
    std::optional<TrickExecution> m_currentTrick;
    int m_backFlipCount = 0;
    int m_frontFlipCount = 0;
    int m_gainedTrickScore = 0;
    int m_gainedFlipScore = 0;
    ScoreMultiplier m_flowMultiplier;
    int m_finalScore = 0;
};

}  // namespace Scrimlands
