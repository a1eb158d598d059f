/*
 * Chooses at opening between a database file, its copy and a fresh start. A file that opens and
 * passes the caller's check is copied and used. Otherwise it is moved aside with its side files,
 * and the copy is written in its place and checked in the same way. If that fails too, or there is
 * no copy, an empty database is opened.
 */
#include "backend/store/KeptDatabase.h"

#include "engine/files/Files.h"

namespace Scrimlands::Backend {
namespace {

namespace fs = std::filesystem;

/// The files that SQLite keeps beside a database, which belong to it.
constexpr std::array<std::string_view, 2> SIDE_FILES{"-wal", "-shm"};

// A missing file counts as empty, so a database without a "-wal" file needs no case of its own.
uintmax_t SizeOf(const fs::path& file) {
    std::error_code missing;
    const uintmax_t size = fs::file_size(file, missing);
    return missing ? 0 : size;
}

/// None, with the cause, when it cannot be opened or is not whole.
std::optional<Database> TryOpen(const fs::path& file, const DatabaseCheck& check, std::string& cause) {
    try {
        Database database(file);
        check(database);
        return database;
    } catch (const std::runtime_error& error) {
        // The local database is closed by the time this runs, so the caller can move the file.
        cause = error.what();
        return std::nullopt;
    }
}

/// Moves the file and its side files out of the way, together, and gives the new name of the file.
fs::path SetAside(const fs::path& file) {
    std::error_code error;
    const fs::path aside = fs::exists(file, error) ? engine::SetAside(file) : fs::path(file.string() + ".corrupt");
    // A "-wal" file left behind would be taken by SQLite as part of the database put back under
    // that name. If only the side files are left of "a.sqlite", they become "a.sqlite.corrupt-wal"
    // and "a.sqlite.corrupt-shm".
    for (const std::string_view side : SIDE_FILES) {
        const fs::path path = file.string() + std::string(side);
        if (fs::exists(path, error)) fs::rename(path, aside.string() + std::string(side));
    }
    return aside;
}

}  // namespace

fs::path CopyOfKeptDatabase(const fs::path& file) {
    return file.string() + ".copy";
}

Database OpenKeptDatabase(const fs::path& file, const DatabaseCheck& check, std::optional<DatabaseRepair>& repair) {
    const fs::path copy = CopyOfKeptDatabase(file);
    const bool hasCopy = fs::exists(copy);
    std::string cause;
    // This must come before `TryOpen`, since opening creates a missing file, and an empty one
    // could pass the check and then be copied over the good copy. Without a copy, a missing file
    // is simply a new store.
    if (hasCopy && !fs::exists(file)) {
        cause = "it is gone";
    } else if (hasCopy && SizeOf(file) == 0 && SizeOf(file.string() + "-wal") == 0) {
        // An empty main file alone is no proof of loss, as the content may still be in the "-wal"
        // file.
        cause = "it is empty";
    } else if (std::optional<Database> database = TryOpen(file, check, cause)) {
        // The copy is replaced only after the check has passed, so damage does not spread to it.
        database->Backup(copy);
        return std::move(*database);
    }

    // Asked before `SetAside`, after which the file is gone in either case.
    const bool existed = fs::exists(file);
    const fs::path aside = SetAside(file);
    const std::string setAside = existed ? fmt::format(" It is set aside as {}.", aside.filename().string()) : "";
    if (hasCopy) {
        // Written anew and not renamed, so the copy itself remains if this attempt fails.
        engine::WriteFile(file, engine::ReadFile(copy), engine::FileAccess::OWNER_ONLY);
        std::string copyCause;
        if (std::optional<Database> database = TryOpen(file, check, copyCause)) {
            repair = DatabaseRepair{true, fmt::format("The backend's store {} was damaged: {}.{} The copy made when it "
                                                      "was last opened or closed is put back; what was played after "
                                                      "that is lost.",
                                                      file.string(), cause, setAside)};
            return std::move(*database);
        }
        fs::remove(file);
        cause += "; its copy too: " + copyCause;
    }
    repair = DatabaseRepair{false, fmt::format("The backend's store {} was damaged: {}.{} There is no good copy of it, "
                                               "so a new store is started, without the accounts.",
                                               file.string(), cause, setAside)};
    return Database(file);
}

}  // namespace Scrimlands::Backend
