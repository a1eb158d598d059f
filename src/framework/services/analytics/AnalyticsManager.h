#pragma once

#include "framework/app/Manager.h"
#include "framework/services/analytics/AnalyticsEvent.h"

namespace Tolvex {

/// Collects events and sends them to the backend in batches. A batch that fails is dropped.
class AnalyticsManager : public Manager {
public:
    static constexpr bool ANALYTICS_ENABLED = true;
    static constexpr double PING_INTERVAL_IN_SECONDS = 60;
    static constexpr double INPUT_TIMEOUT_IN_SECONDS = 20;
    static constexpr size_t BATCH_SIZE = 10;

    /// After the login: watches for input, and pings while the player is active.
    void Update();

    void AddEvent(std::string eventName, AnalyticsPayload payload, bool sendImmediately = false);
    /// Unless the player is idle.
    void CreatePingEvent();
    /// Unless it repeats the last one.
    void CreateStateChangeEvent(const std::string& stateId);
    /// A change back to the active state.
    void CreateExitPopupStateChangeEvent();
    void CreateEventsFromAppPaused() { CreateLeavingEvents("AppPaused"); }
    void CreateEventsFromAppDestroyed() { CreateLeavingEvents("AppDestroyed"); }

    void ApplyMustAcceptTos(bool mustAcceptTos) { m_mustAcceptTos = mustAcceptTos; }

    /// Raised for each event once the terms are accepted, or need not be.
    Event<const AnalyticsEvent&> EventCreated;

protected:
    void OnDispose() override {}

private:
    bool PollActivity();
    void CreateLeavingEvents(const std::string& stateId);
    void Flush();

    double m_lastInputTime = 0;
    double m_lastPingTime = -PING_INTERVAL_IN_SECONDS;
    std::optional<float2> m_lastMousePosition;
    bool m_playerTimedOut = false;
    bool m_mustAcceptTos = true;
    std::vector<AnalyticsEvent> m_queue;
    std::optional<std::string> m_latestStateChangeID;
};

}  // namespace Tolvex
