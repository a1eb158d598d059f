/*
 * Gives the analytics types their serialized key names, and stamps event data with the device's
 * clock when the caller gives no time.
 */
#include "framework/services/analytics/AnalyticsEvent.h"

#include "engine/serialization/Archive.h"

namespace Tolvex {

// The cast is needed because the tick of system_clock differs between platforms, while Timestamp()
// promises milliseconds.
AnalyticsEventData::AnalyticsEventData(std::map<std::string, std::string> eventData)
    : AnalyticsEventData(
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
              .count(),
          std::move(eventData)) {}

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
