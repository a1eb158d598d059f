#pragma once

#include "engine/serialization/EnumNames.h"

namespace Tolvex {

enum class HttpMethod { GET, POST, PUT, DELETE };
ENUM_NAMES(HttpMethod, GET, POST, PUT, DELETE)

enum class RequestType { EngineWebRequest, MockServerRequest };
ENUM_NAMES(RequestType, EngineWebRequest, MockServerRequest)

/// Headers or query parameters, in the order of their adding.
using NameValues = std::vector<std::pair<std::string, std::string>>;

struct HttpRequestOptions {
    RequestType requestType = RequestType::EngineWebRequest;
    /// In seconds.
    int timeout = 10;
    int retries = 3;
    float slowThresholdSeconds = 1.5f;
    /// Carries the player's id and session.
    bool authentication = false;
    /// Waits until the queued requests before it have finished.
    bool queue = true;
    bool suppressDebugLogs = false;

    static constexpr HttpRequestOptions Default() { return {}; }
    static constexpr HttpRequestOptions Mock() { return {.requestType = RequestType::MockServerRequest}; }
};

struct ServerConnectionSettings {
    /// Put in front of every route's path.
    std::string m_host;

    static ServerConnectionSettings Local() { return {"localhost:9502"}; }
};

/// A backend as an asset describes it.
struct ServerSettings {
    std::string host;
    RequestType requestType = RequestType::EngineWebRequest;
};

}  // namespace Tolvex
