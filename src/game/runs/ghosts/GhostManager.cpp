/*
 * Looks after the ghost files in the download folder and hands out decoded ghosts and uploads.
 * Loaded ghosts stay in a map by base name, so a later request for the same one is answered from
 * memory. Uploads are held by their recording until they succeed or fail, which keeps a recording
 * from being uploaded twice at once.
 */
#include "game/runs/ghosts/GhostManager.h"

#include "framework/app/Log.h"
#include "framework/services/downloads/LocalFileVersionManager.h"
#include "framework/services/files/FileManager.h"

namespace Scrimlands {

std::filesystem::path GhostManager::Folder() {
    return std::filesystem::path(App::DOWNLOADS_FOLDER) / DOWNLOAD_FOLDER;
}

bool GhostManager::IsGhostFileName(std::string_view name) {
    // The backend names the file; only a plain name can be taken as a path inside the folder.
    const std::string ending = std::string(".") + FILE_EXTENSION;
    // The name must be longer than the ending, so ".ghost" alone is refused while "a1.ghost"
    // passes.
    if (name.size() <= ending.size() || !name.ends_with(ending)) return false;
    if (name.starts_with('.')) return false;
    return std::ranges::none_of(
        name, [](char c) { return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20; });
}

std::vector<std::string> GhostManager::ListGhostIds() const {
    std::vector<std::string> ids;
    for (const std::string& name : App::FileManager().ListFileNames(Folder())) {
        if (!IsGhostFileName(name)) continue;
        // Takes off the extension and its dot: "a1.ghost" has 8 characters, less 5 and 1, which
        // leaves "a1".
        ids.push_back(name.substr(0, name.size() - std::strlen(FILE_EXTENSION) - 1));
    }
    return ids;
}

void GhostManager::RemoveGhostFile(const std::string& id) {
    const std::string name = id + "." + FILE_EXTENSION;
    if (!IsGhostFileName(name)) {
        Log::Error("Not a ghost file: " + name);
        return;
    }
    // The record goes before the file, so that it does not outlast the file it describes.
    App::LocalFileVersionManager().RemoveFile(name);
    App::FileManager().DeleteFile(Folder(), name);
    Log::Error("Ghost file removed: " + id);
}

Ptr<GhostLoadOperation> GhostManager::LoadGhost(const FileResponseData& file, LoadCallback callback) {
    const std::string id = file.basename;
    if (const auto cached = m_loadedGhosts.find(id); cached != m_loadedGhosts.end()) {
        // Called before LoadGhost returns, so a caller must be ready for its callback before it
        // has the answer.
        if (callback) callback(cached->second);
        return {};
    }
    const Ptr<GhostLoadOperation> load = New<GhostLoadOperation>(file);
    load->OnCompleted.Add(this, [weak = Weak<GhostManager>(this), id, callback](OperationWith<Ptr<GhostData>>& done) {
        const Ptr<GhostData> ghost = done.HasFailed() ? Ptr<GhostData>() : done.ResponseData();
        // Only a ghost that was decoded is kept. After a failure the next request loads again.
        if (GhostManager* manager = weak.Get(); manager && ghost) manager->m_loadedGhosts[id] = ghost;
        if (callback) callback(ghost);
    });
    load->Start();
    // The load can end within Start, and its callback has then run already.
    return load->IsCompleted() ? Ptr<GhostLoadOperation>() : load;
}

Ptr<GhostUploadOperation> GhostManager::InitUpload(const Ptr<GhostData>& ghost) {
    // Recordings are compared by pointer, not by content.
    if (!ghost || m_uploadOperations.contains(ghost)) {
        Log::Error("Failed to init ghost upload.");
        return {};
    }
    const Ptr<GhostUploadOperation> upload = New<GhostUploadOperation>(*ghost);
    m_uploadOperations[ghost] = upload;
    // Runs on either ending and frees the recording for another upload. An upload that never gets
    // its Proceed stays in the map until the manager is disposed of, so Proceed is to be called
    // even when there is no response.
    const auto forget = [weak = Weak<GhostManager>(this), ghost] {
        if (GhostManager* manager = weak.Get()) manager->m_uploadOperations.erase(ghost);
    };
    upload->OnSuccess.Add(this, forget);
    upload->OnFailure.Add(this, forget);
    return upload;
}

}  // namespace Scrimlands
