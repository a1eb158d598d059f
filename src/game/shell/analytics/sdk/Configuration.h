#pragma once

#include "engine/serialization/Json.h"
#include "framework/app/utilities/CommonTypes.h"

namespace engine {
class Archive;
}

// The document that the analytics service configures its clients with.

namespace Scrimlands::ZVSW {

struct AppMeta {
    std::string appName;
    std::string platform;
    std::string env;

    void Serialize(engine::Archive& archive);
};

/// Carried, and not applied.
struct Transformation {
    std::string op;
    std::string path;
    engine::Json value;

    void Serialize(engine::Archive& archive);
};

struct RetryOptions {
    int attempts = 0;

    void Serialize(engine::Archive& archive);
};

struct Options {
    std::string url;
    StringMap headers;
    /// Carried; events always go by POST.
    std::string method;
    std::optional<RetryOptions> retry;

    void Serialize(engine::Archive& archive);
};

/// What every payload to one consumer carries, over the library's and the event's own values.
struct DefaultValues {
    std::optional<StringMap> app;
    std::optional<StringMap> properties;

    void Serialize(engine::Archive& archive);
};

/// An endpoint that receives every event.
struct Consumer {
    std::string id;
    std::string type;
    std::vector<Transformation> transformations;
    Options options;
    std::optional<DefaultValues> defaultValues;

    void Serialize(engine::Archive& archive);
};

/// In milliseconds.
struct SessionSettings {
    int explicitMaxTTL = 0;
    int inactivityTimeout = 0;

    void Serialize(engine::Archive& archive);
};

struct Configuration {
    AppMeta meta;
    std::vector<Consumer> consumers;
    SessionSettings session;
    /// Computed here, whatever the document says.
    std::string userAgent;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands::ZVSW
