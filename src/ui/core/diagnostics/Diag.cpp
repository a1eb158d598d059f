/*
 * Adds up the timed stretches of frames and logs their average once enough frames have ended.
 */
#include "ui/core/diagnostics/Diag.h"

#include "ui/core/diagnostics/D.h"

namespace Pravix {

int64_t ClockTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TICKS_PER_MILLISECOND * 1000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string FormatMilliseconds(int64_t ticks) {
    return fmt::format("{:.2f}", static_cast<double>(ticks) / TICKS_PER_MILLISECOND);
}

void Diag::StartFrame() {
    m_start = ClockTicks();
}

void Diag::PauseFrame() {
    // Without a running start nothing is added, so ending a frame that is already paused counts no
    // time twice.
    if (m_start) m_elapsed += ClockTicks() - *m_start;
    m_start.reset();
}

void Diag::EndFrame() {
    PauseFrame();
    if (++m_frameCount < m_frames) return;
    D::L(m_name, FormatMilliseconds(m_elapsed / m_frameCount) + "ms");
    m_elapsed = 0;
    m_frameCount = 0;
}

}  // namespace Pravix
