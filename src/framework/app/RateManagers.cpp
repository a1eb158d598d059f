/*
 * Tells a system group whether to run again, by count or by time owed.
 */
#include "framework/app/RateManagers.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "framework/app/Log.h"

namespace Tolvex {

bool FixedUpdateCountManager::ShouldGroupUpdate(engine::SystemGroup&) {
    // With 2 iterations: true, true, then false, which resets the count.
    if (m_lastIteration++ < m_iterations) return true;
    m_lastIteration = 0;
    return false;
}

bool DynamicRateManager::ShouldGroupUpdate(engine::SystemGroup&) {
    if (engine::Engine::Current().Time().ElapsedTime() - m_lastUpdateTime < m_fixedDeltaTime) return false;
    // Keeps the remainder: 0.05 s in steps of 0.02 runs twice and leaves 0.01.
    m_lastUpdateTime += m_fixedDeltaTime;
    return true;
}

void DynamicRateManager::SetTimestep(float seconds) {
    m_fixedDeltaTime = seconds;
    Log::Info(fmt::format("Updated System Timestep to {:.5f} seconds ({:.0f} Hz)", seconds, 1 / seconds));
}

}  // namespace Tolvex
