/*
 * Keeps the blocks on offer by level id, and serves their downloads and thumbnails. Login data
 * fills the map, and each new set of blocks replaces the old one entirely. Downloads gather the
 * infos and files of the requested blocks into one BlockDownloadOperation. Thumbnails go through
 * the block's own entry, which caches the texture, lets simultaneous requests share one load, and
 * holds off new attempts for a while after a failure.
 */
#include "game/runs/level/BlockManager.h"

#include "engine/graphics/Texture.h"
#include "framework/app/Log.h"
#include "framework/services/downloads/FileDownload.h"
#include "framework/services/files/FileManager.h"
#include "game/protocol/messages/Login.h"
#include "game/runs/level/BlockDownloadOperation.h"

namespace Scrimlands {

namespace {

/// After a thumbnail failed to load, requests are answered with none for this long rather than fetching it again.
constexpr float THUMBNAIL_RETRY_DELAY = 30;

/// Where the game's download handler puts thumbnails.
std::filesystem::path ThumbnailFolder() {
    return std::filesystem::path(App::DOWNLOADS_FOLDER) / "Thumbnail";
}

}  // namespace

/// One block on offer: its info, its files, and its thumbnail once loaded.
class BlockManager::BlockData : public Object {
public:
    BlockData(LevelInfoResponseData levelInfo, std::vector<FileResponseData> assets)
        : m_levelInfo(std::move(levelInfo)), m_assets(std::move(assets)) {}

    const LevelInfoResponseData& LevelInfo() const { return m_levelInfo; }
    const std::vector<FileResponseData>& Assets() const { return m_assets; }

    // Answers at once from the cache, or with an empty texture when the block has no thumbnail
    // file or a load failed recently. Otherwise the callback waits for the load. An empty callback
    // is allowed and just starts the load.
    void LoadThumbnail(ThumbnailCallback callback) {
        if (m_thumbnail) {
            if (callback) callback(m_thumbnail);
            return;
        }
        const auto asset = std::ranges::find_if(
            m_assets, [](const FileResponseData& file) { return file.name.ends_with(THUMBNAIL_ENDING); });
        if (asset == m_assets.end()) {
            Log::Error("Failed to load block thumbnail. Thumbnail asset missing: " + m_levelInfo.levelId);
            if (callback) callback({});
            return;
        }
        // With a failure at 100 s and a delay of 30, a request at 120 s gets an empty texture, and
        // one at 130 s starts a new load.
        if (!m_loadThumbnailOperation && m_failedAt &&
            App::RealtimeSinceStartup() < *m_failedAt + THUMBNAIL_RETRY_DELAY) {
            if (callback) callback({});
            return;
        }
        // Queued before the check for a running load, so that a request made meanwhile is answered
        // by that load instead of starting another.
        m_loadThumbnailCompleted.push_back(std::move(callback));
        if (m_loadThumbnailOperation) return;
        m_loadThumbnailOperation = New<LoadThumbnailOperation>(*asset);
        m_loadThumbnailOperation->OnCompleted.Add(this, &BlockData::OnThumbnailLoaded);
        m_loadThumbnailOperation->Start();
    }

    // Requests still waiting are dropped without their callbacks being called.
    void Dispose() {
        m_loadThumbnailCompleted.clear();
        m_loadThumbnailOperation = {};
        m_thumbnail = {};
    }

private:
    void OnThumbnailLoaded(OperationWith<Ptr<engine::Texture2D>>& load) {
        m_thumbnail = load.HasFailed() ? Ptr<engine::Texture2D>() : load.ResponseData();
        // A success clears the time of failure; a failure starts the delay anew.
        m_failedAt = m_thumbnail ? std::nullopt : std::optional(App::RealtimeSinceStartup());
        m_loadThumbnailOperation = {};
        // The list is moved out, and the result and operation are settled first, so a callback may
        // ask for the thumbnail again without changing the list being walked.
        const std::vector<ThumbnailCallback> waiting = std::move(m_loadThumbnailCompleted);
        m_loadThumbnailCompleted.clear();
        for (const ThumbnailCallback& callback : waiting) {
            if (callback) callback(m_thumbnail);
        }
    }

    LevelInfoResponseData m_levelInfo;
    std::vector<FileResponseData> m_assets;
    Ptr<engine::Texture2D> m_thumbnail;
    Ptr<LoadThumbnailOperation> m_loadThumbnailOperation;
    std::vector<ThumbnailCallback> m_loadThumbnailCompleted;
    std::optional<float> m_failedAt;
};

void BlockManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const auto* login = dynamic_cast<const TXLoginResponse*>(&loginResponse);
    // Thrown before the map is touched, so the present blocks survive a response of another type.
    if (!login) throw std::invalid_argument("Invalid login data");
    ApplyBlocks(login->gameData.blocks);
}

void BlockManager::ApplyBlocks(const BlocksResponseData& blocks) {
    // Entries are disposed before they are dropped, so that callbacks waiting on the old blocks
    // are not called later.
    for (auto& [id, block] : m_blocks) block->Dispose();
    m_blocks.clear();
    for (const LevelInfoResponseData& info : blocks.levelInfos) {
        const auto assets = blocks.assets.find(info.levelId);
        // A block without listed files is still on offer, with an empty file list. If an id occurs
        // twice among the infos, the last one wins.
        m_blocks[info.levelId] =
            New<BlockData>(info, assets == blocks.assets.end() ? std::vector<FileResponseData>{} : assets->second);
    }
}

// Unknown ids are skipped, not fatal: for one known and one unknown id, the files of the known
// block are still fetched, and then onEnded receives false.
Ptr<Operation> BlockManager::DownloadBlocks(std::span<const std::string> blockIds, DownloadCallback onEnded) {
    std::vector<LevelInfoResponseData> infos;
    std::vector<FileResponseData> assets;
    bool incomplete = false;
    for (const std::string& id : blockIds) {
        const auto block = m_blocks.find(id);
        if (block == m_blocks.end()) {
            Log::Error("Failed to download block: " + id);
            incomplete = true;
            continue;
        }
        infos.push_back(block->second->LevelInfo());
        assets.insert(assets.end(), block->second->Assets().begin(), block->second->Assets().end());
    }
    const Ptr<BlockDownloadOperation> download = New<BlockDownloadOperation>(infos, std::move(assets), true);
    // A block that is not on offer cannot be had: the download says so rather than succeeding without it.
    if (incomplete) download->MarkIncomplete();
    if (onEnded) {
        download->OnSuccess.Add(this, [onEnded] { onEnded(true); });
        download->OnFailure.Add(this, [onEnded] { onEnded(false); });
    }
    download->Start();
    return download;
}

// An unknown id gives an empty pointer here, whereas DownloadBlocks returns an operation that ends
// in failure, so callers must check the result.
Ptr<Operation> BlockManager::DownloadBlock(const std::string& blockId) {
    if (!HasBlock(blockId)) {
        Log::Error("Failed to download block: " + blockId);
        return {};
    }
    // The span views the caller's string without copying it, which suffices because DownloadBlocks
    // reads the ids before it returns.
    return DownloadBlocks(std::span(&blockId, 1));
}

void BlockManager::LoadThumbnail(const std::string& blockId, ThumbnailCallback callback) {
    const auto block = m_blocks.find(blockId);
    if (block == m_blocks.end()) {
        Log::Error("Failed to load block thumbnail. Block missing: " + blockId);
        return;
    }
    block->second->LoadThumbnail(std::move(callback));
}

void BlockManager::OnDispose() {
    for (auto& [id, block] : m_blocks) block->Dispose();
    m_blocks.clear();
}

// LoadThumbnailOperation

void LoadThumbnailOperation::OnStart() {
    const Ptr<FileDownload> download = New<FileDownload>(m_file);
    download->OnSuccess.Add(this, &LoadThumbnailOperation::Decode);
    // The weak pointer makes a late failure do nothing once this operation is gone.
    download->OnFailure.Add(this, [weak = Weak<LoadThumbnailOperation>(this)] {
        if (LoadThumbnailOperation* load = weak.Get()) load->OperationFailure();
    });
    download->Start();
}

// Reads the downloaded file from the thumbnail folder. An exception and an empty texture end the
// same way, as a failure, which BlockData turns into an empty thumbnail and a retry delay.
void LoadThumbnailOperation::Decode() {
    Ptr<engine::Texture2D> texture;
    try {
        texture = App::FileManager().LoadPng(ThumbnailFolder(), m_file.name);
    } catch (const std::exception&) {
        texture = {};
    }
    if (!texture) Log::Error("Failed to load block thumbnail: " + m_file.name);
    if (texture) {
        OperationSuccess(texture);
    } else {
        OperationFailure();
    }
}

}  // namespace Scrimlands
