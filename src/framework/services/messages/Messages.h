#pragma once

namespace Tolvex {

/// Base of messages for every listener of their type.
struct Message {};

/// Base of messages for the listeners of one key.
template <class TKey>
struct KeyMessage {
    TKey key;
};

/// Base of questions that one provider answers.
struct Command {};

template <class TResponse>
class CommandResponse {
public:
    explicit CommandResponse(TResponse response) : m_response(std::move(response)) {}

    static CommandResponse Failed(std::string message) {
        CommandResponse failed;
        failed.m_error = std::move(message);
        return failed;
    }

    bool HasError() const { return !m_response; }
    const std::string& Error() const { return m_error; }
    /// Throws `InvalidOperationError`, with the error as its message, when there is none.
    const TResponse& Data() const {
        if (HasError()) throw InvalidOperationError(m_error);
        return *m_response;
    }

private:
    CommandResponse() = default;

    std::optional<TResponse> m_response;
    std::string m_error;
};

struct ErrorMessage : Message {
    std::string header;
    std::string body;
    std::string button;
    Action onButtonPressed;
};

struct UpdatePlayerSessionMessage : Message {
    std::string sessionId;
};

}  // namespace Tolvex
