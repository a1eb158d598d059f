/*
 * Derives the state of a level from which of its three infos are present and how their versions
 * compare. No status is stored: each call to Status works it out again, and CanCommit, CommitLocal
 * and ActiveLevelInfo build on it. The setters all pass through Store, which checks the level id.
 */
#include "framework/levels/staging/LevelEntry.h"

#include "framework/app/Log.h"

namespace Tolvex {

using enum LevelEntryStatus;

bool LevelEntry::CanCommit() const {
    return Status() == LOCAL || Status() == LOCAL_CHANGES;
}

void LevelEntry::CommitLocal() {
    if (!CanCommit()) return;
    m_isUploading = false;
    // Client and server now share one info object and the local slot is empty, so the status
    // becomes SYNCED.
    m_serverInfo = m_clientInfo = std::exchange(m_localInfo, nullptr);
}

LevelEntryStatus LevelEntry::Status() const {
    if (IsRemote()) return REMOTE;
    if (IsLocal()) return LOCAL;
    if (IsSynced()) return SYNCED;
    // The order of the tests decides, since several can hold at once. With local 1, client 1 and
    // server 2 the next two are true as well, but the edit is behind the server and has to count
    // as a conflict.
    if (HasConflict()) return CONFLICTING;
    if (HasRemoteChanges()) return REMOTE_CHANGES;
    if (HasLocalChanges()) return LOCAL_CHANGES;
    return IsRemoteRemoved() ? REMOTE_REMOVED : UNKNOWN;
}

const LevelInfoPtr& LevelEntry::ActiveLevelInfo() const {
    if (CanCommit()) return m_localInfo;
    return IsRemoteRemoved() ? m_clientInfo : m_serverInfo;
}

int LevelEntry::Version() const {
    for (const LevelInfoPtr& info : {m_localInfo, m_clientInfo, m_serverInfo}) {
        if (info) return info->version;
    }
    return 0;
}

engine::DateTime LevelEntry::Modified() const {
    for (const LevelInfoPtr& info : {m_localInfo, m_serverInfo, m_clientInfo}) {
        if (info) return info->modified;
    }
    return engine::MIN_DATE_TIME;
}

bool LevelEntry::IsSynced() const {
    return !m_localInfo && m_clientInfo && m_serverInfo && m_clientInfo->version == m_serverInfo->version;
}

bool LevelEntry::HasRemoteChanges() const {
    return m_serverInfo && (!m_clientInfo || m_clientInfo->version < m_serverInfo->version);
}

void LevelEntry::Store(LevelInfoPtr& slot, LevelInfoPtr info) {
    // Runs before the assignment, so a refused info leaves the slot as it was. A null info passes
    // and clears the slot.
    if (info && info->levelId != m_levelId) {
        throw std::invalid_argument(fmt::format("Trying to set level info of '{}' to '{}' ", info->levelId, m_levelId));
    }
    slot = std::move(info);
    // The infos come from stored files and the server's answers, so a combination without a status is reported and
    // left for the next fetch rather than thrown.
    if (Status() == UNKNOWN) Log::Warning("Unknown status: " + StatusDescription());
}

std::string LevelEntry::StatusDescription() const {
    const auto describe = [](std::string_view side, const LevelInfoPtr& info) {
        return info ? fmt::format("{} version {}. ", side, info->version) : fmt::format("{} info is null. ", side);
    };
    return describe("Local", m_localInfo) + describe("Client", m_clientInfo) + describe("Server", m_serverInfo);
}

}  // namespace Tolvex
