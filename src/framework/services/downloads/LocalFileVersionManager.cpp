#include "framework/services/downloads/LocalFileVersionManager.h"

#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/services/files/FileManager.h"

namespace Tolvex {

constexpr std::string_view CHANNEL = "LFVM";

void FileVersionsData::Serialize(engine::Archive& archive) {
    archive("fileVersions", fileVersions)("fileHashes", fileHashes)("clientVersion", clientVersion);
}

LocalFileVersionManager::LocalFileVersionManager(const std::filesystem::path& downloadsFolder) {
    FileManager& files = App::FileManager();
    files.CreateDirectory(downloadsFolder);
    const auto stored =
        files.FileExists(FILE_NAME) ? files.LoadCompressedJson<FileVersionsData>(FILE_NAME) : std::nullopt;
    m_data = stored.value_or(FileVersionsData{.clientVersion = App::Version()});

    std::string lines;
    for (const std::string& name : files.ListFileNames(downloadsFolder)) {
        m_existingFiles.insert(name);
        lines += fmt::format(" - {} Version {}\n", name, m_data.clientVersion);
    }
    Log::Info(CHANNEL, fmt::format("Found {} files from disk:\n{}", m_existingFiles.size(), lines));
}

void LocalFileVersionManager::AddFileVersion(const std::string& fileName, int version, const std::string& md5hash,
                                             bool saveToDisk) {
    Log::Info(CHANNEL, fmt::format("Adding version {} for file {} with hash {}. (Save to disk {})", version, fileName,
                                   md5hash, saveToDisk ? "True" : "False"));
    m_data.fileVersions[fileName] = version;
    m_data.fileHashes[fileName] = md5hash;
    m_existingFiles.insert(fileName);
    if (saveToDisk) Save();
}

void LocalFileVersionManager::RemoveFile(const std::string& fileName) {
    m_data.fileVersions.erase(fileName);
    m_data.fileHashes.erase(fileName);
    m_existingFiles.erase(fileName);
    Save();
}

bool LocalFileVersionManager::IsVersionHigher(const std::string& fileName, int version) const {
    bool known = true;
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

std::optional<std::string> LocalFileVersionManager::GetFileClientVersion(const std::string& fileName) const {
    return FileExists(fileName) ? std::optional(m_data.clientVersion) : std::nullopt;
}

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
