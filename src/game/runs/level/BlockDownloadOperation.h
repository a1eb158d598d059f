#pragma once

#include "framework/app/Operation.h"
#include "game/runs/level/LevelInfo.h"

namespace Scrimlands {

inline constexpr char THUMBNAIL_ENDING[] = ".thumbnail.png";

/// Fetches the files of some levels, and stores their infos once all have arrived. With nothing to fetch it ends within
/// `Start`, so add listeners first.
class BlockDownloadOperation : public Operation {
public:
    BlockDownloadOperation(const TrackResponseData& track, bool loadThumbnails)
        : BlockDownloadOperation(track.levelInfos, track.assets, loadThumbnails) {}
    BlockDownloadOperation(std::span<const LevelInfoResponseData> levelInfos, std::vector<FileResponseData> assets,
                           bool loadThumbnails);

    const std::vector<LevelInfo>& LevelInfos() const { return m_levelInfos; }
    /// Something that was asked for is not on offer: the operation fetches the rest, and then fails.
    void MarkIncomplete() { m_isIncomplete = true; }

protected:
    void OnStart() override;

private:
    void StoreInfos();

    std::vector<LevelInfo> m_levelInfos;
    std::vector<FileResponseData> m_assets;
    bool m_isIncomplete = false;
};

}  // namespace Scrimlands
