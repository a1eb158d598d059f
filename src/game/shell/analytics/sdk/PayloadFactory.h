#pragma once

#include "engine/time/Time.h"
#include "game/shell/analytics/sdk/Configuration.h"

namespace Scrimlands::ZVSW {

class ConfigurationHandler;
class Session;
class StackwellLogger;

/// Texts by name, in the order of their first setting.
class Properties {
public:
    Properties() = default;
    Properties(std::initializer_list<std::pair<std::string_view, std::string>> entries);

    void Set(std::string_view key, std::string value) { m_object.Set(key, std::move(value)); }
    const engine::Json& ToJson() const { return m_object; }
    static Properties FromJson(const engine::Json& object);

private:
    engine::Json m_object = engine::Json::Members();
};

struct Os {
    std::string name;
    std::optional<std::string> version;

    static Os OfThisDevice();
};

/// The device and the application that an event comes from.
struct Context {
    Properties app;
    Os os;
    int2 screen;
    std::string userAgent;
};

/// The body of one event, as one consumer gets it.
struct Payload {
    Context context;
    Properties properties;
    std::string messageId;
    std::string createdAt;
    std::string sentAt;

    std::string ToJson(bool indented = false) const;
    /// Raises `FormatError`.
    static Payload ParseJson(std::string_view json);

    void ApplyConsumerValues(const Consumer& consumer, StackwellLogger& logger);
};

/// What one tracked event leaves in the queue of each consumer.
struct PayloadData {
    Properties properties;
    std::string messageId;
};

/// Builds payloads on any thread, from what it learnt of the device on the main thread when it was made.
class PayloadFactory {
public:
    /// An empty version stands for the application's own, and an empty platform for `DefineDevicePlatform`.
    PayloadFactory(const ConfigurationHandler& configuration, Session& session, const std::string& appVersion,
                   const std::string& appBuildNumber, const std::string& devicePlatform);

    /// "androidphone", "androidtablet", or the platform's name in lower case.
    static std::string DefineDevicePlatform();
    static std::string GenerateMessageID();

    Payload CreatePayload(const PayloadData& data) const;
    std::string GenerateCurrentTimestamp() const;

private:
    const ConfigurationHandler& m_configuration;
    Session& m_session;
    const engine::Time& m_time;
    Context m_context;
    std::string m_devicePlatform;
    std::string m_deviceID;
    std::string m_language;
};

}  // namespace Scrimlands::ZVSW
