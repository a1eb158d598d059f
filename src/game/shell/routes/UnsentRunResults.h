#pragma once

#include "engine/serialization/Archive.h"
#include "framework/services/serialization/SerializationManager.h"

namespace Scrimlands {

/// The results of runs that the backend has not answered yet, kept in the account's folder from the moment that each
/// run ends until its answer comes. A game that is killed in between sends them at its next start, before the login,
/// in the session that they belong to. Each goes under one request id, with which the backend answers a result that
/// it has already counted with its first answer, instead of counting it again.
class UnsentRunResults {
public:
    /// The account's document.
    static constexpr std::string_view DOCUMENT = "UnsentRunResults";

    struct Result {
        /// The route's path.
        std::string path;
        engine::Json body;
        std::string requestId;
        std::string playerId;
        std::string sessionId;

        void Serialize(engine::Archive& archive);
    };

    /// A request id that no other request of any device shares: for a result, or a payment that a player may well
    /// make twice in a row, so that the backend can tell either from a retry.
    static std::string NewRequestId();

    /// Keeps a request of the current session. It replaces the one kept under the same id.
    template <class Request>
    static void Keep(std::string path, const Request& request, std::string requestId) {
        KeepResult(std::move(path), engine::Write(request, {Tolvex::SerializationManager::CurrentTypes()}),
                   std::move(requestId));
    }
    static void Forget(const std::string& requestId);
    /// In the order in which they were kept. None without an account.
    static std::vector<Result> All();

private:
    static void KeepResult(std::string path, engine::Json body, std::string requestId);
    static void Save(const std::vector<Result>& results);
};

/// One run's result, which goes under the same request id each time that it is kept and sent.
class KeptRunResult {
public:
    /// Gives the request id.
    template <class Request>
    std::string Keep(std::string_view path, const Request& request) {
        if (m_runId != request.runId) {
            m_runId = request.runId;
            m_requestId = UnsentRunResults::NewRequestId();
        }
        UnsentRunResults::Keep(std::string(path), request, m_requestId);
        return m_requestId;
    }

private:
    std::string m_runId;
    std::string m_requestId;
};

}  // namespace Scrimlands
