/*
 * Declares the interfaces for attributing installs and logging app events, with the settings and
 * revenue they take; implementations are supplied elsewhere through the virtual methods.
 */
#pragma once

#include "engine/serialization/Json.h"

namespace engine {

enum class AttributionEnvironment { SANDBOX, PRODUCTION };
enum class AttributionLogLevel { VERBOSE, INFO, ERROR, SUPPRESS };

/// An option without a value is left to the service.
struct AttributionConfig {
    std::string appToken;
    // Live reporting has to be asked for: a default-constructed config stays in the sandbox.
    AttributionEnvironment environment = AttributionEnvironment::SANDBOX;
    // Unlike the optional switches below, this one has no unset state, so false is passed on as a
    // definite value.
    bool allowSuppressLogLevel = false;
    std::optional<AttributionLogLevel> logLevel;
    // Here and below, unset and false differ: an implementation must test `has_value()` before
    // reading, or it would turn "no preference" into "off".
    std::optional<bool> sendInBackground;
    std::optional<bool> deferredDeepLinkOpening;
    std::optional<bool> coppaCompliance;
    std::optional<bool> costDataInAttribution;
    std::optional<bool> clipboardLinks;
    std::optional<bool> preinstallTracking;
    std::optional<bool> adServicesAttribution;
    std::optional<bool> advertisingIdReading;
    std::optional<bool> adNetworkAttribution;
    std::optional<std::string> defaultTracker;
    std::optional<std::string> preinstallFilePath;
};

struct Revenue {
    double amount = 0;
    std::string currency;
};

/// The service that tells which campaign brought a player.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual void SetMeasurementConsent(bool consent) = 0;
    // Leaving out `revenue` means an event without money, which is distinct from a `Revenue` whose
    // amount is 0.
    virtual void TrackEvent(const std::string& token, const std::optional<Revenue>& revenue = {}) = 0;
    virtual void ForgetMe() = 0;
};

/// A social network's app events.
class ISocialEvents {
public:
    virtual ~ISocialEvents() = default;

    virtual bool IsInitialized() const = 0;
    /// `IsInitialized` tells in `done` whether it worked.
    virtual void Initialize(Action done) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEvents(bool enabled) = 0;
    virtual void SetAdvertiserIdCollection(bool enabled) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const Json::Members& parameters) = 0;
};

}  // namespace engine
