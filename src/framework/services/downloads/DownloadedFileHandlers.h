/*
 * Defines the handlers that DownloadedFileSaver picks by a file's ending. The base holds a
 * subfolder, the binary handler writes the bytes there, and the archive handlers add an extraction
 * step on top. A new kind of archive needs only its own Extract, since Save already stores the
 * file and passes on errors.
 */
#pragma once

#include "framework/services/downloads/FileResponseData.h"
#include "framework/services/files/FileOperationResult.h"

namespace Tolvex {

struct DownloadedFile {
    FileResponseData file;
    Bytes data;

    // Goes by the ending alone and minds the case: "music.bank" is one, "music.BANK" is not.
    bool IsSoundBank() const { return file.name.ends_with(".bank"); }
};

/// Stores one kind of downloaded file.
class DownloadedFileHandler : public Object {
public:
    // The subfolder is joined to the folder given to Save; when empty, files go straight into that
    // folder.
    explicit DownloadedFileHandler(std::filesystem::path subfolder = {}) : m_subfolder(std::move(subfolder)) {}

    const std::filesystem::path& Subfolder() const { return m_subfolder; }
    virtual FileOperationResult Save(const DownloadedFile& file, const std::filesystem::path& relativeFolder) = 0;

private:
    std::filesystem::path m_subfolder;
};

/// Stores the bytes as they came.
class BinaryFileHandler : public DownloadedFileHandler {
public:
    using DownloadedFileHandler::DownloadedFileHandler;
    FileOperationResult Save(const DownloadedFile& file, const std::filesystem::path& relativeFolder) override;
};

// Saves just as BinaryFileHandler does; its own type shows in the saver's log line.
class AssetBundleHandler : public BinaryFileHandler {
public:
    using BinaryFileHandler::BinaryFileHandler;
};

class SoundBankHandler : public BinaryFileHandler {
public:
    using BinaryFileHandler::BinaryFileHandler;
};

/// Stores an archive, and extracts it into a folder of the data folder.
class ZipFileHandler : public BinaryFileHandler {
public:
    ZipFileHandler(std::filesystem::path subfolder, std::filesystem::path extractDirectory)
        : BinaryFileHandler(std::move(subfolder)), m_extractDirectory(std::move(extractDirectory)) {}

    FileOperationResult Save(const DownloadedFile& file, const std::filesystem::path& relativeFolder) override;

protected:
    // `sourcePath` is the folder that holds the archive, not the archive itself; its name comes
    // from `file`. An override can change the destination and call this one.
    virtual FileOperationResult Extract(const DownloadedFile& file, const std::filesystem::path& sourcePath,
                                        const std::filesystem::path& destinationPath);

private:
    std::filesystem::path m_extractDirectory;
};

/// Extracts each archive into a folder named after it.
class LevelFileHandler : public ZipFileHandler {
public:
    using ZipFileHandler::ZipFileHandler;

protected:
    FileOperationResult Extract(const DownloadedFile& file, const std::filesystem::path& sourcePath,
                                const std::filesystem::path& destinationPath) override;
};

}  // namespace Tolvex
