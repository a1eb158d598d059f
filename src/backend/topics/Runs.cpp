/*
 * Opens and closes visits to the home track and to jams, and the runs inside them. The account
 * holds one visit of each kind with at most one open run, and later requests must name the ids
 * stored there. Both kinds of run finish through EndRun, which closes the run and settles the
 * score. A home run then feeds the single missions and the trial, a jam run the multi missions and
 * the player's entry in the jam.
 */
#include "backend/topics/Runs.h"

#include "backend/server/Router.h"
#include "backend/topics/Files.h"
#include "backend/topics/Grant.h"
#include "backend/topics/Jams.h"
#include "backend/topics/Missions.h"
#include "backend/topics/Trials.h"
#include "game/protocol/messages/HomeMatches.h"

namespace Scrimlands::Backend {
namespace {

// The test for an empty id matters because a visit that was left has an empty id too, and would
// otherwise match.
void RequireVisit(const Visit& visit, const std::string& id) {
    Require(!id.empty() && visit.id == id, Status::NOT_FOUND, "Unknown session");
}

void RequireRun(const Visit& visit, const std::string& id) {
    Require(!id.empty() && visit.runId == id, Status::NOT_FOUND, "Unknown run");
}

/// What a run counts toward the missions: a bail completes no run, though its tricks and distances count.
std::vector<MissionProgressRequestData> Counted(std::vector<MissionProgressRequestData> report,
                                                MatchRunOutcome outcome) {
    if (outcome != MatchRunOutcome::finished)
        std::erase_if(report, [](const auto& line) { return line.category == "complete"; });
    return report;
}

/// Closes the run, and gives the score that counts: none for a bail.
int EndRun(PlayerCall& call, Visit& visit, const std::string& runId, MatchRunOutcome outcome, int score) {
    // Both checks come before the run id is cleared, so a refused request leaves the run open
    // here. Once it is cleared, finishing the same run again is refused. A bail returns before the
    // grant and so earns nothing.
    RequireRun(visit, runId);
    Require(score >= 0, Status::BAD_REQUEST, "The score is negative");
    visit.runId.clear();
    if (outcome != MatchRunOutcome::finished) return 0;
    Grant(call).Give(call.data.rules.finishedRunGives);
    return score;
}

StartHomeMatchSessionResponse EnterHome(PlayerCall& call) {
    // Replaces any earlier visit along with its open run, whose ids are refused from then on.
    call.account.homeVisit = {NewId()};
    return {call.account.homeVisit.id};
}

EmptyResponse LeaveHome(PlayerCall& call, const FinishHomeMatchSessionRequest& request) {
    RequireVisit(call.account.homeVisit, request.sessionId);
    call.account.homeVisit = {};
    return {};
}

StartHomeMatchRunResponse StartHomeRun(PlayerCall& call, const StartHomeMatchRunRequest& request) {
    Visit& visit = call.account.homeVisit;
    RequireVisit(visit, request.sessionId);
    Require(Holds(SPORTS, request.sport), Status::BAD_REQUEST, "Unknown sport");
    // The sport is kept on the visit because FinishHomeRun reads it from there. It may change from
    // one run to the next.
    visit.sport = request.sport;
    visit.runId = NewId();
    return {visit.runId};
}

RestartHomeMatchRunResponse RestartHomeRun(PlayerCall& call, const RestartHomeMatchRunRequest& request) {
    const Visit& visit = call.account.homeVisit;
    RequireRun(visit, request.runId);
    // Starts a new run in the same visit and sport without EndRun, so the abandoned run counts for
    // nothing and gives nothing.
    return StartHomeRun(call, {visit.id, visit.sport});
}

FinishHomeMatchRunResponse FinishHomeRun(PlayerCall& call, const FinishHomeMatchRunRequest& request) {
    Visit& visit = call.account.homeVisit;
    // EndRun goes first, since it refuses a run that is not the open one before any mission
    // advances. After a bail the trial is attempted with a score of 0. Missions are listed last,
    // with the new progress in them.
    const int score = EndRun(call, visit, request.runId, request.results.outcome, request.results.score);
    CountRun(call, MissionGameMode::single, visit.sport,
             Counted(request.results.missionProgress, request.results.outcome));
    return {.claimableChallenge = AttemptTrial(call, visit.sport, score), .missions = ListMissions(call)};
}

StartJamMatchResponse EnterJam(PlayerCall& call, const StartJamMatchRequest& request) {
    const Jam jam = LoadOwnJam(call, request.jamMatchId);
    call.account.jamVisit = {.id = NewId(), .jamId = jam.id, .sport = jam.sport};
    return {call.account.jamVisit.id};
}

FinishJamMatchResponse LeaveJam(PlayerCall& call, const FinishJamMatchRequest& request) {
    RequireVisit(call.account.jamVisit, request.ongoingMatchId);
    // Clears the visit but keeps a copy, as the jam's id is still needed for the leaderboard.
    const Visit visit = std::exchange(call.account.jamVisit, {});
    return {LeaderboardOf(call, LoadOwnJam(call, visit.jamId)), ListMissions(call)};
}

StartJamMatchRunResponse StartJamRun(PlayerCall& call, const StartJamMatchRunRequest& request) {
    Visit& visit = call.account.jamVisit;
    RequireVisit(visit, request.ongoingMatchId);
    visit.runId = NewId();
    return {visit.runId, LeaderboardOf(call, LoadOwnJam(call, visit.jamId))};
}

RestartJamMatchRunResponse RestartJamRun(PlayerCall& call, const RestartJamMatchRunRequest& request) {
    RequireRun(call.account.jamVisit, request.runId);
    return StartJamRun(call, {call.account.jamVisit.id});
}

FinishJamMatchRunResponse FinishJamRun(PlayerCall& call, const FinishJamMatchRunRequest& request) {
    Visit& visit = call.account.jamVisit;
    const JamMatchRunResultsRequestData& results = request.results;
    const int score = EndRun(call, visit, request.runId, results.outcome, results.score);
    Jam jam = LoadOwnJam(call, visit.jamId);
    // Relies on the jam having an entry with the player's tag. It is a reference, so that the
    // changes below land in `jam` before it is saved.
    JamEntry& entry = *FindBy(jam.entries, &JamEntry::tag, call.account.tag);

    // A score counts only before the jam ends and only if it beats the entry: against 500, another
    // 500 does not count and 501 does. Missions advance either way.
    const bool isBest = call.now < jam.endsAt && score > entry.score;
    // The game reports a posted score with every run that begins at zero, a bail too.
    std::vector<MissionProgressRequestData> report = Counted(results.missionProgress, results.outcome);
    // Keeps the posted score for the player's first score above zero alone. With the entry at 0, a
    // run of 300 keeps the line; a later 450 drops it, as the entry then holds 300. This has to
    // come before the entry is updated below.
    if (!isBest || entry.score > 0)
        std::erase_if(report, [](const auto& line) { return line.category == "postScore"; });
    CountRun(call, MissionGameMode::multi, jam.sport, report);

    if (isBest) {
        entry.score = score;
        entry.name = call.account.name;
        call.store.Save(jam);
    }
    // Built after the update, so the leaderboard shows the new score.
    FinishJamMatchRunResponse response{LeaderboardOf(call, jam), ListMissions(call)};
    if (results.ghostMd5) response.ghostUpload = AllowGhostUpload(call, jam, score, *results.ghostMd5);
    return response;
}

}  // namespace

void AddRunRoutes(Router& router) {
    router.Get("/v1/match/home/session/start", EnterHome);
    router.Post("/v1/match/home/session/finish", LeaveHome);
    router.Post("/v1/match/home/run/start", StartHomeRun);
    router.Post("/v1/match/home/run/restart", RestartHomeRun);
    router.Post("/v1/match/home/run/finish", FinishHomeRun);

    router.Post("/v1/match/jam/start", EnterJam);
    router.Post("/v1/match/jam/finish", LeaveJam);
    router.Post("/v1/match/jam/run/start", StartJamRun);
    router.Post("/v1/match/jam/run/restart", RestartJamRun);
    router.Post("/v1/match/jam/run/finish", FinishJamRun);
}

}  // namespace Scrimlands::Backend
