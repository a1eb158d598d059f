/*
 * Writes downloaded files to disk and unpacks the archives among them. ZipFileHandler::Save stores
 * the archive through the binary handler, then calls the virtual Extract, where the level handler
 * picks a folder for each level before it goes on to the common unzip.
 */
#include "framework/services/downloads/DownloadedFileHandlers.h"

#include "framework/app/App.h"
#include "framework/levels/model/BaseLevelInfo.h"
#include "framework/services/files/FileManager.h"

namespace Tolvex {

namespace fs = std::filesystem;

FileOperationResult BinaryFileHandler::Save(const DownloadedFile& file, const fs::path& relativeFolder) {
    return App::FileManager().SaveBytes(file.data, relativeFolder / Subfolder(), file.file.name, false);
}

FileOperationResult ZipFileHandler::Save(const DownloadedFile& file, const fs::path& relativeFolder) {
    // The archive must be on disk first, as Extract reads it from that same folder. If unpacking
    // fails, the whole save fails and the saver records no version.
    const FileOperationResult saved = BinaryFileHandler::Save(file, relativeFolder);
    return saved.HasErrors() ? saved : Extract(file, relativeFolder / Subfolder(), m_extractDirectory);
}

FileOperationResult ZipFileHandler::Extract(const DownloadedFile& file, const fs::path& sourcePath,
                                            const fs::path& destinationPath) {
    return App::FileManager().UnzipFile(sourcePath, file.file.name, destinationPath, true);
}

FileOperationResult LevelFileHandler::Extract(const DownloadedFile& file, const fs::path& sourcePath,
                                              const fs::path& destinationPath) {
    // Each level unpacks into a folder named by its id, and only there: a name such as "..block" would unpack over
    // the folder of every level.
    const std::string levelId = FileManager::ParseFileName(file.file.name);
    if (!IsValidLevelId(levelId))
        return FileOperationResult(fmt::format("The level file \"{}\" names no level", file.file.name));
    // For the id "abc" the files land in "abc" under the extract directory, apart from other
    // levels.
    return ZipFileHandler::Extract(file, sourcePath, destinationPath / levelId);
}

}  // namespace Tolvex
