/*
 * Checks a downloaded file, hands it to the handler for its name and records its version. SaveFile
 * computes the digest once, for both the check and the record. Store rejects a bad name or digest
 * before any handler sees the file. Only a stored file is recorded and then announced through
 * OnFileSaved.
 */
#include "framework/services/downloads/DownloadManager.h"

#include "engine/files/Files.h"
#include "foundation/text/Strings.h"
#include "foundation/util/TypeName.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/services/downloads/LocalFileVersionManager.h"
#include "framework/services/files/Hashes.h"

namespace Tolvex {

void DownloadedFileSaver::RegisterHandler(const std::string& extension, Ptr<DownloadedFileHandler> handler) {
    for (auto& [ending, registered] : m_handlers) {
        if (ending != extension) continue;
        Log::AppWarning("Overriding download handler for extension: " + extension);
        // Replaced in place, so the new handler keeps the old one's rank among the endings.
        registered = std::move(handler);
        return;
    }
    m_handlers.emplace_back(extension, std::move(handler));
}

FileOperationResult DownloadedFileSaver::SaveFile(const DownloadedFile& downloadedFile) {
    const FileResponseData& file = downloadedFile.file;
    const std::string digest = HashGenerator::GenerateMD5Hash(downloadedFile.data);
    if (FileOperationResult result = Store(downloadedFile, digest); result.HasErrors()) {
        Log::AppError(fmt::format("Failed to save downloaded file: {}\n{}", file.name, result.Error()));
        return result;
    }
    // Recorded only after the store succeeded: FileDownload asks these records what to fetch, and
    // would skip a file that was never written. Listeners run after this and find the new version.
    App::LocalFileVersionManager().AddFileVersion(file.name, file.version, digest, true);
    OnFileSaved.Raise(downloadedFile);
    return {};
}

FileOperationResult DownloadedFileSaver::Store(const DownloadedFile& downloadedFile, const std::string& digest) const {
    const FileResponseData& file = downloadedFile.file;
    // Handlers join the name to their folder, so this must come before any write.
    if (file.name.empty() || !engine::IsContainedPath(file.name))
        return FileOperationResult("Its name leaves the folder.");
    // A file listed without an MD5 skips the comparison. Case is ignored, so "AB12" matches
    // "ab12".
    if (!file.md5.empty() && !EqualsIgnoreCase(file.md5, digest))
        return FileOperationResult("Its MD5 is not the listed one.");

    // With ".zip" registered before ".level.zip", "a.level.zip" goes to the ".zip" handler, so
    // longer endings must be registered first.
    const auto found =
        std::ranges::find_if(m_handlers, [&](const auto& entry) { return file.name.ends_with(entry.first); });
    const bool isDefault = found == m_handlers.end();
    DownloadedFileHandler* handler = (isDefault ? m_defaultHandler : found->second).Get();
    if (!handler) return FileOperationResult("It has no handler.");
    Log::AppInfo(fmt::format("Saving downloaded file {} with {}handler {}.", file.name, isDefault ? "default " : "",
                             TypeName(typeid(*handler))));
    return handler->Save(downloadedFile, m_folder);
}

}  // namespace Tolvex
