/*
 * Keeps an index by player id beside the stored collection, so that a lookup need not scan the
 * documents. The constructor fills the index from the collection, and Upsert changes both
 * together.
 */
#include "game/shell/player/LocalPlayerDataDao.h"

namespace Scrimlands {

LocalPlayerDataDao::LocalPlayerDataDao() : Dao(std::string(COLLECTION_NAME)) {
    // If two stored records share a player id, the later one stays in the index.
    for (const LocalPlayerDataOld& record : m_collection.documents) OnAdded(record);
}

const LocalPlayerDataOld* LocalPlayerDataDao::GetLocalPlayerDataByPlayerId(const std::string& playerId) const {
    const auto found = m_localPlayerDataByPlayerId.find(playerId);
    return found == m_localPlayerDataByPlayerId.end() ? nullptr : &found->second;
}

void LocalPlayerDataDao::Upsert(const LocalPlayerDataOld& record) {
    // The index alone decides between inserting and updating, so it must know every stored player.
    if (!m_localPlayerDataByPlayerId.contains(record.playerId)) {
        Insert(record);
        OnAdded(record);
        return;
    }
    Update([&](const LocalPlayerDataOld& stored) { return stored.playerId == record.playerId; }, record);
    m_localPlayerDataByPlayerId[record.playerId] = record;
}

void LocalPlayerDataDao::OnAdded(const LocalPlayerDataOld& record) {
    m_localPlayerDataByPlayerId[record.playerId] = record;
}

}  // namespace Scrimlands
