#pragma once

#include "backend/store/KeptDatabase.h"
#include "backend/store/Records.h"
#include "engine/serialization/Json.h"

namespace Scrimlands::Backend {

struct BackendOptions {
    /// Where the store is kept.
    std::filesystem::path dataFolder;
    /// The built content, with data/ and downloads/. Empty for the one that belongs to this program.
    std::filesystem::path contentFolder;
    /// 0 for any that is free.
    int port = 0;

    /// Read on the server's threads. Without one, the system's clock.
    std::function<engine::DateTime()> clock;
    /// Makes rewards and rivals the same from run to run.
    std::optional<uint32_t> seed;
    /// New accounts start at this level in every sport, with all that the trials before it give.
    int startLevel = 1;
};

/// The game's backend, its account service and its analytics service, as one HTTP server on this machine. It answers
/// from its construction to its destruction. Every member is safe on any thread. See docs/backend.md.
class LocalBackend {
public:
    /// Raises `IOError` when the port, the store or the content cannot be had, and `FormatError` for faulty content.
    explicit LocalBackend(BackendOptions options);
    ~LocalBackend();

    /// "http://127.0.0.1:PORT", of the backend and of the account service.
    const std::string& Url() const;
    /// Where the analytics client finds its configuration.
    std::string AnalyticsConfigUrl() const;
    /// Each as "METHOD path".
    std::vector<std::string> Routes() const;
    /// What was done at the start to a damaged store; none when it was whole.
    const std::optional<DatabaseRepair>& StoreRepair() const;

    engine::DateTime Now() const;
    /// Puts its clock forward, until it ends.
    void AdvanceClock(engine::TimeSpan span);

    /// As they are stored, the oldest first.
    std::vector<Account> Accounts() const;
    /// Raises `std::out_of_range` for an unknown id.
    void EditAccount(const std::string& id, const std::function<void(Account&)>& edit);
    /// The latest that the game and its analytics client have sent, the oldest first.
    std::vector<engine::Json> AnalyticsEvents() const;

private:
    struct State;

    std::unique_ptr<State> m_state;
};

}  // namespace Scrimlands::Backend
