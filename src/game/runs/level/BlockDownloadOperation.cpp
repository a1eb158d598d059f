/*
 * Downloads a set of level files, saves the level infos that go with them, and checks that each
 * level package among the files can be read. Control runs from OnStart through Download to
 * StoreInfos, which either ends the operation or goes back to Download for a second and last
 * round. Both rounds use the same file list, which the constructor has already filtered.
 */
#include "game/runs/level/BlockDownloadOperation.h"

#include "framework/app/Log.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/services/downloads/FileDownload.h"
#include "game/runs/level/Level.h"
#include "game/shell/Game.h"

namespace Scrimlands {

bool CanReadLevelPackage(const std::string& levelId) {
    return bool(Level::Store().GetLevelPackage(levelId));
}

BlockDownloadOperation::BlockDownloadOperation(std::span<const LevelInfoResponseData> levelInfos,
                                               std::vector<FileResponseData> assets, bool loadThumbnails)
    : m_assets(std::move(assets)) {
    for (const LevelInfoResponseData& info : levelInfos) m_levelInfos.push_back(ToLevelInfo(info));
    if (!loadThumbnails) {
        std::erase_if(m_assets, [](const FileResponseData& file) { return file.name.ends_with(THUMBNAIL_ENDING); });
    }
}

void BlockDownloadOperation::OnStart() {
    Download();
}

void BlockDownloadOperation::Download() {
    const Ptr<FileDownload> download = New<FileDownload>(m_assets);
    download->OnSuccess.Add(this, &BlockDownloadOperation::StoreInfos);
    download->OnFailure.Add(this, [weak = Weak<BlockDownloadOperation>(this)] {
        if (BlockDownloadOperation* operation = weak.Get()) operation->OperationFailure();
    });
    download->Start();
}

void BlockDownloadOperation::StoreInfos() {
    // Runs in each round, before the packages are checked, so the infos stay stored even if the
    // operation then fails.
    for (const LevelInfo& info : m_levelInfos) Level::Store().SaveLevelInfo(info);
    if (const std::vector<std::string> unreadable = UnreadablePackages(); !unreadable.empty()) {
        // The exchange returns the old flag while setting it: false the first time, which starts
        // the second round, and true after that, which falls through to the failure.
        if (!std::exchange(m_isFetchingAgain, true)) {
            Log::Warning(fmt::format("Fetching again the levels that cannot be read: {}", Join(unreadable, ", ")));
            return Download();
        }
        Log::Error(fmt::format("The levels cannot be read, though fetched again: {}", Join(unreadable, ", ")));
        return OperationFailure();
    }
    if (m_isIncomplete) {
        OperationFailure();
    } else {
        OperationSuccess();
    }
}

std::vector<std::string> BlockDownloadOperation::UnreadablePackages() const {
    std::vector<std::string> unreadable;
    for (const FileResponseData& file : m_assets) {
        // For a name without a dot, rfind gives npos and adding 1 wraps to 0, so the whole name
        // counts as the extension.
        const std::string_view extension = std::string_view(file.name).substr(file.name.rfind('.') + 1);
        if (extension != Game::FILE_EXTENSION_BLOCK && extension != Game::FILE_EXTENSION_TRACK) continue;
        const std::string id = file.name.substr(0, file.name.rfind('.'));
        if (!CanReadLevelPackage(id)) unreadable.push_back(id);
    }
    return unreadable;
}

}  // namespace Scrimlands
