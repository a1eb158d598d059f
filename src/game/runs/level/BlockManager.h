#pragma once

#include "framework/app/Manager.h"
#include "framework/app/Operation.h"
#include "game/protocol/records/Levels.h"

namespace engine {
class Texture2D;
}

namespace Scrimlands {

/// Fetches one thumbnail, unless it is stored already, and decodes it.
class LoadThumbnailOperation : public OperationWith<Ptr<engine::Texture2D>> {
public:
    explicit LoadThumbnailOperation(FileResponseData file) : m_file(std::move(file)) {}

protected:
    void OnStart() override;

private:
    void Decode();

    FileResponseData m_file;
};

/// Knows every block that the backend offers, and fetches their files and thumbnails.
class BlockManager : public MetaManager {
public:
    /// Receives none when there is no picture.
    using ThumbnailCallback = std::function<void(const Ptr<engine::Texture2D>&)>;
    using DownloadCallback = std::function<void(bool succeeded)>;

    void ApplyLoginData(const ILoginResponse& loginResponse) override;
    void ApplyBlocks(const BlocksResponseData& blocks);

    bool HasBlock(const std::string& blockId) const { return m_blocks.contains(blockId); }
    /// Starts one download for all of them, which may end at once. It fails if any id is unknown.
    Ptr<Operation> DownloadBlocks(std::span<const std::string> blockIds, DownloadCallback onEnded = {});
    /// None for an unknown id.
    Ptr<Operation> DownloadBlock(const std::string& blockId);
    /// Never calls back for an unknown id.
    void LoadThumbnail(const std::string& blockId, ThumbnailCallback callback);

protected:
    void OnDispose() override;

private:
    class BlockData;

    std::map<std::string, Ptr<BlockData>> m_blocks;
};

}  // namespace Scrimlands
