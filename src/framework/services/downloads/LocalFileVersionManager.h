#pragma once

#include "framework/app/Manager.h"

namespace engine {
class Archive;
}

namespace Tolvex {

/// The stored register. Its keys are bare file names.
struct FileVersionsData {
    std::map<std::string, int> fileVersions;
    std::map<std::string, std::string> fileHashes;
    /// The application's version when the register was first made.
    std::string clientVersion;

    void Serialize(engine::Archive& archive);
};

/// Knows the version and digest of every downloaded file, and so what must be fetched.
class LocalFileVersionManager : public Manager {
public:
    static constexpr std::string_view FILE_NAME = "fileVersions";

    explicit LocalFileVersionManager(const std::filesystem::path& downloadsFolder);

    void AddFileVersion(const std::string& fileName, int version, const std::string& md5hash, bool saveToDisk);
    void RemoveFile(const std::string& fileName);
    /// Forgets every file whose name up to its last "." is this, so that it is fetched again.
    void ForgetFilesNamed(const std::string& stem);

    /// True also when the file, or anything about it, is missing.
    bool IsVersionHigher(const std::string& fileName, int version) const;
    bool HashMatch(const std::string& fileName, const std::string& hash) const;

    /// -1 for an unknown file.
    int GetFileVersion(const std::string& fileName) const;
    std::optional<std::string> GetFileClientVersion(const std::string& fileName) const;
    bool FileExists(const std::string& fileName) const { return m_existingFiles.contains(fileName); }
    bool HasAnyWithExtension(std::string_view extension) const;

protected:
    void OnDispose() override {}

private:
    void Save() const;

    FileVersionsData m_data;
    std::set<std::string> m_existingFiles;
};

}  // namespace Tolvex
