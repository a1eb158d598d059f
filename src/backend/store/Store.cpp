/*
 * Keeps accounts, jams, uploads and credentials as JSON documents in SQLite, with the values that
 * queries select by in columns beside them. Saving goes through `DocumentOf`, and reading through
 * `ReadFirst` or `ReadAll`. All methods share one connection, so their statements join the
 * transaction that a caller holds from `Begin`; without one, each statement commits by itself. At
 * the start, the constructor opens or restores the file, completes the tables and loads the key
 * and the founding time.
 */
#include "backend/store/Store.h"

#include "engine/serialization/Archive.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/SecureRandom.h"

namespace Scrimlands::Backend {
namespace {

using engine::ToUnixMilliseconds;

// Stored as 64 hexadecimal digits. `CheckWhole` takes a key of another length for damage.
constexpr size_t KEY_BYTES = 32;
constexpr int64_t KEPT_EVENTS = 1000;

// These run at each start and leave existing tables as they are, so a column changed here does not
// reach a store that is already there. The inserts without column names depend on this column
// order.
constexpr const char* SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, identity TEXT, document TEXT)",
    "CREATE TABLE IF NOT EXISTS jams (id TEXT PRIMARY KEY, ends_at INTEGER, expires_at INTEGER, document TEXT)",
    "CREATE TABLE IF NOT EXISTS uploads (id TEXT PRIMARY KEY, account TEXT, expires_at INTEGER, document TEXT)",
    "CREATE TABLE IF NOT EXISTS files (name TEXT PRIMARY KEY, account TEXT, expires_at INTEGER, bytes BLOB)",
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, account TEXT, document TEXT)",
    "CREATE TABLE IF NOT EXISTS credentials (name TEXT PRIMARY KEY, document TEXT)",
};

// Keeps the order of the rows. One document that does not parse fails the whole list.
template <class Record>
std::vector<Record> ReadAll(const std::vector<std::string>& documents) {
    std::vector<Record> records;
    for (const std::string& document : documents)
        records.push_back(engine::Read<Record>(engine::Json::Parse(document)));
    return records;
}

template <class Record>
std::optional<Record> ReadFirst(const std::vector<std::string>& documents) {
    if (documents.empty()) return std::nullopt;
    return engine::Read<Record>(engine::Json::Parse(documents.front()));
}

std::string DocumentOf(const auto& record) {
    return engine::Write(record).ToString();
}

/// Whether SQLite finds the file whole, and every document in it reads. A new, empty file is whole.
void CheckWhole(Database& database) {
    const std::vector<std::string> problems = database.Run("PRAGMA integrity_check");
    if (problems != std::vector<std::string>{"ok"}) throw FormatError("it is malformed: " + problems.at(0));
    // A new file has no tables, and the selects below would fail on it. The constructor makes the
    // tables and the key in one transaction, so a file that has tables is expected to have a key.
    if (database.Run("SELECT name FROM sqlite_master").empty()) return;
    // The check runs before `SCHEMA` is applied. A table listed here must therefore exist in
    // stores made earlier, or they would be set aside as damaged.
    for (const char* documents : {"SELECT document FROM accounts", "SELECT document FROM jams",
                                  "SELECT document FROM uploads", "SELECT document FROM events"}) {
        // Only the JSON syntax is tested here, not the fields of the record.
        for (const std::string& document : database.Run(documents)) engine::Json::Parse(document);
    }
    const std::vector<std::string> key = database.Run("SELECT value FROM settings WHERE name = 'key'");
    if (key.size() != 1 || FromHex(key.front()).size() != KEY_BYTES) throw FormatError("its key is damaged");
}

}  // namespace

// Members are built in the order of their declaration, and opening the database reads `m_file` and
// fills `m_repair`. Both must stay declared before `m_database`.
Store::Store(const std::filesystem::path& folder, engine::DateTime now)
    : m_file(folder / "backend.sqlite"), m_database(OpenKeptDatabase(m_file, CheckWhole, m_repair)) {
    // Tables, key and founding time are committed together, so a start that breaks off leaves none
    // of them half made.
    Database::Transaction transaction = Begin();
    for (const char* table : SCHEMA) m_database.Run(table);
    // A random key is drawn at each start, but it is kept only when the store has none yet.
    // Replacing a stored key would void what was signed with it.
    m_key = FromHex(Setting("key", ToHex(SecureRandomBytes(KEY_BYTES))));
    m_foundedAt = engine::ParseIso8601(Setting("foundedAt", engine::ToIso8601(now))).value();
    transaction.Commit();
}

void Store::KeepCopy() {
    m_database.Backup(CopyOfKeptDatabase(m_file));
}

// The insert is ignored when the name is there, so the first value wins: "foundedAt" is written at
// the first start, and later starts read that time whatever `now` is.
std::string Store::Setting(std::string_view name, std::string_view initialValue) {
    m_database.Run("INSERT OR IGNORE INTO settings VALUES (?, ?)", {name, initialValue});
    return m_database.Run("SELECT value FROM settings WHERE name = ?", {name}).at(0);
}

std::optional<Account> Store::FindAccount(const std::string& id) {
    return ReadFirst<Account>(m_database.Run("SELECT document FROM accounts WHERE id = ?", {id}));
}

std::optional<Account> Store::FindAccountLinkedTo(const std::string& identity) {
    // An account that is not linked has an empty identity, so the query would match the first such
    // account.
    if (identity.empty()) return std::nullopt;
    return ReadFirst<Account>(m_database.Run("SELECT document FROM accounts WHERE identity = ?", {identity}));
}

std::vector<Account> Store::Accounts() {
    return ReadAll<Account>(m_database.Run("SELECT document FROM accounts ORDER BY rowid"));
}

// The update keeps the row and its rowid, by which `Accounts` sorts. INSERT OR REPLACE would make
// a new row and move a saved account to the end.
void Store::Save(const Account& account) {
    m_database.Run(
        "INSERT INTO accounts VALUES (?1, ?2, ?3) ON CONFLICT (id) DO UPDATE SET identity = ?2, document = ?3",
        {account.id, account.identity, DocumentOf(account)});
}

// Four separate statements: a caller that needs all or nothing must hold a transaction. Jams stay,
// with the entries of the account in them.
void Store::DeleteAccount(const std::string& id) {
    m_database.Run("DELETE FROM accounts WHERE id = ?", {id});
    m_database.Run("DELETE FROM uploads WHERE account = ?", {id});
    m_database.Run("DELETE FROM files WHERE account = ?", {id});
    m_database.Run("DELETE FROM events WHERE account = ?", {id});
}

std::optional<Credential> Store::FindCredential(const std::string& name) {
    return ReadFirst<Credential>(m_database.Run("SELECT document FROM credentials WHERE name = ?", {name}));
}

void Store::Save(const Credential& credential) {
    m_database.Run("INSERT OR REPLACE INTO credentials VALUES (?, ?)", {credential.name, DocumentOf(credential)});
}

std::optional<Jam> Store::FindJam(const std::string& id) {
    return ReadFirst<Jam>(m_database.Run("SELECT document FROM jams WHERE id = ?", {id}));
}

// A jam that ends exactly at `time` is left out.
std::vector<Jam> Store::JamsEndingAfter(engine::DateTime time) {
    return ReadAll<Jam>(
        m_database.Run("SELECT document FROM jams WHERE ends_at > ? ORDER BY rowid", {ToUnixMilliseconds(time)}));
}

// A later save replaces the document only. The columns `ends_at` and `expires_at` keep the times
// of the first save, so these must not change during a jam's life.
void Store::Save(const Jam& jam) {
    m_database.Run("INSERT INTO jams VALUES (?1, ?2, ?3, ?4) ON CONFLICT (id) DO UPDATE SET document = ?4",
                   {jam.id, ToUnixMilliseconds(jam.endsAt), ToUnixMilliseconds(jam.expiresAt), DocumentOf(jam)});
}

std::optional<Upload> Store::FindUpload(const std::string& id) {
    return ReadFirst<Upload>(m_database.Run("SELECT document FROM uploads WHERE id = ?", {id}));
}

std::vector<Upload> Store::UploadsOf(const std::string& accountId) {
    return ReadAll<Upload>(
        m_database.Run("SELECT document FROM uploads WHERE account = ? ORDER BY expires_at, rowid", {accountId}));
}

// A plain insert: saving a second upload under the same id raises.
void Store::Save(const Upload& upload) {
    m_database.Run("INSERT INTO uploads VALUES (?, ?, ?, ?)",
                   {upload.id, upload.accountId, ToUnixMilliseconds(upload.expiresAt), DocumentOf(upload)});
}

void Store::DeleteUpload(const std::string& id) {
    m_database.Run("DELETE FROM uploads WHERE id = ?", {id});
}

std::optional<Bytes> Store::ReadFile(const std::string& name) {
    const std::vector<std::string> rows = m_database.Run("SELECT bytes FROM files WHERE name = ?", {name});
    // No row means no such file. An empty file has a row and gives empty bytes.
    if (rows.empty()) return std::nullopt;
    return ToBytes(rows.front());
}

// A file of the same name is replaced. Without an expiry it gets the latest time there is, which
// `DeleteExpired` does not reach.
void Store::SaveFile(const std::string& name, ByteSpan bytes, const std::string& accountId,
                     std::optional<engine::DateTime> expiresAt) {
    m_database.Run("INSERT OR REPLACE INTO files VALUES (?, ?, ?, ?)",
                   {name, accountId, ToUnixMilliseconds(expiresAt.value_or(engine::DateTime::max())), bytes});
}

void Store::DeleteFile(const std::string& name) {
    m_database.Run("DELETE FROM files WHERE name = ?", {name});
}

void Store::AddEvent(const std::string& accountId, const engine::Json& event) {
    m_database.Run("INSERT INTO events (account, document) VALUES (?, ?)", {accountId, event.ToString()});
    // The id is that of the insert just above, so no other insert may come between. With 1005 as
    // the newest id, those up to 5 go and 6 to 1005 remain, which is 1000.
    m_database.Run("DELETE FROM events WHERE id <= last_insert_rowid() - ?", {KEPT_EVENTS});
}

std::vector<engine::Json> Store::Events() {
    return ReadAll<engine::Json>(m_database.Run("SELECT document FROM events ORDER BY id"));
}

// What expires exactly at `now` is deleted too.
void Store::DeleteExpired(engine::DateTime now) {
    m_database.Run("DELETE FROM jams WHERE expires_at <= ?", {ToUnixMilliseconds(now)});
    m_database.Run("DELETE FROM uploads WHERE expires_at <= ?", {ToUnixMilliseconds(now)});
    m_database.Run("DELETE FROM files WHERE expires_at <= ?", {ToUnixMilliseconds(now)});
}

}  // namespace Scrimlands::Backend
