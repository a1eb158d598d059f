/*
 * Messages that unlock or upgrade mentors, tricks and stats. Mentor and trick levels are part of
 * the inventory, so a plain grant reports their new state, while stats need an answer of their
 * own.
 */
#pragma once

#include "game/protocol/records/Inventory.h"

namespace Scrimlands {

struct UnlockMentorRequest {
    std::string mentorId;

    void Serialize(engine::Archive& archive);
};

using UnlockMentorResponse = ResourcesResponse;

struct UpgradeMentorRequest {
    std::string mentorId;
    /// The level to reach.
    int level = 0;

    void Serialize(engine::Archive& archive);
};

using UpgradeMentorResponse = ResourcesResponse;

struct UpgradeTrickRequest {
    std::string trickId;
    /// The level to reach.
    int level = 0;

    void Serialize(engine::Archive& archive);
};

using UpgradeTrickResponse = ResourcesResponse;

struct PlayerStatResponseData {
    std::string name;
    // UpgradeStatsRequest picks stats by family and has no field for a single stat's name.
    std::string family;
    int baseValue = 0;
    int level = 0;

    void Serialize(engine::Archive& archive);
};

struct PlayerStatsResponseData {
    std::map<Sport, std::vector<PlayerStatResponseData>> statsBySport;

    void Serialize(engine::Archive& archive);
};

struct UpgradeStatsRequest {
    Sport sport = Sport::NONE;
    std::string statFamily;
    /// The level to reach.
    int level = 0;

    void Serialize(engine::Archive& archive);
};

// The inventory holds statPoints but no stat levels, so the stats are sent beside the grant.
struct UpgradeStatsResponse {
    AddResourceResponseData resources;
    PlayerStatsResponseData stats;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands
