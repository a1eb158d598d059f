#pragma once

#include "backend/store/KeptDatabase.h"
#include "backend/store/Records.h"
#include "engine/serialization/Json.h"

namespace Scrimlands::Backend {

/// The backend's lasting state. For one thread at a time.
class Store {
public:
    /// Makes the store when it is not there, and takes `now` for its founding. A store that is whole is copied; one
    /// that is damaged is set aside and its copy put back (see `OpenKeptDatabase`).
    Store(const std::filesystem::path& folder, engine::DateTime now);

    /// What was done to a damaged store at the start; none when it was whole.
    const std::optional<DatabaseRepair>& Repair() const { return m_repair; }
    /// Copies what is committed over the copy that a damaged store is restored from.
    void KeepCopy();

    Database::Transaction Begin() { return Database::Transaction(m_database); }

    /// Made at random with the store. It signs login ids, tokens and upload addresses.
    const Bytes& Key() const { return m_key; }
    /// Seasons and the shop's days count from here.
    engine::DateTime FoundedAt() const { return m_foundedAt; }

    std::optional<Account> FindAccount(const std::string& id);
    std::optional<Account> FindAccountLinkedTo(const std::string& identity);
    /// The oldest first.
    std::vector<Account> Accounts();
    void Save(const Account& account);
    /// With its files, uploads and events.
    void DeleteAccount(const std::string& id);

    /// Of the account service, by name.
    std::optional<Credential> FindCredential(const std::string& name);
    void Save(const Credential& credential);

    std::optional<Jam> FindJam(const std::string& id);
    /// The oldest first.
    std::vector<Jam> JamsEndingAfter(engine::DateTime time);
    void Save(const Jam& jam);

    std::optional<Upload> FindUpload(const std::string& id);
    /// The account's uploads that are not finished, the oldest first.
    std::vector<Upload> UploadsOf(const std::string& accountId);
    void Save(const Upload& upload);
    void DeleteUpload(const std::string& id);

    /// What players have sent. A file without an expiry is kept as long as its account.
    std::optional<Bytes> ReadFile(const std::string& name);
    void SaveFile(const std::string& name, ByteSpan bytes, const std::string& accountId,
                  std::optional<engine::DateTime> expiresAt);
    void DeleteFile(const std::string& name);

    /// Only the latest analytics events are kept.
    void AddEvent(const std::string& accountId, const engine::Json& event);
    std::vector<engine::Json> Events();

    void DeleteExpired(engine::DateTime now);

private:
    std::string Setting(std::string_view name, std::string_view initialValue);

    std::filesystem::path m_file;
    std::optional<DatabaseRepair> m_repair;
    Database m_database;
    Bytes m_key;
    engine::DateTime m_foundedAt;
};

}  // namespace Scrimlands::Backend
