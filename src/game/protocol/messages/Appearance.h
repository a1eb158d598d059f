/*
 * Carries a player's look per sport and the messages that change it, either slot by slot for one
 * sport or through a named preset.
 */
#pragma once

#include "game/protocol/Enums.h"

namespace engine {
class Archive;
}

namespace Scrimlands {

/// The player's look in each sport, keyed by the sport's name.
struct PlayerAppearanceResponseData {
    std::map<std::string, BodyTypeData> bodyTypeBySport;
    // Keyed by sport, then by slot. Reading a missing sport with operator[] would insert an empty
    // map, so use find.
    std::map<std::string, std::map<std::string, std::string>> cosmeticsBySportAndSlot;

    void Serialize(engine::Archive& archive);
};

struct ChangeAppearanceRequest {
    BodyTypeData bodyType = BodyTypeData::MALE;
    Sport sport = Sport::NONE;
    std::map<std::string, std::string> cosmeticsBySlot;

    void Serialize(engine::Archive& archive);
};

struct SetDefaultAppearanceRequest {
    std::string preset;

    void Serialize(engine::Archive& archive);
};

struct ChangeAppearanceResponse {
    // Can be empty, so a response need not bring a look.
    std::optional<PlayerAppearanceResponseData> appearance;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands
