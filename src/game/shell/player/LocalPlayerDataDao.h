#pragma once

#include "framework/services/mock/Dao.h"
#include "game/protocol/messages/LocalPlayer.h"

namespace Scrimlands {

/// The mock backend's store of the older, free-form player records, indexed by player id.
class LocalPlayerDataDao : public Tolvex::Dao<LocalPlayerDataOld> {
public:
    static constexpr std::string_view COLLECTION_NAME = "localPlayerData";

    LocalPlayerDataDao();

    /// Null for a player without a record; good until the next change.
    const LocalPlayerDataOld* GetLocalPlayerDataByPlayerId(const std::string& playerId) const;
    /// Inserts a new player's record, or replaces the stored one.
    void Upsert(const LocalPlayerDataOld& record);

private:
    void OnAdded(const LocalPlayerDataOld& record);

    std::map<std::string, LocalPlayerDataOld> m_localPlayerDataByPlayerId;
};

}  // namespace Scrimlands
