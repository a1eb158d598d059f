/*
 * Messages for the life of a jam: hosting or joining, playing runs in it, uploading a ghost, and
 * reading results or claiming rewards. Three ids nest here: starting a jam by its jamMatchId gives
 * an ongoingMatchId, and starting a run under that gives a runId. Restarting or finishing a run
 * names only the runId, while results, rewards and leaderboards go back to the jamMatchId.
 */
#pragma once

#include "game/protocol/messages/Missions.h"
#include "game/protocol/records/Leaderboard.h"
#include "game/protocol/records/Levels.h"

namespace Scrimlands {

struct HostJamMatchRequest {
    Sport sport = Sport::NONE;
    // False unless set, so a sender has to ask explicitly for missing tickets to be bought.
    bool buyMissingTickets = false;
    int expectedGemCost = 0;
    int displayPlacement = 0;

    void Serialize(engine::Archive& archive);
};

struct JoinJamMatchRequest {
    Sport sport = Sport::NONE;
    // Only joining states a ticket cost; the request to host has no such field.
    int expectedTicketCost = 0;
    bool buyMissingTickets = false;
    int expectedGemCost = 0;
    int displayPlacement = 0;

    void Serialize(engine::Archive& archive);
};

/// One jam of the player's.
struct JamMatchResponseData {
    std::string matchId;
    TrackResponseData track;
    engine::DateTime endsAt;
    engine::DateTime expiresAt;
    bool ended = false;
    // Kept apart from ended, so that a jam which is over but whose rewards are still unclaimed can
    // be told from one that is done with.
    bool claimed = false;
    Sport sport = Sport::NONE;
    std::string ownerTag;
    std::vector<StageLeaderboardEntryResponseData> leaderboard;
    bool premium = false;
    /// The menu card that shows the jam.
    int displayPlacement = 0;

    void Serialize(engine::Archive& archive);
};

/// The answer to hosting and to joining.
struct GetJamMatchResponse : JamMatchResponseData {
    AddResourceResponseData resources;

    // Hides the base's Serialize, which is not virtual. Called through a JamMatchResponseData
    // reference, the base version runs and resources does not travel.
    void Serialize(engine::Archive& archive);
};

struct ListJamMatchesResponse {
    std::vector<JamMatchResponseData> jams;

    void Serialize(engine::Archive& archive);
};

struct StartJamMatchRequest {
    std::string jamMatchId;

    void Serialize(engine::Archive& archive);
};

struct StartJamMatchResponse {
    std::string ongoingMatchId;

    void Serialize(engine::Archive& archive);
};

struct FinishJamMatchRequest {
    std::string ongoingMatchId;

    void Serialize(engine::Archive& archive);
};

struct FinishJamMatchResponse {
    std::vector<StageLeaderboardEntryResponseData> leaderboard;
    PlayerMissionsResponseData missions;

    void Serialize(engine::Archive& archive);
};

// Needs the ongoingMatchId from StartJamMatchResponse, so the match has to be started before its
// first run.
struct StartJamMatchRunRequest {
    std::string ongoingMatchId;

    void Serialize(engine::Archive& archive);
};

struct StartJamMatchRunResponse {
    std::string runId;
    std::vector<StageLeaderboardEntryResponseData> leaderboard;

    void Serialize(engine::Archive& archive);
};

struct RestartJamMatchRunRequest {
    std::string runId;

    void Serialize(engine::Archive& archive);
};

using RestartJamMatchRunResponse = StartJamMatchRunResponse;

// The home match's run results plus the ghost's checksum. The outcome defaults to finished here
// too.
struct JamMatchRunResultsRequestData {
    MatchRunOutcome outcome = MatchRunOutcome::finished;
    int score = 0;
    std::vector<MissionProgressRequestData> missionProgress;
    /// Asks for an address to upload the run's ghost to.
    std::optional<std::string> ghostMd5;

    void Serialize(engine::Archive& archive);
};

struct FinishJamMatchRunRequest {
    std::string runId;
    JamMatchRunResultsRequestData results;

    void Serialize(engine::Archive& archive);
};

struct GhostUploadResponseData {
    std::string ghostUploadId;
    std::string presignedUrl;

    void Serialize(engine::Archive& archive);
};

struct FinishJamMatchRunResponse {
    std::vector<StageLeaderboardEntryResponseData> leaderboard;
    PlayerMissionsResponseData missions;
    // Optional because a run may be reported without a ghostMd5, which asks for no upload address.
    std::optional<GhostUploadResponseData> ghostUpload;

    void Serialize(engine::Archive& archive);
};

// Carries the ghostUploadId from GhostUploadResponseData, not the runId, so the caller has to keep
// that id until the upload is done.
struct FinishGhostUploadRequest {
    std::string ghostUploadId;

    void Serialize(engine::Archive& archive);
};

struct GetJamMatchResultsRequest {
    std::string jamMatchId;

    void Serialize(engine::Archive& archive);
};

struct GetJamMatchResultsResponse {
    std::vector<StageLeaderboardEntryResponseData> leaderboard;
    int rpChange = 0;
    std::string rewardGacha;

    void Serialize(engine::Archive& archive);
};

struct ClaimJamMatchRewardsRequest {
    std::string jamMatchId;

    void Serialize(engine::Archive& archive);
};

struct ClaimJamMatchRewardsResponse {
    // The change itself, whereas resultingRp is the total after it.
    int rpChange = 0;
    int resultingRp = 0;
    /// The name of a `League`.
    std::string resultingLeague;
    AddResourceResponseData resources;

    void Serialize(engine::Archive& archive);
};

struct GetJamMatchLeaderboardRequest {
    std::string jamMatchId;

    void Serialize(engine::Archive& archive);
};

struct GetJamMatchLeaderboardResponse {
    std::vector<StageLeaderboardEntryResponseData> leaderboard;

    void Serialize(engine::Archive& archive);
};

struct JamMatchLeaderboardResponseData {
    // The answer is a list, not a map, so an entry is matched to its jam by this id rather than by
    // its position.
    std::string jamMatchId;
    std::vector<StageLeaderboardEntryResponseData> leaderboard;

    void Serialize(engine::Archive& archive);
};

struct GetJamMatchLeaderboardsResponse {
    std::vector<JamMatchLeaderboardResponseData> leaderboards;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands
