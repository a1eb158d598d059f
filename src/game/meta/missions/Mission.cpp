/*
 * Ties the missions of a sport to a countdown and passes the countdown's events on to the handlers
 * given at construction, along with the game mode and the object itself. MissionContainer groups
 * these objects by sport and disposes their countdowns before it lets go of them.
 */
#include "game/meta/missions/Mission.h"

#include "game/shell/events/TimerUI.h"

namespace Scrimlands {

SportMissions::SportMissions(MissionContainer& container, Sport sport, std::vector<Mission> missions,
                             engine::DateTime nextRegenTime, ChangeHandler onChange, EndHandler onEnd)
    : container(container),
      sport(sport),
      missions(std::move(missions)),
      nextRegenTime(nextRegenTime),
      m_timer(New<TimerUI>(nextRegenTime, END_THRESHOLD_MS)),
      m_onChange(std::move(onChange)),
      m_onEnd(std::move(onEnd)) {
    m_timer->OnChange.Add(this, &SportMissions::OnTimerChange);
    m_timer->OnEnded.Add(this, &SportMissions::OnTimerEnd);
}

// Defined here because TimerUI is a complete type in this file; the header only declares it.
SportMissions::~SportMissions() = default;

double SportMissions::GetTimeLeftInMinutes() const {
    return m_timer->GetTimeLeftInMinutes();
}

std::string SportMissions::GetTimerString() const {
    return m_timer->GetTimerString();
}

// The public field and the timer hold the same moment, so change it through this method to keep
// them in step.
void SportMissions::ResetTimer(engine::DateTime end) {
    nextRegenTime = end;
    m_timer->Reset(end);
}

void SportMissions::DisposeTimer() {
    m_timer->Dispose();
}

void SportMissions::OnTimerChange(const std::string& text) {
    if (m_onChange) m_onChange(container.GameMode(), *this, text);
}

void SportMissions::OnTimerEnd() {
    if (m_onEnd) m_onEnd(container.GameMode(), *this);
}

SportMissions* MissionContainer::Get(Sport sport) const {
    const auto found = m_missions.find(sport);
    return found == m_missions.end() ? nullptr : found->second.Get();
}

void MissionContainer::Clear() {
    for (auto& [sport, missions] : m_missions) missions->DisposeTimer();
    m_missions.clear();
}

}  // namespace Scrimlands
