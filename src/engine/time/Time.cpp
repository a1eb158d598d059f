#include "engine/time/Time.h"

#include <thread>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

/// How far, in periods, frames may drift from the target rate and still count as exactly one period each.
constexpr double JITTER_TOLERANCE = 0.75;

double SystemUnixSeconds() {
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

Time::Time(bool stepped) : m_stepped(stepped) {
    if (stepped) m_wallClockOffset = std::floor(SystemUnixSeconds());
}

double Time::MachineSeconds() const {
    return m_stepped ? 0 : Seconds(std::chrono::steady_clock::now() - m_start).count();
}

double Time::RealtimeSinceStartup() const {
    return MachineSeconds() + m_addedSeconds;
}

double Time::UnadjustedUnixSeconds() const {
    return (m_stepped ? 0 : SystemUnixSeconds()) + m_addedSeconds;
}

DateTime Time::UtcNow() const {
    return DateTime(FromSeconds(UnadjustedUnixSeconds() + m_wallClockOffset));
}

void Time::SetUtcNow(DateTime now) {
    m_wallClockOffset = TotalSeconds(now.time_since_epoch()) - UnadjustedUnixSeconds();
}

void Time::Skip(double seconds) {
    m_addedSeconds += std::max(seconds, 0.0);
}

void Time::SetTimeScale(float scale) {
    m_timeScale = std::max(0.0f, scale);
}

void Time::SetFixedDeltaTime(float seconds) {
    constexpr float SHORTEST_STEP = 0.0001f;
    m_fixedDeltaTime = std::max(SHORTEST_STEP, seconds);
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond < 1) throw std::invalid_argument("The target frame rate must be at least 1");
    m_targetFrameRate = framesPerSecond;
}

void Time::BeginFrame() {
    m_unscaledDeltaTime = std::min(static_cast<float>(MeasureFrame()), MAXIMUM_DELTA_TIME);
    m_deltaTime = m_unscaledDeltaTime * m_timeScale;
    m_unscaledTime += m_unscaledDeltaTime;
    m_elapsedTime += m_deltaTime;
    ++m_frameCount;
}

double Time::MeasureFrame() {
    const double period = 1.0 / m_targetFrameRate;
    if (m_stepped) {
        const double length = m_frameLength.value_or(period);
        m_addedSeconds += length;
        return length;
    }

    // Jitter would give a fixed-step simulation no step in one frame and two in the next. So a frame that is nearly on
    // time counts as one period, and the difference is carried into the next.
    const double now = MachineSeconds();
    if (m_frameCount == 0) m_measuredUntil = now - period;
    const double measured = now - m_measuredUntil;
    const double length = std::abs(measured - period) < period * JITTER_TOLERANCE ? period : std::max(measured, 0.0);
    m_measuredUntil += length;
    return length;
}

void Time::WaitForNextFrame() {
    if (m_stepped) return;
    const double now = MachineSeconds();
    m_nextFrameDue = std::max(m_nextFrameDue + 1.0 / m_targetFrameRate, now);
    std::this_thread::sleep_for(Seconds(m_nextFrameDue - now));
}

}  // namespace engine
