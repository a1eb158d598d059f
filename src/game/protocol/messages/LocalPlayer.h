#pragma once

namespace engine {
class Archive;
}

namespace Scrimlands {

/// The older, free-form record of a player, which the mock backend keeps.
struct LocalPlayerDataOld {
    std::string playerId;
    std::map<std::string, std::string> data;

    void Serialize(engine::Archive& archive);
};

struct SavePlayerDataRequest {
    std::string playerId;
    LocalPlayerDataOld data;

    void Serialize(engine::Archive& archive);
};

struct LoadPlayerDataResponse {
    std::optional<LocalPlayerDataOld> data;

    void Serialize(engine::Archive& archive);
};

struct PlayerAccount {
    std::string Id;
    std::string SessionId;
    std::optional<LocalPlayerDataOld> LocalPlayerData;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands
