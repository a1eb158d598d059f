/*
 * Ties one countdown to one challenge. The timer's events arrive without saying whose they are and
 * leave through the owner's handlers with this challenge attached, so one pair of handlers can
 * serve several sports. Questions about time go to the timer, not to `nextAvailableAt`, so whoever
 * moves the end must change both.
 */
#include "game/meta/sports/Challenge.h"

#include "game/shell/events/TimerUI.h"

namespace Scrimlands {

Challenge::Challenge(Sport sport, std::optional<PlayerChallengeResponseData> activeChallenge,
                     engine::DateTime nextAvailableAt, ChallengeGrade grade, int requiredScore, bool claimable,
                     ChangeHandler onChange, EndHandler onEnd)
    : sport(sport),
      activeChallenge(std::move(activeChallenge)),
      nextAvailableAt(nextAvailableAt),
      grade(grade),
      requiredScore(requiredScore),
      claimable(claimable),
      m_timer(New<TimerUI>(nextAvailableAt, END_THRESHOLD_MS)),
      m_onChange(std::move(onChange)),
      m_onEnd(std::move(onEnd)) {
    m_timer->OnChange.Add(this, &Challenge::OnTimerChange);
    m_timer->OnEnded.Add(this, &Challenge::OnTimerEnd);
}

Challenge::~Challenge() = default;

bool Challenge::IsOnTimer() const {
    return m_timer->GetTimeLeftInMinutes() > 0;
}

double Challenge::GetTimeLeftInMinutes() const {
    return m_timer->GetTimeLeftInMinutes();
}

std::string Challenge::GetTimerString() const {
    return m_timer->GetTimerString();
}

void Challenge::ResetTimer(engine::DateTime end) {
    m_timer->Reset(end);
}

void Challenge::DisposeTimer() {
    m_timer->Dispose();
}

void Challenge::OnTimerChange(const std::string& text) {
    // Either handler may be left empty; calling an empty `std::function` would throw.
    if (m_onChange) m_onChange(*this, text);
}

void Challenge::OnTimerEnd() {
    if (m_onEnd) m_onEnd(*this);
}

}  // namespace Scrimlands
