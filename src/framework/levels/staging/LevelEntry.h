#pragma once

#include "framework/levels/model/BaseLevelInfo.h"

namespace Tolvex {

/// `UNKNOWN` is that of an entry without any info, and of a client copy that is newer than the server's.
enum class LevelEntryStatus {
    UNKNOWN,
    SYNCED,
    REMOTE,
    REMOTE_CHANGES,
    LOCAL,
    LOCAL_CHANGES,
    CONFLICTING,
    REMOTE_REMOVED
};

using LevelInfoPtr = std::shared_ptr<BaseLevelInfo>;

/// Up to three versions of one level: the server's, the client copy that this device last exchanged with the server,
/// and the local edit.
class LevelEntry {
public:
    explicit LevelEntry(std::string levelId) : m_levelId(std::move(levelId)) {}

    const std::string& LevelId() const { return m_levelId; }
    const LevelInfoPtr& ServerInfo() const { return m_serverInfo; }
    const LevelInfoPtr& ClientInfo() const { return m_clientInfo; }
    const LevelInfoPtr& LocalInfo() const { return m_localInfo; }
    /// Each throws `std::invalid_argument` for the info of another level.
    void SetServerInfo(LevelInfoPtr info) { Store(m_serverInfo, std::move(info)); }
    void SetClientInfo(LevelInfoPtr info) { Store(m_clientInfo, std::move(info)); }
    void SetLocalInfo(LevelInfoPtr info) { Store(m_localInfo, std::move(info)); }

    bool IsUploading() const { return m_isUploading; }
    void SetUploading(bool uploading) { m_isUploading = uploading; }
    /// True for a local edit that is not behind the server.
    bool CanCommit() const;
    /// Makes such an edit the client copy and the server's version.
    void CommitLocal();

    LevelEntryStatus Status() const;
    /// The info to show for the status.
    const LevelInfoPtr& ActiveLevelInfo() const;
    /// Of the local edit, else the client copy, else the server's.
    int Version() const;
    /// Of the local edit, else the server's, else the client copy.
    engine::DateTime Modified() const;

    bool IsRemote() const { return m_serverInfo && !m_clientInfo && !m_localInfo; }
    bool IsLocal() const { return m_localInfo && !m_clientInfo && !m_serverInfo; }
    bool IsSynced() const;
    bool HasConflict() const { return m_localInfo && m_serverInfo && m_localInfo->version < m_serverInfo->version; }
    bool HasRemoteChanges() const;
    bool HasLocalChanges() const { return m_localInfo != nullptr; }
    bool IsRemoteRemoved() const { return m_clientInfo && !m_localInfo && !m_serverInfo; }

private:
    void Store(LevelInfoPtr& slot, LevelInfoPtr info);
    std::string StatusDescription() const;

    LevelInfoPtr m_serverInfo;
    LevelInfoPtr m_clientInfo;
    LevelInfoPtr m_localInfo;
    std::string m_levelId;
    bool m_isUploading = false;
};

}  // namespace Tolvex
