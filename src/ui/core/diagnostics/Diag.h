#pragma once

namespace Pravix {

inline constexpr int64_t TICKS_PER_MILLISECOND = 10'000;

/// The steady clock in ticks of 100 ns. For measuring only: the game's time is the core's.
int64_t ClockTicks();

/// "2.50".
std::string FormatMilliseconds(int64_t ticks);

/// Times one stretch of each frame, and logs its average every so many frames.
class Diag {
public:
    Diag(std::string name, uint32_t frames) : m_name(std::move(name)), m_frames(frames) {}

    /// Starts timing, or goes on after `PauseFrame`.
    void StartFrame();
    void PauseFrame();
    void EndFrame();

private:
    std::string m_name;
    uint32_t m_frames;
    uint32_t m_frameCount = 0;
    std::optional<int64_t> m_start;
    int64_t m_elapsed = 0;
};

}  // namespace Pravix
