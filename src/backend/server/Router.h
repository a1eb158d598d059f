#pragma once

#include "backend/server/Call.h"
#include "engine/serialization/Archive.h"

namespace Scrimlands::Backend {

/// What happens when a player's request comes twice in a row, as it does when the game has missed the answer.
enum class Repeat {
    /// It gets its first answer again, and the handler does not run.
    REPLAYED,
    /// The handler runs again, which does no harm.
    HARMLESS,
};

/// The body of a request as a document. It may be compressed. A malformed one is refused.
engine::Json ParseBody(const Request& request);

template <class Message>
Message ReadBody(const Request& request) {
    try {
        return engine::Read<Message>(ParseBody(request), {&MessageTypes()});
    } catch (const FormatError& error) {
        throw Refusal(Status::BAD_REQUEST, error.what());
    }
}

/// Compressed JSON, as the game's routes expect it.
Response GameAnswer(const engine::Json& document);
Response PlainAnswer(const engine::Json& document);

/// The table of routes.
class Router {
public:
    using Handler = std::function<Response(Call&)>;

    /// A route that needs no session. A path that ends in "*" takes any name in that place.
    void Open(std::string_view method, std::string_view path, Handler handler);

    template <class Answer, class Message>
    void OpenPost(std::string_view path, Answer (*handler)(Call&, const Message&)) {
        Open("POST", path,
             [=](Call& call) { return GameAnswer(ToJson(handler(call, ReadBody<Message>(call.request)))); });
    }

    // The routes of a player who has logged in.

    template <class Answer>
    void Get(std::string_view path, Answer (*handler)(PlayerCall&)) {
        AddPlayerRoute("GET", path, Repeat::HARMLESS, [=](PlayerCall& call) { return ToJson(handler(call)); });
    }

    template <class Answer, class Message>
    void Post(std::string_view path, Answer (*handler)(PlayerCall&, const Message&), Repeat repeat = Repeat::REPLAYED) {
        AddPlayerRoute("POST", path, repeat,
                       [=](PlayerCall& call) { return ToJson(handler(call, ReadBody<Message>(call.request))); });
    }

    /// Raises `Refusal`.
    Response Dispatch(Call& call) const;

    /// Each as "METHOD path".
    std::vector<std::string> Routes() const;

private:
    using PlayerHandler = std::function<engine::Json(PlayerCall&)>;

    static engine::Json ToJson(const auto& answer) { return engine::Write(answer, {&MessageTypes()}); }

    void AddPlayerRoute(std::string_view method, std::string_view path, Repeat repeat, PlayerHandler handler);

    std::map<std::string, Handler> m_handlers;
};

}  // namespace Scrimlands::Backend
