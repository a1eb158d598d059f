#pragma once

#include <atomic>

#include "engine/time/DateTime.h"

namespace engine {

/// The engine's clocks, in seconds. With a window they follow the machine's; without one they move only when a frame
/// runs or `Skip` is called, so that a test decides what time it is.
class Time {
public:
    /// A frame that took longer counts as this long in game time, so that a stall is not simulated.
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3;

    explicit Time(bool stepped);

    /// The length of this frame, multiplied by the time scale.
    float DeltaTime() const { return m_deltaTime; }
    float UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
    /// The sum of `DeltaTime` over all frames, this one included.
    double ElapsedTime() const { return m_elapsedTime; }
    double UnscaledTime() const { return m_unscaledTime; }
    /// How many frames have begun.
    int64_t FrameCount() const { return m_frameCount; }

    /// Time since the engine was made, whatever the time scale. Safe on any thread.
    double RealtimeSinceStartup() const;
    /// The wall clock. Safe on any thread.
    DateTime UtcNow() const;

    /// How fast game time runs, from the next frame on. Never negative.
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale);

    /// The length of one step of the fixed-rate simulation.
    float FixedDeltaTime() const { return m_fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds);

    /// Frames per second that a window is paced to; on a stepped clock, each frame lasts one such period.
    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);

    /// Moves real time and the wall clock on without game time passing, as while the application is suspended.
    void Skip(double seconds);
    /// Sets the wall clock alone, as a player could set the device's.
    void SetUtcNow(DateTime now);
    /// On a stepped clock, makes every frame last this long, as on a slow machine. None: the target rate's period.
    void SetFrameLength(std::optional<double> seconds) { m_frameLength = seconds; }

    /// Advances the clocks to a new frame. Called by the engine.
    void BeginFrame();
    /// Sleeps until the next frame is due. Called by the engine.
    void WaitForNextFrame();

private:
    double MeasureFrame();
    double MachineSeconds() const;
    double UnadjustedUnixSeconds() const;

    const bool m_stepped;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::atomic<double> m_addedSeconds = 0;
    std::atomic<double> m_wallClockOffset = 0;
    std::optional<double> m_frameLength;
    double m_measuredUntil = 0;
    double m_nextFrameDue = 0;

    float m_deltaTime = 0;
    float m_unscaledDeltaTime = 0;
    double m_elapsedTime = 0;
    double m_unscaledTime = 0;
    int64_t m_frameCount = 0;
    float m_timeScale = 1;
    float m_fixedDeltaTime = 1.0f / 60;
    int m_targetFrameRate = 60;
};

}  // namespace engine
