#pragma once

#include "framework/app/Operation.h"
#include "framework/services/downloads/FileResponseData.h"

namespace Tolvex {

class IHttpRequest;

/// Fetches and stores, all at once, those of a set of files that are missing or out of date. It fails, once all have
/// ended, if any could not be fetched, verified or stored.
class FileDownload : public Operation {
public:
    explicit FileDownload(std::vector<FileResponseData> requiredFiles) : m_requiredFiles(std::move(requiredFiles)) {}
    explicit FileDownload(FileResponseData file) : m_requiredFiles{std::move(file)} {}

    static std::vector<FileResponseData> FilterFilesToDownload(std::span<const FileResponseData> files);

    /// It has ended, well or not: see `HasFailed`.
    bool IsComplete() const { return IsStarted() && m_ongoingDownloads.empty(); }
    /// A file could not be stored, for want of room on the device.
    bool RanOutOfSpace() const { return m_diskFull; }
    /// 0..1.
    float Progress() const;
    int64_t TotalBytes() const;
    int64_t DoneBytes() const { return m_doneBytes; }

    int RequiredFileCount() const { return static_cast<int>(m_requiredFiles.size()); }
    int OngoingDownloadCount() const { return static_cast<int>(m_ongoingDownloads.size()); }
    int SuccessDownloadCount() const { return m_successCount; }
    int FailedDownloadCount() const { return m_failedCount; }

protected:
    void OnStart() override;

private:
    class FileDownloadHandler;

    void OnRequestEnded(const FileResponseData& file, IHttpRequest& request);

    std::vector<FileResponseData> m_requiredFiles;
    std::vector<Ptr<IHttpRequest>> m_ongoingDownloads;
    int m_successCount = 0;
    int m_failedCount = 0;
    bool m_diskFull = false;
    int64_t m_doneBytes = 0;
};

}  // namespace Tolvex
