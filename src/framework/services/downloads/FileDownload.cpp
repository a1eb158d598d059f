/*
 * Runs the requests for a set of files and ends the operation when the last one has ended. OnStart
 * filters out files that are up to date and starts one request for each of the others. Successes
 * and failures both come back through OnRequestEnded, which saves the file, updates the counters
 * and checks whether any request is left.
 */
#include "framework/services/downloads/FileDownload.h"

#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/services/downloads/DownloadManager.h"
#include "framework/services/downloads/LocalFileVersionManager.h"
#include "framework/services/http/HttpManager.h"
#include "framework/services/http/HttpUtils.h"

namespace Tolvex {

class FileDownload::FileDownloadHandler : public IResponseHandler {
public:
    // Both outcomes take the same path, because OnRequestEnded asks the request itself whether it
    // had errors.
    FileDownloadHandler(FileDownload& download, const FileResponseData& file)
        : m_onEnded(Bind(&download, &FileDownload::OnRequestEnded, file)) {}

    void OnSuccess(IHttpRequest& request) override { m_onEnded(request); }
    void OnFailure(IHttpRequest& request) override { m_onEnded(request); }

private:
    std::function<void(IHttpRequest&)> m_onEnded;
};

std::vector<FileResponseData> FileDownload::FilterFilesToDownload(std::span<const FileResponseData> files) {
    const auto& versions = App::LocalFileVersionManager();
    std::vector<FileResponseData> needed;
    for (const FileResponseData& file : files) {
        // Either reason is enough: a file whose hash matches is still fetched when the listed
        // version is higher.
        const bool isNewer = versions.IsVersionHigher(file.name, file.version);
        if (!versions.HashMatch(file.name, file.md5) || isNewer) needed.push_back(file);
    }
    return needed;
}

float FileDownload::Progress() const {
    if (!IsStarted()) return 0;
    // Also keeps the division below from zero, since a started download without files is complete.
    // It gives 1 after failures too.
    if (IsComplete()) return 1;
    float done = static_cast<float>(m_successCount);
    // With four files, one stored and two halfway, this gives (1 + 0.5 + 0.5) / 4 = 0.5.
    for (const Ptr<IHttpRequest>& request : m_ongoingDownloads) done += request->DownloadProgress();
    return std::min(done / static_cast<float>(RequiredFileCount()), 1.0f);
}

int64_t FileDownload::TotalBytes() const {
    int64_t total = 0;
    for (const FileResponseData& file : m_requiredFiles) total += file.size;
    return total;
}

void FileDownload::OnStart() {
    const std::vector<FileResponseData> files = FilterFilesToDownload(m_requiredFiles);
    // Without requests OnRequestEnded would never run, so the operation has to end here.
    if (files.empty()) return OperationSuccess();

    Log::AppInfo(fmt::format("Downloading {} files.", files.size()));
    for (const FileResponseData& file : files) {
        const auto handler = std::make_shared<FileDownloadHandler>(*this, file);
        m_ongoingDownloads.push_back(App::HttpManager().SendFileDownloadRequest(HttpMethod::GET, file.url, handler));
    }
}

void FileDownload::OnRequestEnded(const FileResponseData& file, IHttpRequest& request) {
    // Removed first, so that the check at the end finds the list empty on the last request.
    std::erase(m_ongoingDownloads, &request);
    const ByteSpan body = request.ResponseContent();
    const FileOperationResult saved = request.HasErrors()
                                          ? FileOperationResult("The download failed.")
                                          : App::DownloadManager().SaveFile({file, Bytes(body.begin(), body.end())});
    // Once set it stays set, whatever later files do. A failed request does not set it, only a
    // failed save.
    m_diskFull |= saved.IsDiskFull();
    if (!saved.HasErrors()) {
        Log::AppInfo("Downloaded file " + file.name + " successfully.");
        ++m_successCount;
        // Adds the listed size, as TotalBytes does, so the two can be compared.
        m_doneBytes += file.size;
    } else {
        Log::AppInfo(fmt::format("Failed to download file {} from url {}.", file.name, HttpUtils::Redacted(file.url)));
        ++m_failedCount;
    }
    // One failure does not stop the others: if the first of three fails, the operation fails only
    // after the third has ended.
    if (m_ongoingDownloads.empty()) m_failedCount > 0 ? OperationFailure() : OperationSuccess();
}

}  // namespace Tolvex
