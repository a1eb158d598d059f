#pragma once

#include <filesystem>

namespace engine {

/// A write that found no room left on its device.
struct DiskFullError : IOError {
    using IOError::IOError;
};

/// Who may read a file that is written.
enum class FileAccess { DEFAULT, OWNER_ONLY };

// Whole files. All of these are safe on any thread; an `IOError` names the file and the cause.

Bytes ReadFile(const std::filesystem::path& path);
std::string ReadTextFile(const std::filesystem::path& path);

/// None when there is no such file. A file that is there but cannot be read is still an `IOError`.
std::optional<Bytes> ReadFileIfPresent(const std::filesystem::path& path);

/// Writes beside the target and renames over it, so that a crash or a full disk leaves the old file whole.
/// Missing folders are made.
void WriteFile(const std::filesystem::path& path, ByteSpan bytes, FileAccess access = FileAccess::DEFAULT);
void WriteTextFile(const std::filesystem::path& path, std::string_view text, FileAccess access = FileAccess::DEFAULT);

/// Removes what writes of processes that have ended left below a folder, as a kill in the middle of a write does.
/// Gives how many drafts went.
size_t RemoveDeadDrafts(const std::filesystem::path& folder);

/// Renames a damaged file to end in ".corrupt" (".2.corrupt" and on when that is taken), so that a new one does not
/// destroy what is left of it. Gives the new name.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// The files below a folder, at any depth, as sorted relative paths. None when the folder is missing.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

/// True for a path that cannot leave the folder that it is joined to: it is not absolute and has no ".." step, with
/// either kind of slash. The empty path, which is the folder itself, passes.
bool IsContainedPath(std::string_view relativePath);

/// `folder / relativePath`, or none when that could lie outside the folder.
std::optional<std::filesystem::path> JoinContained(const std::filesystem::path& folder, std::string_view relativePath);

/// The file of the running program.
std::filesystem::path ProgramPath();

}  // namespace engine
