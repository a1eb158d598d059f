#include "framework/services/analytics/AnalyticsEvent.h"

#include "engine/serialization/Archive.h"

namespace Tolvex {

void AnalyticsEvent::Serialize(engine::Archive& archive) {
    archive("eventName", eventName)("timestamp", timestamp)("payload", payload);
}

void AnalyticsEventRequest::Serialize(engine::Archive& archive) {
    archive("eventId", eventId)("e", e);
}

void BatchedAnalyticsEventRequest::Serialize(engine::Archive& archive) {
    archive("events", events);
}

}  // namespace Tolvex
