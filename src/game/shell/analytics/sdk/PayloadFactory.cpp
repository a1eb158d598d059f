/*
 * Turns a tracked event into the JSON body that is sent. What the device and the application say
 * of themselves is gathered once, in the factory's constructor, and copied into each payload.
 * `CreatePayload` adds what can change between events: the user agent, the session id and the
 * creation time. A consumer's defaults are then laid over the result by `ApplyConsumerValues`, and
 * `ToJson` writes it out.
 */
#include "game/shell/analytics/sdk/PayloadFactory.h"

#include "engine/Engine.h"
#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "engine/host/Screen.h"
#include "engine/serialization/Guid.h"
#include "foundation/text/Strings.h"
#include "game/shell/analytics/sdk/ConfigurationHandler.h"
#include "game/shell/analytics/sdk/Session.h"
#include "game/shell/analytics/sdk/StackwellLogger.h"

namespace Scrimlands::ZVSW {
namespace {

using engine::Json;

// An Android device is a phone when its longer side, its aspect or its diagonal in inches says so.
constexpr int MAX_SCREEN_SIZE = 800;
constexpr int MAX_TABLET_ASPECT = 2;
constexpr float MAX_PHONE_SIZE = 6.5f;

Json Library() {
    return Json::Members{{"name", "zvsw_analytics_engine"}, {"version", "1.1.0"}, {"schema_version", "2.0"}};
}

}  // namespace

Properties::Properties(std::initializer_list<std::pair<std::string_view, std::string>> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

Properties Properties::FromJson(const Json& object) {
    Properties properties;
    for (const auto& [key, value] : object.AsObject()) properties.Set(key, value.AsString());
    return properties;
}

// Takes the name and the version out of the system's one-line description, by the position of the
// words.
Os Os::OfThisDevice() {
    auto& engine = engine::Engine::Current();
    const std::string description = engine.Device().OperatingSystem();
    const std::vector<std::string> words = Split(description, ' ');
    // A description with too few words gives an empty text instead of a read past the end.
    const auto word = [&](size_t index) { return index < words.size() ? words[index] : ""; };

    switch (engine.Device().OperatingSystemFamily()) {
        case engine::OperatingSystemFamily::WINDOWS: return {word(0), word(1)};
        case engine::OperatingSystemFamily::MAC_OS:
            // The version is what follows the last space, as the name may have spaces itself: "Mac
            // OS X 10.15.7" gives "Mac OS X" and "10.15.7".
            return {description.substr(0, description.rfind(' ')), words.back()};
        // On Android the second word is skipped: "Android OS 13" gives "Android" and "13". Other
        // systems get no version, which `ToJson` writes as null.
        default: return {word(0), engine.Application().IsAndroid() ? std::optional(word(2)) : std::nullopt};
    }
}

std::string Payload::ToJson(bool indented) const {
    const Json os =
        Json::Members{{"name", context.os.name}, {"version", context.os.version ? *context.os.version : Json()}};
    // The sides are written as texts, and `ParseJson` expects them so.
    const Json screen =
        Json::Members{{"width", std::to_string(context.screen.x)}, {"height", std::to_string(context.screen.y)}};
    const Json envelope = Json::Members{{"app", context.app.ToJson()},
                                        {"library", Library()},
                                        {"os", os},
                                        {"screen", screen},
                                        {"user_agent", context.userAgent}};
    const Json body = Json::Members{{"context", envelope},
                                    {"properties", properties.ToJson()},
                                    {"message_id", messageId},
                                    {"created_at_timestamp", createdAt},
                                    {"sent_at_timestamp", sentAt}};
    return body.ToString(indented);
}

// The inverse of `ToJson`, save for the library's entry, which is not kept because `ToJson` writes
// it anew.
Payload Payload::ParseJson(std::string_view json) {
    const Json body = Json::Parse(json);
    const Json& envelope = body["context"];
    const Json& version = envelope["os"]["version"];
    // A side whose text is not a number becomes 0 and does not fail the whole payload.
    const auto pixels = [&](const char* side) { return ParseInt(envelope["screen"][side].AsString()).value_or(0); };
    return {{Properties::FromJson(envelope["app"]),
             {envelope["os"]["name"].AsString(), version.IsNull() ? std::nullopt : std::optional(version.AsString())},
             {pixels("width"), pixels("height")},
             envelope["user_agent"].AsString()},
            Properties::FromJson(body["properties"]),
            body["message_id"].AsString(),
            body["created_at_timestamp"].AsString(),
            body["sent_at_timestamp"].AsString()};
}

// Must follow `CreatePayload`, since a consumer's value replaces one of the same name, even one
// that the factory has set.
void Payload::ApplyConsumerValues(const Consumer& consumer, StackwellLogger& logger) {
    if (!consumer.defaultValues) {
        logger.LogWarning(
            "Please use a complete Consumer when calling ApplyConsumerValues. Null defaultValues provided with "
            "consumer " +
            consumer.id);
        // The payload stays as it was, and can still be sent.
        return;
    }
    // Each section stands alone: if one is absent, that is logged and the other is still applied.
    const auto apply = [&](const std::optional<StringMap>& values, Properties& section, const char* name) {
        if (!values) {
            return logger.LogError(fmt::format(
                "{} information not present in consumer: {}\nPayload will not include this data.", name, consumer.id));
        }
        for (const auto& [key, value] : *values) section.Set(key, value);
    };
    apply(consumer.defaultValues->app, context.app, "App");
    apply(consumer.defaultValues->properties, properties, "Properties");
}

PayloadFactory::PayloadFactory(const ConfigurationHandler& configuration, Session& session,
                               const std::string& appVersion, const std::string& appBuildNumber,
                               const std::string& devicePlatform)
    : m_configuration(configuration), m_session(session), m_time(engine::Engine::Current().Time()) {
    auto& engine = engine::Engine::Current();
    // These go through `Properties`, so a consumer default of the same name replaces the value
    // here and keeps its place in the order.
    m_context.app = {{"id", ""},
                     {"build_number", appBuildNumber},
                     {"name", ""},
                     {"version", appVersion.empty() ? engine.Application().Version() : appVersion},
                     {"installer_id", ""}};
    m_context.os = Os::OfThisDevice();
    if (m_context.os.version && engine.Application().IsAndroid()) {
        m_context.os.version->insert(0, " ");  // the service has always been sent it so
    }
    m_context.screen = engine.Screen().CurrentResolution();
    // The text "undefined" counts as no platform, just as an empty one does.
    m_devicePlatform =
        devicePlatform.empty() || devicePlatform == "undefined" ? DefineDevicePlatform() : devicePlatform;
    m_deviceID = engine.Device().UniqueIdentifier();
    m_language = engine.Device().Locale();
}

std::string PayloadFactory::DefineDevicePlatform() {
    auto& engine = engine::Engine::Current();
    if (!engine.Application().IsAndroid()) return ToLower(engine.Application().Platform());

    const int2 size = engine.Screen().CurrentResolution();
    // Taking the longer side makes the answer the same in portrait and landscape.
    const int longer = std::max(size.x, size.y);
    const int aspect = longer / std::min(size.x, size.y);
    const float diagonal = glm::length(float2(size) / engine.Screen().Dpi());
    // One test is enough to make a phone. 2400 by 1080 at 420 dpi has an aspect of 2 in whole
    // numbers, which doesn't pass, but its diagonal of about 6.3 inches does. 2560 by 1600 at 300
    // dpi passes none, with an aspect of 1 and about 10.1 inches, and is a tablet.
    const bool phone = aspect > MAX_TABLET_ASPECT || longer < MAX_SCREEN_SIZE || diagonal < MAX_PHONE_SIZE;
    return phone ? "androidphone" : "androidtablet";
}

// Apart from `CreatePayload`, which takes the id from its data, so that the payloads of one event
// can share an id across consumers.
std::string PayloadFactory::GenerateMessageID() {
    return "stackwell-" + engine::Guid::New().ToString();
}

Payload PayloadFactory::CreatePayload(const PayloadData& data) const {
    // `sentAt` is left empty here. The dispatcher fills it before each attempt.
    Payload payload{m_context, data.properties, data.messageId, GenerateCurrentTimestamp()};
    // Holding the pointer keeps this configuration alive if another thread publishes a new one
    // meanwhile.
    const auto published = m_configuration.Published();
    payload.context.userAgent = published ? published->userAgent : "unspecified";
    // Set after the event's own properties, so these four win over any of the same name.
    payload.properties.Set("device_platform", m_devicePlatform);
    payload.properties.Set("client_id", m_deviceID);
    // This call counts as activity: building a payload prolongs the session, or starts a new one
    // if the old has run out.
    payload.properties.Set("session_id", m_session.GetSessionID());
    payload.properties.Set("language", m_language);
    return payload;
}

std::string PayloadFactory::GenerateCurrentTimestamp() const {
    const engine::DateTime now = m_time.UtcNow();
    // Rounding down keeps the remainder from being negative.
    const auto second = std::chrono::floor<std::chrono::seconds>(now);
    std::string text = engine::ToIso8601(second);
    // The fraction goes in before the closing zone letter, with seven digits: 42 milliseconds turn
    // 12:00:05Z into 12:00:05.0420000Z. Without the padding to three, 42 would read as 420.
    return text.insert(text.size() - 1, fmt::format(".{:03}0000", (now - second).count()));
}

}  // namespace Scrimlands::ZVSW
