#pragma once

#include "framework/app/Operation.h"
#include "framework/levels/staging/LevelEntry.h"

namespace Tolvex {

/// Stages the levels of one type. Client copies and local edits lie in two stores, each laid out like the level
/// manager's. A subclass speaks to the server.
class LevelVersionManager : public Object {
public:
    using Path = std::filesystem::path;
    using FetchOperation = OperationWith<std::vector<LevelInfoPtr>>;

    LevelVersionManager(std::string levelType, Path clientLevelPath, Path localLevelPath);

    const Path& LocalLevelPath() const { return m_localLevelPath; }
    /// In the order in which they were first seen. They stay where they are.
    const std::deque<LevelEntry>& AllEntries() const { return m_entries; }
    int EntryCount() const { return static_cast<int>(m_entries.size()); }
    std::vector<std::string> AllEntryIds() const;
    std::vector<std::string> RemoteLevelIds() const;
    /// Null when there is none.
    LevelEntry* GetLevelEntry(const std::string& levelId);

    /// The server's infos, each null when it is of another type.
    template <class Info>
    std::vector<std::shared_ptr<Info>> GetRemoteLevelInfos() const {
        std::vector<std::shared_ptr<Info>> infos;
        for (const LevelEntry& entry : m_entries) {
            if (entry.ServerInfo()) infos.push_back(std::dynamic_pointer_cast<Info>(entry.ServerInfo()));
        }
        return infos;
    }

    /// Reads both stores, and asks the server unless that is under way.
    Ptr<FetchOperation> FetchLevels();
    /// Uploads a local edit, which then becomes the client copy, one version higher. None, with an error in the log,
    /// when there is no such edit, it is behind the server, or it is being uploaded.
    Ptr<Operation> CommitLocalVersion(const std::string& levelId);

    Event<const LevelEntry&> OnLevelEntryChange;

protected:
    virtual Ptr<FetchOperation> CreateGetServerLevelsOpetation() = 0;
    virtual Ptr<Operation> CreateUploadLevelOperation(const BaseLevelInfo& info, Bytes zippedPackage) = 0;
    /// None for a file that cannot be read.
    virtual LevelInfoPtr LoadLevelInfo(const Path& relativePath, const std::string& fileName) = 0;

private:
    using InfoSetter = void (LevelEntry::*)(LevelInfoPtr);

    /// Null for an info that is missing or whose id is not valid.
    LevelEntry* Record(const LevelInfoPtr& info, InfoSetter set);
    void ReadInfos(const Path& store, InfoSetter set);
    void OnServerLevels(FetchOperation& operation);
    void OnUploadEnded(const std::string& levelId, bool succeeded);
    void MoveToClientStore(LevelEntry& entry);

    std::string m_levelType;
    Path m_clientLevelPath;
    Path m_localLevelPath;
    Ptr<FetchOperation> m_getServerLevelsOperation;
    std::deque<LevelEntry> m_entries;
};

}  // namespace Tolvex
