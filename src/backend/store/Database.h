#pragma once

struct sqlite3;

namespace Scrimlands::Backend {

/// A SQLite file that only its owner can read. Every failure raises `IOError`.
class Database {
public:
    using Parameter = std::variant<int64_t, std::string_view, ByteSpan>;

    /// Undoes what was done during its life, unless that is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& m_database;
    };

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement, a literal, with its parameters bound. Gives the first column of each row.
    std::vector<std::string> Run(const char* sql, std::initializer_list<Parameter> parameters = {});

    /// Writes what is committed, as one file, beside `file` and renames it over that.
    void Backup(const std::filesystem::path& file);

private:
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace Scrimlands::Backend
