/*
 * Keeps the state of one session and one run, and moves it on as the backend answers. The ids come
 * from the answers, and the methods check them first, which gives the order: enter a session,
 * start a run, restart or end it, exit. Between `EndRun` and its answer the run counts as ending,
 * and one callback can wait for that answer.
 */
#include "game/hometrack/model/HomeMatch.h"

#include "framework/app/Log.h"
#include "game/runs/scoring/RunMissionData.h"
#include "game/shell/routes/Routes.h"

namespace Scrimlands {

namespace {

void CallBack(const Action& callback) {
    if (callback) callback();
}

}  // namespace

void HomeMatch::EnterSession(Action callback) {
    if (!m_ongoingSessionId.empty()) {
        throw InvalidOperationError("Home Match Session ongoing, cannot start new session");
    }
    Routes::StartHomeMatchSession(Bind(this, [this, callback](const StartHomeMatchSessionResponse& response) {
        m_ongoingSessionId = response.sessionId;
        CallBack(callback);
    }));
}

void HomeMatch::ExitSession(Action callback) {
    if (m_ongoingSessionId.empty()) throw InvalidOperationError("No home match session ongoing, cannot exit session");
    Routes::FinishHomeMatchSession({m_ongoingSessionId}, Bind(this, [this, callback](const EmptyResponse&) {
                                       m_ongoingSessionId.clear();
                                       CallBack(callback);
                                   }));
}

void HomeMatch::StartRun(Sport sport, Action callback) {
    if (m_ongoingSessionId.empty()) {
        throw InvalidOperationError("Failed to start home match run. No ongoing home match session.");
    }
    // An occupied slot refuses the start even when no end is under way any more; the callback is
    // then not run.
    if (m_pendingRunEndCallback) {
        Log::Warning("Action already pending for run end. Cannot start a home match run as pending.");
        return;
    }
    if (m_isRunEnding) {
        // Repeats the whole call after the answer, so every check runs again on the state of that
        // moment.
        EnsureRunEnded(Bind(this, [this, sport, callback] { StartRun(sport, callback); }));
        return;
    }
    // No end is under way here, so an id that is still set belongs to a run that nobody has ended.
    if (!m_ongoingRunId.empty()) throw InvalidOperationError("Failed to start run. Has ongoing run: " + m_ongoingRunId);
    Routes::StartHomeMatchRun({m_ongoingSessionId, sport},
                              Bind(this, [this, callback](const StartHomeMatchRunResponse& response) {
                                  m_ongoingRunId = response.runId;
                                  CallBack(callback);
                              }));
}

void HomeMatch::RestartRun(Action callback) {
    if (m_ongoingSessionId.empty()) throw InvalidOperationError("Failed to restart run. No ongoing match.");
    if (m_ongoingRunId.empty()) throw InvalidOperationError("Failed to restart run. No ongoing run.");
    Routes::RestartHomeMatchRun({m_ongoingRunId},
                                Bind(this, [this, callback](const RestartHomeMatchRunResponse& response) {
                                    // The answer's id takes the place of the old one, and a later
                                    // `EndRun` reports under it.
                                    m_ongoingRunId = response.runId;
                                    CallBack(callback);
                                }));
}

void HomeMatch::KeepRunEnd(int score, bool finished, const RunMissionData& missionData) {
    // Once `EndRun` has begun it has kept its own result, and this call leaves that alone.
    if (!m_ongoingRunId.empty() && !m_isRunEnding)
        m_kept.Keep(Routes::FINISH_HOME_MATCH_RUN, ResultsOf(score, finished, missionData));
}

void HomeMatch::EndRun(int score, bool finished, const RunMissionData& missionData, Action callback) {
    if (m_ongoingRunId.empty()) throw InvalidOperationError("Failed to end run. No ongoing run.");
    // Set before the request goes out, so that a `StartRun` made meanwhile waits instead of
    // throwing over the id that is still set.
    m_isRunEnding = true;
    Log::Error("=== END RUN");
    const FinishHomeMatchRunRequest request = ResultsOf(score, finished, missionData);
    // Kept before it is sent, so a result whose answer never comes is not lost. The id returned
    // here goes out with the request, and names the entry to forget once the answer is in.
    const std::string requestId = m_kept.Keep(Routes::FINISH_HOME_MATCH_RUN, request);
    Routes::FinishHomeMatchRun(request, requestId,
                               Bind(this, [this, callback, requestId](const FinishHomeMatchRunResponse& response) {
                                   UnsentRunResults::Forget(requestId);
                                   OnHomeMatchRunFinished(callback, response);
                               }));
}

// Reads the ongoing run's id, so it must run before that id is cleared. Outcome and score are
// filled in before `AddMissionProgress`, so an override finds them set.
FinishHomeMatchRunRequest HomeMatch::ResultsOf(int score, bool finished, const RunMissionData& missionData) {
    FinishHomeMatchRunRequest request{m_ongoingRunId};
    request.results.outcome = finished ? MatchRunOutcome::finished : MatchRunOutcome::bailed;
    request.results.score = score;
    AddMissionProgress(missionData, request.results);
    return request;
}

void HomeMatch::OnHomeMatchRunFinished(const Action& callback, const FinishHomeMatchRunResponse& response) {
    // Cleared before any callback runs, as a callback may start the next run, which needs an empty
    // id and no end under way.
    m_ongoingRunId.clear();
    m_isRunEnding = false;
    ApplyProgress(response);
    CallBack(callback);
    if (m_pendingRunEndCallback) {
        // Moved out and the slot emptied before the call: the waiting action may be a repeated
        // `StartRun`, which would turn itself away at a slot that is still filled.
        const Action pending = std::move(*m_pendingRunEndCallback);
        m_pendingRunEndCallback.reset();
        CallBack(pending);
    }
}

void HomeMatch::EnsureRunEnded(Action callback) {
    // With no end under way the callback runs at once, within this call, even if a run is still
    // ongoing.
    if (!m_isRunEnding) {
        CallBack(callback);
    } else if (!m_pendingRunEndCallback) {
        // An empty callback takes the slot too, as the optional then holds a value; `CallBack`
        // later passes over it.
        m_pendingRunEndCallback = std::move(callback);
    } else {
        Log::Warning("Action already pending for run end. Cannot ensure run end with a new callback.");
    }
}

void HomeMatch::Dispose() {
    // Resets the local state only; no request tells the backend that a session or run is over.
    m_ongoingSessionId.clear();
    m_ongoingRunId.clear();
    m_isRunEnding = false;
    m_pendingRunEndCallback.reset();
    m_kept = {};
}

void HomeMatch::AddMissionProgress(const RunMissionData&, HomeMatchRunResultsRequestData&) {}

void HomeMatch::ApplyProgress(const FinishHomeMatchRunResponse&) {}

}  // namespace Scrimlands
