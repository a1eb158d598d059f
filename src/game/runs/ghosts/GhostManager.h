#pragma once

#include "framework/app/Manager.h"
#include "game/runs/ghosts/GhostOperations.h"

namespace Scrimlands {

/// Moves ghost files between the backend and the device.
class GhostManager : public Manager {
public:
    /// Within the downloads.
    static constexpr char DOWNLOAD_FOLDER[] = "Ghosts";
    static constexpr char FILE_EXTENSION[] = "ghost";

    /// Receives none when the load has failed.
    using LoadCallback = std::function<void(const Ptr<GhostData>&)>;

    /// Within the data folder.
    static std::filesystem::path Folder();
    /// True for a name that can only be that of a ghost in the folder.
    static bool IsGhostFileName(std::string_view name);

    /// The base names of the stored ghosts.
    std::vector<std::string> ListGhostIds() const;
    void RemoveGhostFile(const std::string& id);

    /// Answers the running load, or none when it has called back already. The ghost is shared: do not change it.
    Ptr<GhostLoadOperation> LoadGhost(const FileResponseData& file, LoadCallback callback);
    /// An upload that waits for its `Proceed`. None without a recording, or while that one is being uploaded.
    Ptr<GhostUploadOperation> InitUpload(const Ptr<GhostData>& ghost);

protected:
    void OnDispose() override { m_uploadOperations.clear(); }

private:
    std::map<std::string, Ptr<GhostData>> m_loadedGhosts;
    std::unordered_map<Ptr<GhostData>, Ptr<GhostUploadOperation>> m_uploadOperations;
};

}  // namespace Scrimlands
