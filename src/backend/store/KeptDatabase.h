#pragma once

#include "backend/store/Database.h"

namespace Scrimlands::Backend {

/// Raises `FormatError` or `IOError` when what the database holds is not whole.
using DatabaseCheck = std::function<void(Database&)>;

/// What was done at its opening to a database file that was damaged.
struct DatabaseRepair {
    /// Whether its copy was put back; otherwise it was started again, empty.
    bool restored = false;
    /// For the log: the file, what was wrong with it, and where it was set aside.
    std::string description;
};

/// Opens a database file that is copied at each opening that finds it whole, to the file's name plus ".copy". One
/// that is damaged, or cut to nothing or gone while the copy is there, is set aside as ".corrupt" and the copy is put
/// back; `repair` then says what was done, and stays empty otherwise.
Database OpenKeptDatabase(const std::filesystem::path& file, const DatabaseCheck& check,
                          std::optional<DatabaseRepair>& repair);

/// Where the copy of a kept database file lies.
std::filesystem::path CopyOfKeptDatabase(const std::filesystem::path& file);

}  // namespace Scrimlands::Backend
