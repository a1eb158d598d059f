/*
 * Turns the time left until a moment in server time into short text and events. While the update
 * loop lives it calls Update, which splits the time left, compares its units with those stored
 * last time, and raises OnChange when a unit that the text shows has changed. At the end the timer
 * disposes of itself and then raises OnEnded.
 */
#include "game/shell/events/TimerUI.h"

#include "framework/app/Log.h"
#include "ui/core/runtime/Updatable.h"

namespace Scrimlands {

namespace {

struct Components {
    int days;
    int hours;
    int minutes;
    int seconds;
};

/// Each unit truncated toward zero, as a span's components are, so that a span past the end reads "-1S".
Components Split(engine::TimeSpan remaining) {
    // The span counts milliseconds. 93,784,000 of them are 93784 seconds, which split into 1 day,
    // 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds.
    const int64_t totalSeconds = remaining.count() / 1000;
    return {static_cast<int>(totalSeconds / 86400), static_cast<int>(totalSeconds / 3600 % 24),
            static_cast<int>(totalSeconds / 60 % 60), static_cast<int>(totalSeconds % 60)};
}

std::string Format(const Components& c) {
    if (c.days > 0) return fmt::format("{}D {}H", c.days, c.hours);
    if (c.hours > 0) return fmt::format(" {}H {}M", c.hours, c.minutes);
    if (c.minutes > 0) return fmt::format(" {}M {}S", c.minutes, c.seconds);
    return fmt::format(" {}S", c.seconds);
}

}  // namespace

TimerUI::TimerUI(engine::DateTime endTime, int endThresholdMilliseconds)
    : m_endTime(endTime), m_endThresholdMilliseconds(endThresholdMilliseconds) {
    if (m_endTime - App::ServerTimeNow() >= engine::TimeSpan(0)) StartLoop();
}

TimerUI::~TimerUI() {
    if (m_updateLoop && !m_updateLoop->IsDestroyed()) m_updateLoop->Destroy();
}

void TimerUI::Reset(engine::DateTime endTime) {
    // Must come before the new end time is stored, because Dispose overwrites m_endTime.
    Dispose();
    m_endTime = endTime;
    const int64_t left = (m_endTime - App::ServerTimeNow()).count();
    Log::Info(fmt::format("RESET TIMER: {}", left));
    if (left > 0) {
        Log::Info("timer update loop recreated");
        StartLoop();
    }
}

void TimerUI::Dispose() {
    // No time left has -1 days or hours, so the first Update after this counts as a change.
    m_days = m_hours = m_minutes = m_seconds = -1;
    m_endTime = engine::MIN_DATE_TIME;
    if (m_updateLoop && !m_updateLoop->IsDestroyed()) m_updateLoop->Destroy();
    m_updateLoop = nullptr;
}

double TimerUI::GetTimeLeftInMinutes() const {
    return (m_endTime - App::ServerTimeNow()).count() / 60000.0;
}

std::string TimerUI::GetTimerString() const {
    return FormatTimeLeft(m_endTime - App::ServerTimeNow());
}

bool TimerUI::IsRunning() const {
    return m_updateLoop && !m_updateLoop->IsDestroyed();
}

std::string TimerUI::FormatTimeLeft(engine::TimeSpan remaining) {
    return Format(Split(remaining));
}

void TimerUI::StartLoop() {
    m_updateLoop = New<UpdateLoop>(Bind(this, &TimerUI::Update));
}

void TimerUI::Update() {
    const engine::TimeSpan remaining = m_endTime - App::ServerTimeNow();
    // With a threshold of 5000 the timer ends five seconds after the end time; with 0, at the end
    // time itself.
    if (remaining.count() <= -m_endThresholdMilliseconds) {
        // Disposing before raising lets a listener call Reset from OnEnded; the other way round,
        // its new loop would be destroyed here.
        Dispose();
        OnEnded.Raise();
        return;
    }
    const Components now = Split(remaining);
    bool changed;
    if (now.days != m_days || now.hours != m_hours) {
        changed = true;
    } else if (now.days > 0) {
        // The text shows days and hours only, and both were compared above.
        changed = false;
    } else if (now.hours > 0) {
        changed = now.minutes != m_minutes;
    } else {
        changed = now.minutes != m_minutes || now.seconds != m_seconds;
    }
    m_days = now.days;
    m_hours = now.hours;
    m_minutes = now.minutes;
    m_seconds = now.seconds;
    if (changed) OnChange.Raise(Format(now));
}

}  // namespace Scrimlands
