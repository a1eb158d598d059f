#include "game/runs/level/BlockDownloadOperation.h"

#include "framework/levels/model/LevelManager.h"
#include "framework/services/downloads/FileDownload.h"
#include "game/runs/level/Level.h"

namespace Scrimlands {

BlockDownloadOperation::BlockDownloadOperation(std::span<const LevelInfoResponseData> levelInfos,
                                               std::vector<FileResponseData> assets, bool loadThumbnails)
    : m_assets(std::move(assets)) {
    for (const LevelInfoResponseData& info : levelInfos) m_levelInfos.push_back(ToLevelInfo(info));
    if (!loadThumbnails) {
        std::erase_if(m_assets, [](const FileResponseData& file) { return file.name.ends_with(THUMBNAIL_ENDING); });
    }
}

void BlockDownloadOperation::OnStart() {
    const Ptr<FileDownload> download = New<FileDownload>(m_assets);
    download->OnSuccess.Add(this, &BlockDownloadOperation::StoreInfos);
    download->OnFailure.Add(this, [weak = Weak<BlockDownloadOperation>(this)] {
        if (BlockDownloadOperation* operation = weak.Get()) operation->OperationFailure();
    });
    download->Start();
}

void BlockDownloadOperation::StoreInfos() {
    for (const LevelInfo& info : m_levelInfos) Level::Store().SaveLevelInfo(info);
    if (m_isIncomplete) {
        OperationFailure();
    } else {
        OperationSuccess();
    }
}

}  // namespace Scrimlands
