/*
 * Turns player activity and state changes into queued events and sends them in batches. Update
 * runs the clock: it polls input, decides whether the player is idle, then pings when the interval
 * is over. Every event passes through AddEvent, which queues it, flushes a full queue and tells
 * local listeners if the terms allow it. Leaving the app flushes whatever is queued.
 */
#include "framework/services/analytics/AnalyticsManager.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "foundation/util/TypeName.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/ServerTime.h"
#include "framework/app/managers/ConsentManager.h"
#include "framework/app/states/StateManager.h"
#include "framework/services/http/CoreRoutes.h"

namespace Tolvex {

static double GameTime() {
    return engine::Engine::Current().Time().ElapsedTime();
}

// The order matters, as CreatePingEvent reads the idle flag set here. With the last input at 100
// s, the player is active at 119 s and idle from 120 s. The last ping time starts at -60, so the
// first ping is due at once after the login.
void AnalyticsManager::Update() {
    if (!App::IsLoginDone()) return;
    if (PollActivity()) m_lastInputTime = GameTime();
    m_playerTimedOut = GameTime() - m_lastInputTime >= INPUT_TIMEOUT_IN_SECONDS;
    if (GameTime() - m_lastPingTime >= PING_INTERVAL_IN_SECONDS) CreatePingEvent();
}

bool AnalyticsManager::PollActivity() {
    const engine::Input& input = engine::Engine::Current().Input();
    // Stored before any return, so each call compares with the previous one. The first call has no
    // earlier position and counts no movement.
    const std::optional<float2> before = std::exchange(m_lastMousePosition, input.MousePosition());
    if ((before && *before != input.MousePosition()) || !input.Touches().empty()) return true;
    for (int key = 0; key < engine::KEY_COUNT; ++key) {
        if (input.GetKey(static_cast<engine::Key>(key)).pressed) return true;
    }
    return false;
}

void AnalyticsManager::AddEvent(std::string eventName, AnalyticsPayload payload, bool sendImmediately) {
    const AnalyticsEvent event{std::move(eventName), App::ServerTime().UtcNowUnixTimeMilliseconds(),
                               std::move(payload)};
    // Queued as a copy, because a flush empties the queue and the listeners below still need the
    // event.
    m_queue.push_back(event);
    if (sendImmediately || m_queue.size() >= BATCH_SIZE) Flush();

    const auto& consents = App::ConsentManager();
    if (!m_mustAcceptTos || consents.GetToSBeforeLoginConsent() || consents.GetToSAfterLoginConsent())
        EventCreated.Raise(event);
}

// An idle player leaves m_lastPingTime as it was, so an overdue ping goes out in the first Update
// that sees input again.
void AnalyticsManager::CreatePingEvent() {
    if (m_playerTimedOut) return;
    AddEvent(AnalyticsEvents::PING_EVENT, {});
    m_lastPingTime = GameTime();
}

void AnalyticsManager::CreateStateChangeEvent(const std::string& stateId) {
    // Stores the new id and compares the old one in a single step. "menu", "AppPaused", "menu"
    // gives three events; "menu" twice in a row gives one.
    if (std::exchange(m_latestStateChangeID, stateId) == stateId) {
        return Log::Warning("Didn't create state change event for " + stateId +
                            " because it was the same as the latest state change event.");
    }
    AddEvent(AnalyticsEvents::STATE_CHANGE, {{"state_id", stateId}});
}

void AnalyticsManager::CreateExitPopupStateChangeEvent() {
    const State* state = App::StateManager().ActiveState();
    const std::string stateId = state ? state->GetStateIDForAnalytics().value_or("") : "";
    if (!stateId.empty()) return CreateStateChangeEvent(stateId);
    Log::Warning(
        fmt::format("WARNING!  Current State: {} doesn't return state id.", state ? TypeName(typeid(*state)) : ""));
}

// The flush comes last to take both events along. A repeated state id drops only the state change;
// the ping and the flush still follow.
void AnalyticsManager::CreateLeavingEvents(const std::string& stateId) {
    CreateStateChangeEvent(stateId);
    CreatePingEvent();
    Flush();
}

void AnalyticsManager::Flush() {
    if (!m_queue.empty()) CoreRoutes::SendBatchedAnalyticsEvent({std::exchange(m_queue, {})}, nullptr, nullptr);
}

}  // namespace Tolvex
