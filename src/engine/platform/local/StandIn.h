#pragma once

#include "engine/platform/Dispatcher.h"
#include "engine/serialization/Json.h"

namespace engine {

/// Base of the local stand-ins for outside services. They record their calls, always answer but never from inside
/// the call, and send nothing off the machine. Their public fields say how they answer.
class StandIn {
public:
    /// The latest calls, the oldest first, each with its arguments as JSON: `Initialize("key","player")`.
    const std::vector<std::string>& Calls() const { return m_calls; }
    /// How many of them start with a text.
    int CountCalls(std::string_view start) const;
    void ClearCalls() { m_calls.clear(); }

protected:
    explicit StandIn(Dispatcher& dispatcher) : m_dispatcher(dispatcher) {}

    void Record(std::string_view name, Json::Array arguments = {});

    /// Runs `answer` in the next frame, unless the stand-in has gone by then.
    void Later(Action answer);

    Dispatcher& m_dispatcher;

private:
    std::vector<std::string> m_calls;
    Ptr<Object> m_lifetime = New<Object>();
};

}  // namespace engine
