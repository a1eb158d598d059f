/*
 * Messages that take a home match from session to run to results. The ids nest: a run starts under
 * a sessionId and gets a runId, and restarting or finishing the run names only that runId.
 */
#pragma once

#include "game/protocol/messages/Challenges.h"
#include "game/protocol/messages/Missions.h"
#include "game/protocol/records/Leaderboard.h"

namespace Scrimlands {

struct StartHomeMatchSessionResponse {
    std::string sessionId;

    void Serialize(engine::Archive& archive);
};

struct FinishHomeMatchSessionRequest {
    std::string sessionId;

    void Serialize(engine::Archive& archive);
};

struct StartHomeMatchRunRequest {
    std::string sessionId;
    Sport sport = Sport::NONE;

    void Serialize(engine::Archive& archive);
};

struct StartHomeMatchRunResponse {
    std::string runId;
    std::vector<StageLeaderboardEntryResponseData> leaderboard;

    void Serialize(engine::Archive& archive);
};

// Restarting shares its response type with starting, so the answer carries a runId and leaderboard
// of its own.
struct RestartHomeMatchRunRequest {
    std::string runId;

    void Serialize(engine::Archive& archive);
};

using RestartHomeMatchRunResponse = StartHomeMatchRunResponse;

struct HomeMatchRunResultsRequestData {
    // Defaults to a finished run with score 0, so a run that ended otherwise has to set the
    // outcome explicitly.
    MatchRunOutcome outcome = MatchRunOutcome::finished;
    int score = 0;
    std::vector<MissionProgressRequestData> missionProgress;

    void Serialize(engine::Archive& archive);
};

struct FinishHomeMatchRunRequest {
    std::string runId;
    HomeMatchRunResultsRequestData results;

    void Serialize(engine::Archive& archive);
};

struct FinishHomeMatchRunResponse {
    std::optional<PlayerChallengeResponseData> claimableChallenge;
    std::vector<StageLeaderboardEntryResponseData> leaderboard;
    PlayerMissionsResponseData missions;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands
