#pragma once

#include "framework/app/Operation.h"
#include "game/runs/level/LevelInfo.h"

namespace Scrimlands {

inline constexpr char THUMBNAIL_ENDING[] = ".thumbnail.png";

/// Whether the level's stored package reads. One that does not is forgotten by the level store, so that its next
/// download fetches it again.
bool CanReadLevelPackage(const std::string& levelId);

/// Fetches the files of some levels, and stores their infos once all have arrived. A level that is stored but cannot
/// be read is fetched again, once; the operation fails if one still cannot be read, so that nothing enters it. With
/// nothing to fetch it ends within `Start`, so add listeners first.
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
    void Download();
    void StoreInfos();
    /// The ids of the packages among the files that cannot be read, which the level store has forgotten.
    std::vector<std::string> UnreadablePackages() const;

    std::vector<LevelInfo> m_levelInfos;
    std::vector<FileResponseData> m_assets;
    bool m_isIncomplete = false;
    bool m_isFetchingAgain = false;
};

}  // namespace Scrimlands
