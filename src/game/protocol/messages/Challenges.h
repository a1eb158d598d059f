/*
 * Covers a player's challenges: the state per sport, claiming a finished one, and skipping the
 * cooldown before the next. PlayerChallengeResponseData is the shared piece, found in the
 * per-sport state and in both responses.
 */
#pragma once

#include "game/protocol/records/Inventory.h"

namespace Scrimlands {

struct PlayerChallengeResponseData {
    ChallengeGrade grade = ChallengeGrade::Bronze;
    int requiredScore = 0;
    bool claimable = false;

    void Serialize(engine::Archive& archive);
};

struct PlayerSportChallengesResponseData {
    Sport sport = Sport::NONE;
    std::optional<PlayerChallengeResponseData> activeChallenge;
    /// The end of the cooldown, while there is one.
    std::optional<engine::DateTime> nextAvailableAt;

    void Serialize(engine::Archive& archive);
};

struct PlayerChallengesResponseData {
    std::vector<PlayerSportChallengesResponseData> challengesBySport;

    void Serialize(engine::Archive& archive);
};

using GetChallengesResponse = PlayerChallengesResponseData;

struct ClaimChallengeRequest {
    Sport sport = Sport::NONE;
    int sportLevel = 0;
    // Together with sport and sportLevel this names the challenge, as no id is sent.
    ChallengeGrade grade = ChallengeGrade::Bronze;

    void Serialize(engine::Archive& archive);
};

struct ClaimChallengeResponse {
    AddResourceResponseData resources;
    // Without a value no new level is reported, which stays distinct from level 0.
    std::optional<int> newSportLevel;
    std::optional<engine::DateTime> nextChallengeAt;
    std::optional<PlayerChallengeResponseData> challenge;
    std::vector<std::string> newMentors;

    void Serialize(engine::Archive& archive);
};

struct SkipChallengeCooldownRequest {
    Sport sport = Sport::NONE;
    int sportLevel = 0;
    // The price the caller expects, sent along so that it can be compared with the actual one.
    int expectedGemCost = 0;

    void Serialize(engine::Archive& archive);
};

struct SkipChallengeCooldownResponse {
    PlayerInventoryResponseData inventory;
    std::optional<PlayerChallengeResponseData> challenge;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands
