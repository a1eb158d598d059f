/*
 * Pairs the last server time with the realtime reading of that moment, and adds what has passed
 * since.
 */
#include "framework/app/ServerTime.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"

namespace Tolvex {

namespace {

double Realtime() {
    return engine::Engine::Current().Time().RealtimeSinceStartup();
}

}  // namespace

ServerTime::ServerTime() : m_realtimeAtLastSet(Realtime()) {}

void ServerTime::Set(int64_t millisSinceEpoch) {
    m_serverTimeUtcAtLastSet = engine::FromUnixMilliseconds(millisSinceEpoch);
    m_realtimeAtLastSet = Realtime();
}

engine::DateTime ServerTime::UtcNow() const {
    // Set at reading 10 and asked at 12.5, it answers 2.5 seconds later.
    return m_serverTimeUtcAtLastSet + engine::FromSeconds(Realtime() - m_realtimeAtLastSet);
}

}  // namespace Tolvex
