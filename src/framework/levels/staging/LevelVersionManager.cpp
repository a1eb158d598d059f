/*
 * Merges the infos from the client store, the local store and the server into one entry per level
 * id, and moves a local edit to the client store once it is uploaded. FetchLevels reads the two
 * stores at once, while the server's infos arrive later in OnServerLevels; both ways lead through
 * Record. CommitLocalVersion marks the entry as uploading until OnUploadEnded, which lets
 * MoveToClientStore update the files first and the entry last.
 */
#include "framework/levels/staging/LevelVersionManager.h"

#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/services/files/FileManager.h"

namespace Tolvex {
namespace {

using Path = std::filesystem::path;

Path InfoFolder(const Path& store) {
    return store / LevelManager::INFO_FOLDER;
}

Path PackageFolder(const Path& store, const std::string& levelId) {
    return store / LevelManager::PACKAGE_FOLDER / levelId;
}

}  // namespace

LevelVersionManager::LevelVersionManager(std::string levelType, Path clientLevelPath, Path localLevelPath)
    : m_levelType(std::move(levelType)),
      m_clientLevelPath(std::move(clientLevelPath)),
      m_localLevelPath(std::move(localLevelPath)) {}

std::vector<std::string> LevelVersionManager::AllEntryIds() const {
    std::vector<std::string> ids;
    for (const LevelEntry& entry : m_entries) ids.push_back(entry.LevelId());
    return ids;
}

std::vector<std::string> LevelVersionManager::RemoteLevelIds() const {
    std::vector<std::string> ids;
    for (const LevelInfoPtr& info : GetRemoteLevelInfos<BaseLevelInfo>()) ids.push_back(info->levelId);
    return ids;
}

LevelEntry* LevelVersionManager::GetLevelEntry(const std::string& levelId) {
    // Entries are only ever appended to the deque, so the pointer stays valid while others are
    // added.
    const auto found = std::ranges::find(m_entries, levelId, &LevelEntry::LevelId);
    return found == m_entries.end() ? nullptr : &*found;
}

Ptr<LevelVersionManager::FetchOperation> LevelVersionManager::FetchLevels() {
    ReadInfos(m_clientLevelPath, &LevelEntry::SetClientInfo);
    ReadInfos(m_localLevelPath, &LevelEntry::SetLocalInfo);
    if (m_getServerLevelsOperation) return m_getServerLevelsOperation;

    // The member is set and the handler added before the start, so an operation that completes
    // within Start is handled too. OnServerLevels then resets the member, and the local handle is
    // still there to return.
    const Ptr<FetchOperation> fetch = m_getServerLevelsOperation = CreateGetServerLevelsOpetation();
    fetch->OnCompleted.Add(this, &LevelVersionManager::OnServerLevels);
    fetch->Start();
    return fetch;
}

Ptr<Operation> LevelVersionManager::CommitLocalVersion(const std::string& levelId) {
    LevelEntry* entry = GetLevelEntry(levelId);
    std::optional<Bytes> zipped;
    if (entry && entry->CanCommit() && !entry->IsUploading()) {
        zipped = ZipUtils::ZipFolder(App::FileManager().ToAbsolutePath(PackageFolder(m_localLevelPath, levelId)));
    }
    if (!zipped) {
        Log::Error("There is no local version to commit of level " + levelId);
        return nullptr;
    }

    const Ptr<Operation> upload = CreateUploadLevelOperation(*entry->LocalInfo(), std::move(*zipped));
    // Set before the start; otherwise an upload that ends within Start would have its cleared flag
    // set again.
    entry->SetUploading(true);
    upload->OnSuccess.Add(this, [this, levelId] { OnUploadEnded(levelId, true); });
    upload->OnFailure.Add(this, [this, levelId] { OnUploadEnded(levelId, false); });
    upload->Start();
    OnLevelEntryChange.Raise(*entry);
    return upload;
}

LevelEntry* LevelVersionManager::Record(const LevelInfoPtr& info, InfoSetter set) {
    if (!info) return nullptr;
    // The id becomes part of a folder path in PackageFolder, so it is checked before an entry for
    // it can exist.
    if (!IsValidLevelId(info->levelId)) {
        Log::Error("Not a valid level id: " + info->levelId);
        return nullptr;
    }

    LevelEntry* entry = GetLevelEntry(info->levelId);
    if (!entry) entry = &m_entries.emplace_back(info->levelId);
    (entry->*set)(info);
    return entry;
}

void LevelVersionManager::ReadInfos(const Path& store, InfoSetter set) {
    const Path folder = InfoFolder(store);
    for (const std::string& fileName : App::FileManager().ListFileNames(folder, BaseLevelInfo::EXTENSION)) {
        const LevelInfoPtr info = LoadLevelInfo(folder, fileName);
        // Infos of other level types in the same folder are passed over. Unlike OnServerLevels,
        // this raises no change event.
        if (info && info->levelType == m_levelType) Record(info, set);
    }
}

void LevelVersionManager::OnServerLevels(FetchOperation& operation) {
    for (const LevelInfoPtr& info : operation.ResponseData()) {
        if (const LevelEntry* entry = Record(info, &LevelEntry::SetServerInfo)) OnLevelEntryChange.Raise(*entry);
    }
    // Lets the next FetchLevels ask the server again. It comes after the loop, which still reads
    // from the operation.
    m_getServerLevelsOperation.Reset();
}

void LevelVersionManager::OnUploadEnded(const std::string& levelId, bool succeeded) {
    LevelEntry& entry = *GetLevelEntry(levelId);
    entry.SetUploading(false);
    // The local info is tested again because GetLevelEntry hands out entries that can be changed
    // during the upload.
    if (succeeded && entry.LocalInfo()) MoveToClientStore(entry);
    OnLevelEntryChange.Raise(entry);
}

void LevelVersionManager::MoveToClientStore(LevelEntry& entry) {
    FileManager& files = App::FileManager();
    const LevelInfoPtr info = entry.LocalInfo();
    // Raised before saving so that the file carries the new version, and taken back if the save
    // fails.
    ++info->version;
    // The edit stays where it is, and as it was, unless its info has been written to the other store.
    const Path clientInfos = InfoFolder(m_clientLevelPath);
    if (files.SaveText(JsonConversions::ToJson(*info), clientInfos, info->FileName(), false).HasErrors()) {
        --info->version;
        return;
    }

    files.MoveDirectory(PackageFolder(m_localLevelPath, info->levelId),
                        PackageFolder(m_clientLevelPath, info->levelId));
    // Deleted last, so the local store lists the edit until its package has been moved.
    files.DeleteFile(InfoFolder(m_localLevelPath), info->FileName());
    // A fetch during the upload may have brought the server's new version already.
    entry.SetClientInfo(info);
    // Works only while the status allows a commit. Take an edit of version 3, now 4, whose server
    // info a fetch has already raised to 4: with the client info still at 3 the status would be
    // REMOTE_CHANGES and nothing would happen, but with it at 4 the status is LOCAL_CHANGES and
    // the entry ends as SYNCED.
    entry.CommitLocal();
}

}  // namespace Tolvex
