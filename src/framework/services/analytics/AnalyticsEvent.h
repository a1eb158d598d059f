/*
 * Holds the analytics data: a named event with a JSON payload, the requests that wrap one event or
 * a batch, and a text-only form with its own timestamp. AnalyticsManager fills an AnalyticsEvent,
 * queues it and moves the queue into a batched request.
 */
#pragma once

#include "engine/serialization/Json.h"

namespace engine {
class Archive;
}

namespace Tolvex {

namespace AnalyticsEvents {
inline constexpr char PING_EVENT[] = "ping";
inline constexpr char STATE_CHANGE[] = "state_change";
}  // namespace AnalyticsEvents

using AnalyticsPayload = std::map<std::string, engine::Json>;

// AnalyticsManager::AddEvent fills this by position as name, timestamp, payload, so a change in
// the order of the fields must be made there too.
struct AnalyticsEvent {
    std::string eventName;
    /// Server time, in Unix milliseconds.
    int64_t timestamp = 0;
    AnalyticsPayload payload;

    void Serialize(engine::Archive& archive);
};

/// An event's data as texts, stamped with the device's clock when no time is given.
class AnalyticsEventData {
public:
    AnalyticsEventData() : AnalyticsEventData(std::map<std::string, std::string>()) {}
    explicit AnalyticsEventData(std::map<std::string, std::string> eventData);
    AnalyticsEventData(int64_t timestamp, std::map<std::string, std::string> eventData)
        : m_timestamp(timestamp), m_eventData(std::move(eventData)) {}

    /// Unix milliseconds.
    int64_t Timestamp() const { return m_timestamp; }
    const std::map<std::string, std::string>& EventData() const { return m_eventData; }

private:
    // Either the caller's value or the device's clock, unlike AnalyticsEvent::timestamp, which
    // follows the server.
    int64_t m_timestamp;
    std::map<std::string, std::string> m_eventData;
};

struct AnalyticsEventRequest {
    std::string eventId;
    AnalyticsEvent e;

    void Serialize(engine::Archive& archive);
};

struct BatchedAnalyticsEventRequest {
    std::vector<AnalyticsEvent> events;

    void Serialize(engine::Archive& archive);
};

}  // namespace Tolvex
