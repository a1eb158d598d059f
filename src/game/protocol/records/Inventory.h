#pragma once

#include "engine/time/DateTime.h"
#include "framework/services/progression/ProgressionMessages.h"
#include "framework/services/progression/ResourceResponseData.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

/// Jam tickets.
struct EnergyResponseData {
    int amount = 0;
    engine::DateTime lastRegenAt;

    void Serialize(engine::Archive& archive);
};

/// All that the player owns. Always a full snapshot.
struct PlayerInventoryResponseData {
    int gems = 0;
    int skillPoints = 0;
    EnergyResponseData energy;
    int maxEnergy = 0;
    int superEnergy = 0;
    int premiumTickets = 0;
    int plywood = 0;
    /// Level by trick id.
    std::map<std::string, int> tricks;
    std::map<std::string, int> trickCards;
    /// Under "wild", "dark" and "fresh".
    std::map<std::string, int> trackTokens;
    std::vector<std::string> trackPieces;
    int streetCred = 0;
    /// Level by mentor id.
    std::map<std::string, int> mentors;
    std::map<Sport, int> mentorTokens;
    int statPoints = 0;
    std::vector<std::string> cosmetics;

    void Serialize(engine::Archive& archive);
};

struct PlayerProgressionResponseData : BasePlayerProgressionResponseData {
    std::map<Sport, int> sportLevels;

    void Serialize(engine::Archive& archive);
};

/// A grant: what was added, and the state that results.
struct AddResourceResponseData {
    std::vector<AddedResourceGroupResponseData> addedResourceGroups;
    PlayerInventoryResponseData inventory;
    PlayerProgressionResponseData progression;

    void Serialize(engine::Archive& archive);
};

/// An answer that is a grant and nothing else.
struct ResourcesResponse {
    AddResourceResponseData resources;

    void Serialize(engine::Archive& archive);
};

using ClaimMailResponse = ResourcesResponse;

}  // namespace Scrimlands
