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

struct AnalyticsEvent {
    std::string eventName;
    /// Server time, in Unix milliseconds.
    int64_t timestamp = 0;
    AnalyticsPayload payload;

    void Serialize(engine::Archive& archive);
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
