/*
 * Messages for mission progress, rewards and regeneration. Runs report progress as a category, an
 * action and an amount, without a mission id; the answers give the state per mission, grouped by
 * game mode and sport.
 */
#pragma once

#include "game/protocol/records/Inventory.h"

namespace Scrimlands {

/// What one run adds to a mission.
struct MissionProgressRequestData {
    std::string category;
    std::string action;
    int amount = 0;

    void Serialize(engine::Archive& archive);
};

struct PlayerMissionResponseData {
    std::string missionId;
    int currentAmount = 0;
    bool claimable = false;

    void Serialize(engine::Archive& archive);
};

// A group is told apart by gameMode and sport together, so a search by sport alone can find the
// wrong mode's missions.
struct PlayerSportMissionsResponseData {
    MissionGameMode gameMode = MissionGameMode::single;
    Sport sport = Sport::NONE;
    std::vector<PlayerMissionResponseData> missions;
    std::optional<engine::DateTime> nextRegenTime;

    void Serialize(engine::Archive& archive);
};

struct PlayerMissionsResponseData {
    std::vector<PlayerSportMissionsResponseData> progressBySport;

    void Serialize(engine::Archive& archive);
};

using GetMissionsResponse = PlayerMissionsResponseData;

struct ClaimMissionRequest {
    std::string missionId;

    void Serialize(engine::Archive& archive);
};

struct ClaimMissionResponse {
    AddResourceResponseData resources;
    // A plain value, unlike the optional one in the group, so a claim's answer carries a time.
    engine::DateTime nextRegenTime;

    void Serialize(engine::Archive& archive);
};

struct SkipMissionRegenRequest {
    MissionGameMode gameMode = MissionGameMode::single;
    Sport sport = Sport::NONE;
    int expectedGemCost = 0;

    void Serialize(engine::Archive& archive);
};

struct SkipMissionRegenResponse {
    // A full snapshot rather than a grant, so it replaces the known inventory instead of being
    // added to it.
    PlayerInventoryResponseData inventory;
    PlayerMissionsResponseData missions;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands
