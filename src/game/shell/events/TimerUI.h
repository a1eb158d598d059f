#pragma once

#include "engine/time/DateTime.h"

namespace Pravix {
class UpdateLoop;
}

namespace Scrimlands {

/// Counts down to a moment in server time. Each frame it works out the time left, and reports its short text (such
/// as "2D 5H") whenever that text changes: once an hour while days remain, once a minute while hours remain, and once
/// a second in the last hour. It ends a while after the end time, by the threshold it was given.
class TimerUI : public Object {
public:
    /// A timer whose end time has passed already does not run until `Reset`.
    TimerUI(engine::DateTime endTime, int endThresholdMilliseconds = 0);
    ~TimerUI() override;

    /// The new text of the time left.
    Event<const std::string&> OnChange;
    Event<> OnEnded;

    /// Counts down to another moment.
    void Reset(engine::DateTime endTime);
    /// Stops counting; the next `Reset` reports its text at once.
    void Dispose();

    double GetTimeLeftInMinutes() const;
    /// The text of the time left now.
    std::string GetTimerString() const;
    bool IsRunning() const;
    engine::DateTime EndTime() const { return m_endTime; }

    /// The text of a span: its two largest units, such as "2D 5H" or " 3H 0M" or " 45S".
    static std::string FormatTimeLeft(engine::TimeSpan remaining);

private:
    void StartLoop();
    void Update();

    engine::DateTime m_endTime;
    Ptr<Pravix::UpdateLoop> m_updateLoop;
    int m_days = -1;
    int m_hours = -1;
    int m_minutes = -1;
    int m_seconds = -1;
    int m_visibleUnitCount = 2;
    int m_endThresholdMilliseconds;
};

}  // namespace Scrimlands
