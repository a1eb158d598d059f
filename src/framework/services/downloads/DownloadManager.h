#pragma once

#include "framework/app/Manager.h"
#include "framework/services/downloads/DownloadedFileHandlers.h"

namespace Tolvex {

/// Stores each downloaded file through the handler of its name's ending, and records its version.
class DownloadedFileSaver {
public:
    explicit DownloadedFileSaver(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return m_folder; }

    /// Of the endings that match a name, the first registered wins.
    void RegisterHandler(const std::string& extension, Ptr<DownloadedFileHandler> handler);
    void RegisterDefaultHandler(Ptr<DownloadedFileHandler> handler) { m_defaultHandler = std::move(handler); }

    /// False, and nothing is recorded, when the name leaves the folder, the digest is wrong or the write fails.
    FileOperationResult SaveFile(const DownloadedFile& downloadedFile);

    Event<const DownloadedFile&> OnFileSaved;

private:
    FileOperationResult Store(const DownloadedFile& downloadedFile, const std::string& digest) const;

    std::filesystem::path m_folder;
    Ptr<DownloadedFileHandler> m_defaultHandler = New<BinaryFileHandler>();
    std::vector<std::pair<std::string, Ptr<DownloadedFileHandler>>> m_handlers;
};

/// The application's saver of downloads.
class DownloadManager : public Manager, public DownloadedFileSaver {
public:
    using DownloadedFileSaver::DownloadedFileSaver;

protected:
    void OnDispose() override {}
};

}  // namespace Tolvex
