/*
 * Spends a count of retries and times the wait before each in unscaled time.
 */
#include "framework/services/http/Retries.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"

namespace Tolvex {

bool Retries::StartRetry() {
    if (m_retriesLeft <= 0) return false;
    --m_retriesLeft;
    m_timer = m_retryTimings.at(std::min(m_currentIndex++, m_retryTimings.size() - 1));
    return true;
}

bool Retries::UpdateTimer() {
    if (!m_timer) return false;
    *m_timer -= engine::Engine::Current().Time().UnscaledDeltaTime();
    // A wait of 0 ends at the first call, not within `StartRetry`.
    if (*m_timer > 0) return false;
    m_timer.reset();
    return true;
}

}  // namespace Tolvex
