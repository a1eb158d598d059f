/*
 * Reads, writes and lists whole files through POSIX calls and `std::filesystem`, turning failures
 * into exceptions that carry the path and the system's message. A write goes to a uniquely named
 * draft in the target's folder, is flushed, and then takes the target's name in one rename. The
 * draft's name carries the process id, by which `RemoveDeadDrafts` later tells leftovers from
 * writes still under way.
 */
#include "engine/files/Files.h"

#include <atomic>
#include <charconv>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The default for `error` is read at the call, so a caller must let nothing run in between that
// could change `errno`.
[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int error = errno) {
    if (error == ENOSPC || error == EDQUOT) {
        throw DiskFullError(
            fmt::format("Could not {} {}: {}", verb, path.string(), std::generic_category().message(error)));
    }
    throw IOError(fmt::format("Could not {} {}: {}", verb, path.string(), std::generic_category().message(error)));
}

struct OpenFile {
    explicit OpenFile(int opened) : descriptor(opened) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    int descriptor;
};

/// False, with `errno` set, unless every byte has reached the disk.
bool WriteAll(const OpenFile& file, ByteSpan bytes) {
    // `write` may take only part of the bytes, so the loop goes on with the rest. A call that a
    // signal interrupted is simply repeated.
    while (!bytes.empty()) {
        const ssize_t count = write(file.descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes = bytes.subspan(count);
    }
    return fdatasync(file.descriptor) == 0;
}

constexpr std::string_view DRAFT_PREFIX = ".draft-";

/// A name in the target's folder that no other thread or process is writing.
fs::path DraftBeside(const fs::path& target) {
    // The process id separates processes and the atomic counter separates threads, so two writes
    // to one target never share a draft.
    static std::atomic<uint32_t> drafts;
    return target.parent_path() / fmt::format("{}{}-{}", DRAFT_PREFIX, getpid(), drafts++);
}

/// Whether a draft's name is that of a process that no longer runs. A process of another user counts as running.
bool IsDeadDraft(std::string_view name) {
    if (!name.starts_with(DRAFT_PREFIX)) return false;
    const std::string_view rest = name.substr(DRAFT_PREFIX.size());
    pid_t process = 0;
    // For ".draft-812-3" the rest is "812-3": the number read is 812 and the parse must stop at
    // the dash. Zero and negative ids are refused because `kill` takes those for groups of
    // processes.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), process);
    if (error != std::errc() || end == rest.data() || *end != '-' || process <= 0) return false;
    // Signal 0 sends nothing and only asks whether the process exists. Only `ESRCH` means that it
    // does not; a lack of permission is another error. This process's own drafts may still be in
    // use.
    return process != getpid() && kill(process, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::optional<Bytes> ReadFileIfPresent(const fs::path& path) {
    const OpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // `ENOTDIR` means that a step of the path is a file, so nothing can exist below it either.
    if (file.descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    struct stat status {};
    if (file.descriptor < 0 || fstat(file.descriptor, &status) != 0) Fail("read", path);

    // One byte more than the file holds, so that its end is met without growing the buffer.
    Bytes bytes(status.st_size + 1);
    size_t size = 0;
    // A file of 10 bytes gets a buffer of 11: the first read usually gives 10, the next gives 0
    // and ends the loop.
    while (const ssize_t count = read(file.descriptor, bytes.data() + size, bytes.size() - size)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) size += count;
        // A full buffer must grow before the next read, since asking for zero bytes also gives 0
        // and would pass for the end. This serves files that grow meanwhile or report a size of 0.
        if (size == bytes.size()) bytes.resize(size * 2);
    }
    bytes.resize(size);
    return bytes;
}

Bytes ReadFile(const fs::path& path) {
    auto bytes = ReadFileIfPresent(path);
    if (!bytes) Fail("read", path, ENOENT);
    return std::move(*bytes);
}

std::string ReadTextFile(const fs::path& path) {
    return std::string(AsText(ReadFile(path)));
}

void WriteFile(const fs::path& path, ByteSpan bytes, FileAccess access) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) Fail("write", path, error.value());

    const fs::path draft = DraftBeside(path);
    // The process's umask still takes bits away from these. The target ends up with the draft's
    // mode, not with that of the file it replaces.
    const mode_t mode = access == FileAccess::OWNER_ONLY ? 0600 : 0666;
    unlink(draft.c_str());  // what a crashed process of the same id left would keep its mode
    const OpenFile file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (file.descriptor < 0) Fail("write", path);
    // The flush inside `WriteAll` comes before the rename, so the target's name never moves to
    // data that is not yet on disk.
    if (!WriteAll(file, bytes) || rename(draft.c_str(), path.c_str()) != 0) {
        // Kept because `unlink` may overwrite `errno`.
        const int cause = errno;
        unlink(draft.c_str());
        Fail("write", path, cause);
    }
}

void WriteTextFile(const fs::path& path, std::string_view text, FileAccess access) {
    WriteFile(path, AsBytes(text), access);
}

size_t RemoveDeadDrafts(const fs::path& folder) {
    size_t removed = 0;
    // The list is complete before the first removal, so deleting does not disturb the walk.
    for (const std::string& file : ListFiles(folder)) {
        std::error_code error;
        if (IsDeadDraft(fs::path(file).filename().string()) && fs::remove(folder / file, error)) ++removed;
    }
    return removed;
}

fs::path SetAside(const fs::path& path) {
    std::error_code error;
    fs::path aside = path.string() + ".corrupt";
    for (int copy = 2; fs::exists(aside, error); ++copy) aside = fmt::format("{}.{}.corrupt", path.string(), copy);
    fs::rename(path, aside, error);
    if (error) Fail("set aside", path, error.value());
    return aside;
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return files;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // Its own code, so that a file deleted during the walk is skipped and does not end the
        // loop as an error.
        std::error_code vanished;
        if (entry->is_regular_file(vanished)) files.push_back(entry->path().lexically_relative(folder).string());
    }
    if (error) Fail("list", folder, error.value());
    std::ranges::sort(files);
    return files;
}

bool IsContainedPath(std::string_view relativePath) {
    constexpr std::string_view SLASHES = "/\\";
    // A zero byte would end the path early once it is handed to the system as a C string.
    if (relativePath.find_first_of(SLASHES) == 0 || relativePath.find('\0') != std::string_view::npos) return false;
    for (size_t start = 0; start < relativePath.size();) {
        // Whole steps are compared: "a/../b" fails at its second step, while "a..b" is one step
        // and passes.
        const size_t end = std::min(relativePath.find_first_of(SLASHES, start), relativePath.size());
        if (relativePath.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> JoinContained(const fs::path& folder, std::string_view relativePath) {
    if (!IsContainedPath(relativePath)) return std::nullopt;
    return folder / relativePath;
}

fs::path ProgramPath() {
    return fs::read_symlink("/proc/self/exe");
}

}  // namespace engine
