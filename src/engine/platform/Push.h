/*
 * Answers come back in two ways. A question such as the one for the instance identifier takes a
 * callback for its answer, while tokens and messages arrive through events, so a listener has to
 * be added before token registration is turned on to be sure of hearing the first token.
 */
#pragma once

#include "engine/serialization/EnumNames.h"
#include "engine/serialization/Json.h"

namespace engine {

enum class PushDependencies { AVAILABLE, UNAVAILABLE };
ENUM_NAMES(PushDependencies, AVAILABLE, UNAVAILABLE)

struct PushMessage {
    std::string from;
    std::string body;
};

// The default status is COMPLETED, so an answer with nothing but `id` filled in counts as a
// success.
struct AppInstanceIdAnswer {
    enum class Status { COMPLETED, CANCELED, FAILED };

    Status status = Status::COMPLETED;
    std::string id;
    std::string error;
};

/// The push-messaging service, which has analytics of its own.
class IPush {
public:
    virtual ~IPush() = default;

    virtual void CheckDependencies(std::function<void(PushDependencies)> done) = 0;
    /// Turning it on leads to `OnToken`.
    virtual void SetTokenRegistration(bool enabled) = 0;

    virtual void SetAnalyticsCollection(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const Json::Members& parameters) = 0;
    virtual void RequestAppInstanceId(std::function<void(const AppInstanceIdAnswer&)> done) = 0;

    Event<const std::string&> OnToken;
    Event<const PushMessage&> OnMessage;
};

}  // namespace engine
