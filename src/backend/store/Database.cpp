/*
 * Holds one SQLite connection and turns failed calls on it into exceptions. `Run` takes a
 * statement from preparing to finalizing, and the constructor and `Transaction` use it too. A
 * `Transaction` spans the statements that run on the same connection during its life, so they need
 * no reference to it. `Backup` copies through a second connection into a draft, which takes its
 * final name only when complete.
 */
#include "backend/store/Database.h"

#include <sqlite3.h>

#include "engine/files/Files.h"

namespace Scrimlands::Backend {
namespace {

/// How long to wait for another process that has the same file open.
constexpr int BUSY_TIMEOUT_MILLISECONDS = 5000;

// Visits the variant in a `Parameter` and binds what it holds. SQLITE_STATIC makes SQLite read
// text and bytes in place, so they must outlive the statement; those given to `Run` last for the
// whole call.
struct Binder {
    sqlite3_stmt* statement;
    int index;

    // The null pointer of an empty value would be bound as NULL.
    int operator()(int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(std::string_view text) const {
        return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
    int operator()(ByteSpan bytes) const {
        if (bytes.empty()) return sqlite3_bind_zeroblob(statement, index, 0);
        return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
    }
};

}  // namespace

Database::Transaction::Transaction(Database& database) : m_database(database) {
    // IMMEDIATE takes the write lock here, so waiting for another writer happens before any work
    // is done. SQLite does not nest BEGIN: a second `Transaction` on the same connection raises.
    m_database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = m_database.m_connection.get();
    // Autocommit is back on after a COMMIT, or when SQLite itself has rolled back after an error,
    // and then nothing is left to undo. `Run` would be wrong here, since it can throw out of a
    // destructor.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    m_database.Run("COMMIT");
}

Database::Database(const std::filesystem::path& file) : m_connection(nullptr, sqlite3_close) {
    // The file is made beforehand to give it its access rights; the open below has no flag to
    // create one. SQLite takes an empty file for a new database.
    if (!std::filesystem::exists(file)) engine::WriteFile(file, {}, engine::FileAccess::OWNER_ONLY);
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // A failed open usually still yields a handle. It is stored before the status is looked at, so
    // that `Fail` can read its message and the member closes it.
    m_connection.reset(connection);
    if (status != SQLITE_OK) Fail();
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MILLISECONDS);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<std::string> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in `sql` is compiled; text after its semicolon would be ignored.
    if (sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters) {
        // SQLite counts parameters from 1, hence the increment before use.
        if (std::visit(Binder{statement, ++index}, parameter) != SQLITE_OK) Fail();
    }

    std::vector<std::string> rows;
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* value = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        // NULL and an empty value both have length 0 and come out as an empty string. Numbers come
        // out as their text.
        rows.emplace_back(value, value + sqlite3_column_bytes(statement, 0));
    }
    if (status != SQLITE_DONE) Fail();
    return rows;
}

void Database::Backup(const std::filesystem::path& file) {
    const std::filesystem::path draft = file.string() + ".draft";
    std::filesystem::remove(draft);
    engine::WriteFile(draft, {}, engine::FileAccess::OWNER_ONLY);
    int status = SQLITE_OK;
    {
        sqlite3* connection = nullptr;
        status = sqlite3_open_v2(draft.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> target(connection, sqlite3_close);
        if (status == SQLITE_OK) {
            sqlite3_backup* backup = sqlite3_backup_init(connection, "main", m_connection.get(), "main");
            // A step of -1 pages copies everything at once, and success is SQLITE_DONE, not
            // SQLITE_OK.
            status = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(connection);
            if (backup && sqlite3_backup_finish(backup) != SQLITE_OK && status == SQLITE_DONE) status = SQLITE_ERROR;
        }
    }
    if (status != SQLITE_DONE) {
        std::filesystem::remove(draft);
        throw IOError(
            fmt::format("The backend's store cannot be copied to {}: {}", file.string(), sqlite3_errstr(status)));
    }
    // The draft lies in the same folder, so the rename swaps it in whole: until then the former
    // copy stays intact.
    std::filesystem::rename(draft, file);
}

void Database::Fail() const {
    throw IOError(fmt::format("The backend's store failed: {}", sqlite3_errmsg(m_connection.get())));
}

}  // namespace Scrimlands::Backend
