/*
 * Stores analytics events and tells the game's analytics client where to send them. Events come in
 * two ways: through the player routes, where AddBatch files them under the account, and through
 * the open address that ServeConfiguration hands out, where ReceiveEvent files them under no
 * account. Both ways measure an event with IsSmallEnough before storing it.
 */
#include "backend/topics/Analytics.h"

#include "backend/server/Router.h"
#include "framework/services/analytics/AnalyticsEvent.h"

namespace Scrimlands::Backend {
namespace {

using engine::Json;

constexpr char EVENTS_PATH[] = "/analytics/events";
constexpr int SESSION_MILLISECONDS = 4 * 60 * 60 * 1000;
constexpr int IDLE_MILLISECONDS = 30 * 60 * 1000;
/// As JSON. With the store's count of kept events, this bounds what they take.
constexpr size_t MAX_EVENT_BYTES = 16 << 10;

bool IsSmallEnough(const Json& event) {
    // Measures the event as written out again, not the bytes that arrived; 16,384 bytes are
    // already too many.
    return event.ToString().size() < MAX_EVENT_BYTES;
}

/// One that is too large is left out, lest the game send the others again.
EmptyResponse AddBatch(PlayerCall& call, const BatchedAnalyticsEventRequest& request) {
    for (const AnalyticsEvent& event : request.events) {
        const Json written = engine::Write(event);
        if (IsSmallEnough(written)) call.store.AddEvent(call.account.id, written);
    }
    return {};
}

EmptyResponse AddOne(PlayerCall& call, const AnalyticsEventRequest& request) {
    // A batch of one, so an event that is too large is dropped here too and the answer is still a
    // success.
    return AddBatch(call, {{request.e}});
}

Response ServeConfiguration(Call& call) {
    using Object = Json::Members;
    // The address is this server's own, so the client's events arrive at ReceiveEvent.
    const Object options{{"url", call.serverUrl + EVENTS_PATH},
                         {"method", "POST"},
                         {"headers", Object{{"Content-Type", "application/json"}}}};
    const Object consumer{{"id", "local"}, {"type", "http"}, {"options", options}};
    return PlainAnswer(Object{
        {"meta", Object{{"appName", "Scrimlands"}, {"env", "local"}}},
        {"consumers", Json::Array{Json(consumer)}},
        {"session", Object{{"explicitMaxTTL", SESSION_MILLISECONDS}, {"inactivityTimeout", IDLE_MILLISECONDS}}}});
}

Response ReceiveEvent(Call& call) {
    const Json event = ParseBody(call.request);
    // Here the event comes alone, so refusing it holds back no others.
    Require(IsSmallEnough(event), Status::UNPROCESSABLE, "The event is too large");
    call.store.AddEvent({}, event);
    return PlainAnswer(Json::Members());
}

}  // namespace

void AddAnalyticsRoutes(Router& router) {
    router.Post("/v1/analytics/event", AddOne, Repeat::HARMLESS);
    router.Post("/v1/analytics/eventBatch", AddBatch, Repeat::HARMLESS);
    router.Open("GET", ANALYTICS_CONFIG_PATH, ServeConfiguration);
    router.Open("POST", EVENTS_PATH, ReceiveEvent);
}

}  // namespace Scrimlands::Backend
