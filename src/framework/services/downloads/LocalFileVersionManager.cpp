/*
 * Keeps a register of the version and MD5 digest of downloaded files, and answers from it what
 * must be fetched again. The constructor loads the register and then checks the files on disk
 * against it; the names that pass go into m_existingFiles, which is rebuilt at each start and not
 * stored. A file counts as up to date only when its version, its digest and its presence are all
 * known, so losing one of them leads to a new fetch. Changes are made in memory first, and Save
 * writes the register out whole.
 */
#include "framework/services/downloads/LocalFileVersionManager.h"

#include "engine/files/Files.h"
#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/services/files/FileManager.h"
#include "framework/services/files/Hashes.h"

namespace Tolvex {

constexpr std::string_view CHANNEL = "LFVM";

namespace {

// A file that cannot be read counts as damaged, like one whose digest differs. The letter case of
// the digest does not matter here.
bool IsIntact(const std::filesystem::path& file, const std::string& md5) {
    try {
        return EqualsIgnoreCase(HashGenerator::GenerateMD5Hash(engine::ReadFile(file)), md5);
    } catch (const IOError&) {
        return false;
    }
}

}  // namespace

void FileVersionsData::Serialize(engine::Archive& archive) {
    archive("fileVersions", fileVersions)("fileHashes", fileHashes)("clientVersion", clientVersion);
}

LocalFileVersionManager::LocalFileVersionManager(const std::filesystem::path& downloadsFolder) {
    FileManager& files = App::FileManager();
    files.CreateDirectory(downloadsFolder);
    // The check comes first because LoadCompressedJson logs a missing file as an error, and at a
    // first start there is none. A register that cannot be decoded gives nullopt too, so the
    // manager then begins with an empty one.
    const auto stored =
        files.FileExists(FILE_NAME) ? files.LoadCompressedJson<FileVersionsData>(FILE_NAME) : std::nullopt;
    m_data = stored.value_or(FileVersionsData{.clientVersion = App::Version()});

    std::string lines;
    for (const std::filesystem::path& path : files.GetFilePaths(downloadsFolder, SearchOption::AllDirectories)
                                                 .value_or(std::vector<std::filesystem::path>())) {
        const std::string name = path.filename().string();
        // Left by an earlier SetAside. Counting it would list a damaged file as present.
        if (name.ends_with(".corrupt")) continue;
        // A file that a crash, a full disk or a hand has changed since it was stored is set aside, and so fetched
        // again.
        const auto hash = m_data.fileHashes.find(name);
        if (hash != m_data.fileHashes.end() && !IsIntact(path, hash->second)) {
            files.SetAside(path);
            continue;
        }
        // A file without a stored digest gets here unchecked, but IsVersionHigher still reports it
        // as outdated because the digest is missing.
        m_existingFiles.insert(name);
        lines += fmt::format(" - {} Version {}\n", name, m_data.clientVersion);
    }
    Log::Info(CHANNEL, fmt::format("Found {} files from disk:\n{}", m_existingFiles.size(), lines));
}

// The file is taken to be on disk already; nothing here looks. With saveToDisk false the entry
// stays in memory until a later Save, so a caller can add several files and write once.
void LocalFileVersionManager::AddFileVersion(const std::string& fileName, int version, const std::string& md5hash,
                                             bool saveToDisk) {
    Log::Info(CHANNEL, fmt::format("Adding version {} for file {} with hash {}. (Save to disk {})", version, fileName,
                                   md5hash, saveToDisk ? "True" : "False"));
    m_data.fileVersions[fileName] = version;
    m_data.fileHashes[fileName] = md5hash;
    m_existingFiles.insert(fileName);
    if (saveToDisk) Save();
}

// Drops the records only. The file itself stays on disk.
void LocalFileVersionManager::RemoveFile(const std::string& fileName) {
    m_data.fileVersions.erase(fileName);
    m_data.fileHashes.erase(fileName);
    m_existingFiles.erase(fileName);
    Save();
}

void LocalFileVersionManager::ForgetFilesNamed(const std::string& stem) {
    // The names are gathered first because RemoveFile erases from the map that this loop walks.
    // For the stem "level", "level.json" and "level.bin" match, but "level.v2.json" does not, as
    // its stem is "level.v2".
    std::vector<std::string> names;
    for (const auto& [name, version] : m_data.fileVersions) {
        if (FileManager::ParseFileName(name) == stem) names.push_back(name);
    }
    for (const std::string& name : names) {
        Log::Info(CHANNEL, fmt::format("Forgetting {}, which is to be fetched again", name));
        RemoveFile(name);
    }
}

bool LocalFileVersionManager::IsVersionHigher(const std::string& fileName, int version) const {
    bool known = true;
    // The loop does not stop at the first gap, so the log names each thing that is missing.
    for (const auto& [what, present] : {std::pair{"File version", m_data.fileVersions.contains(fileName)},
                                        std::pair{"Existing file", FileExists(fileName)},
                                        std::pair{"File hash", m_data.fileHashes.contains(fileName)}}) {
        if (present) continue;
        known = false;
        Log::Info(
            CHANNEL,
            fmt::format("{} not present in local storage for file {}. Considering version {} as a higher version.",
                        what, fileName, version));
    }
    // With version 3 stored, 4 gives true, while 3 and 2 give false.
    return !known || GetFileVersion(fileName) < version;
}

bool LocalFileVersionManager::HashMatch(const std::string& fileName, const std::string& hash) const {
    if (m_data.fileHashes.contains(fileName)) return m_data.fileHashes.at(fileName) == hash;
    Log::Info(CHANNEL, "No hash file found for file " + fileName + ". Hash cannot match.");
    return false;
}

int LocalFileVersionManager::GetFileVersion(const std::string& fileName) const {
    return m_data.fileVersions.contains(fileName) ? m_data.fileVersions.at(fileName) : -1;
}

// One version serves the whole register, so every existing file gets the same answer.
std::optional<std::string> LocalFileVersionManager::GetFileClientVersion(const std::string& fileName) const {
    return FileExists(fileName) ? std::optional(m_data.clientVersion) : std::nullopt;
}

// Looks at the recorded names, not at the disk, and compares plain endings: "json" would also
// match "ajson", ".json" would not.
bool LocalFileVersionManager::HasAnyWithExtension(std::string_view extension) const {
    return std::ranges::any_of(m_data.fileVersions,
                               [&](const auto& entry) { return entry.first.ends_with(extension); });
}

void LocalFileVersionManager::Save() const {
    Log::Info(CHANNEL, fmt::format("Saving local storage file version information to disk to path  with filename {}.",
                                   FILE_NAME));
    // A failure is logged, and costs no more than fetching the files again at the next start.
    App::FileManager().SaveCompressedJson(m_data, {}, FILE_NAME, true);
}

}  // namespace Tolvex
