#pragma once

#include "framework/app/Manager.h"
#include "framework/services/files/FileOperationResult.h"
#include "framework/services/serialization/JsonConversions.h"

namespace engine {
class Texture2D;
}

namespace Tolvex {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

/// The files of the data folder. A write chooses whether to encrypt; a read finds that out by itself.
///
/// No path leaves the folder: with one that would, nothing exists or is read, a write fails, and everything else
/// raises `FormatError`. A file that cannot be decrypted or decoded is set aside and counts as missing.
class FileManager : public Manager {
public:
    using Path = std::filesystem::path;

    static constexpr std::string_view ENCRYPTED_FILE_HEADER = "QN000000000000QN";
    static constexpr int DEFAULT_ATTEMPTS = 10;

    FileManager(Path basePath, Bytes aesKey, Bytes aesIV);

    /// The file name of a path up to its last ".".
    static std::string ParseFileName(const Path& filePath) { return filePath.stem().string(); }

    Path ToAbsolutePath(const Path& relativePath, const Path& fileName = {}) const;
    bool FileExists(const Path& relativePath, const Path& fileName = {}) const;
    void DeleteFile(const Path& relativePath, const Path& fileName);
    /// Renames a damaged file to end in ".corrupt", so that the next write does not destroy what is left of it.
    void SetAside(const Path& relativePath, const Path& fileName = {});

    void CreateDirectory(const Path& relativePath);
    bool DirectoryExists(const Path& relativePath) const;
    void DeleteDirectory(const Path& relativePath, bool deleteContents);
    void CopyDirectory(const Path& relativeSourcePath, const Path& relativeTargetPath, bool overrideExisting);
    void MoveDirectory(const Path& relativeSourcePath, const Path& relativeTargetPath);
    /// With `overwrite`, each top-level file or folder of the archive replaces its namesake whole. An archive that is
    /// corrupt, or has a name that leaves the destination, changes nothing.
    FileOperationResult UnzipFile(const Path& relativeSourcePath, const Path& fileName, const Path& relativeDestination,
                                  bool overwrite);

    /// Bare names, at any depth. An extension is given without its dot.
    std::vector<std::string> ListFileNames(const Path& relativePath, std::string_view extension = {}) const;
    /// Absolute paths; none when the folder is missing.
    std::optional<std::vector<Path>> GetFilePaths(const Path& relativePath, SearchOption searchOption) const;
    std::optional<std::vector<Path>> GetFilePaths(const Path& relativePath, std::string_view fileExtension) const;

    // A write that fails is logged and leaves the old file whole.
    FileOperationResult SaveBytes(ByteSpan bytes, const Path& relativePath, const Path& fileName, bool encrypt,
                                  int attempts = DEFAULT_ATTEMPTS);
    FileOperationResult SaveText(std::string_view text, const Path& relativePath, const Path& fileName, bool encrypt,
                                 int attempts = DEFAULT_ATTEMPTS) {
        return SaveBytes(AsBytes(text), relativePath, fileName, encrypt, attempts);
    }
    /// Appends ".png" to the name.
    FileOperationResult SavePng(const engine::Texture2D& texture, const Path& relativePath,
                                const std::string& fileName);
    template <class T>
    FileOperationResult SaveCompressedJson(const T& value, const Path& relativePath, const Path& fileName,
                                           bool encrypt) {
        return SaveBytes(JsonConversions::ToCompressedJson(value), relativePath, fileName, encrypt);
    }

    /// A missing file is logged.
    std::optional<Bytes> LoadBytes(const Path& relativePath, const Path& fileName = {});
    /// A missing file is not logged.
    std::optional<std::string> LoadText(const Path& relativePath, const Path& fileName = {});
    /// Empty when the file is missing or is no image.
    Ptr<engine::Texture2D> LoadPng(const Path& relativePath, const Path& fileName);

    template <class T>
    std::optional<T> LoadJson(const Path& relativePath, const Path& fileName = {}) {
        const std::optional<std::string> text = LoadText(relativePath, fileName);
        std::optional<T> value = text ? JsonConversions::FromJson<T>(*text) : std::nullopt;
        if (text && !value) SetAside(relativePath, fileName);
        return value;
    }

    template <class T>
    std::optional<T> LoadCompressedJson(const Path& relativePath, const Path& fileName = {}) {
        const std::optional<Bytes> bytes = LoadBytes(relativePath, fileName);
        std::optional<T> value = bytes ? JsonConversions::FromCompressedJson<T>(*bytes) : std::nullopt;
        if (bytes && !value) SetAside(relativePath, fileName);
        return value;
    }

    // The read-only files that come with the program.
    static std::optional<Bytes> LoadBytesFromStreaming(const Path& relativePath);
    static std::optional<std::string> LoadTextFromStreaming(const Path& relativePath);

protected:
    void OnDispose() override {}

private:
    std::optional<Path> Resolve(const Path& relativePath, const Path& fileName) const;
    Bytes Encrypt(ByteSpan plain) const;

    Path m_basePath;
    Bytes m_aesKey;
    Bytes m_aesIV;
};

}  // namespace Tolvex
