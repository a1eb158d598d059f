/*
 * Prices a trick when its execution is built and banks it when it is completed, while flips are
 * priced and banked at once. Trick and flip points stay in separate sums until the flow multiplier
 * is applied to their total.
 */
#include "game/runs/scoring/TrickCombo.h"

#include "game/runs/scoring/TrickManager.h"

namespace Scrimlands {

float ScoreMultiplier::Round(float value) {
    const float hundredths = value * 100;
    return std::nearbyint(hundredths) * 0.01f;
}

std::string ScoreMultiplier::ToString() const {
    // At least one decimal and at most two, as in x1.0, x1.25 and x2.5.
    std::string text = fmt::format("{:.2f}", m_value);
    if (text.back() == '0') text.pop_back();
    return "x" + text;
}

TrickExecution::TrickExecution(Ptr<Trick> trick, TrickScore worth, TrickStyle spotStyle, int repetitions)
    : trick(std::move(trick)), spotStyle(spotStyle), repetitions(repetitions) {
    // The parameter of the same name has been moved from, so the body must read the member.
    const float base = this->trick->style == TrickStyle::NONE ? TrickManager::QUICK_TRICK_REPETITION_MULTIPLIER
                                                              : TrickManager::SPOT_TRICK_REPETITION_MULTIPLIER;
    const float factor = repetitions < 1 ? 1.0f : std::pow(base, float(repetitions));
    score = int(std::ceil(factor * worth.score));
    // Taken from the score already reduced for repetitions, and cut down where that score was
    // rounded up.
    styleScore = StyleMatch() ? int(float(score) * TrickManager::STYLE_MULTIPLIER) : 0;
}

void TrickCombo::CompleteTrick() {
    if (!m_currentTrick) return;
    m_gainedTrickScore += m_currentTrick->score + m_currentTrick->styleScore;
    m_completedTricks.push_back(std::move(*m_currentTrick));
    // A moved-from optional still holds a value; without the reset a second call would bank the
    // trick again.
    m_currentTrick.reset();
}

int TrickCombo::BackFlip(int worth, int repetitions) {
    ++m_backFlipCount;
    return AddFlip(worth, repetitions);
}

int TrickCombo::FrontFlip(int worth, int repetitions) {
    ++m_frontFlipCount;
    return AddFlip(worth, repetitions);
}

int TrickCombo::AddFlip(int worth, int repetitions) {
    // From the third repetition on the factor falls no further.
    const float factor =
        repetitions < 1 ? 1.0f : std::pow(TrickManager::FLIP_REPETITION_MULTIPLIER, float(std::min(repetitions, 3)));
    const int points = int(factor * float(worth));
    m_gainedFlipScore += points;
    return points;
}

}  // namespace Scrimlands
