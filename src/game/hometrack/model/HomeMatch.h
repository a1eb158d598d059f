#pragma once

#include "game/protocol/Enums.h"
#include "game/shell/routes/UnsentRunResults.h"

namespace Scrimlands {

struct FinishHomeMatchRunRequest;
struct FinishHomeMatchRunResponse;
struct HomeMatchRunResultsRequestData;
struct RunMissionData;

/// Tells the backend of the runs on the home track, which happen within a session. Each callback is optional, and runs
/// once the backend has answered. A call in the wrong state throws `InvalidOperationError`.
class HomeMatch : public Object {
public:
    /// Empty without a session.
    const std::string& OngoingSessionId() const { return m_ongoingSessionId; }
    const std::string& OngoingRunId() const { return m_ongoingRunId; }

    void EnterSession(Action callback = {});
    void ExitSession(Action callback = {});

    /// Waits for the end of the run before, if that is under way.
    void StartRun(Sport sport, Action callback = {});
    void RestartRun(Action callback = {});
    /// Keeps the result of the run on the device, as it stands the moment that the run ends, for a game that is killed
    /// before `EndRun`. Nothing is sent.
    void KeepRunEnd(int score, bool finished, const RunMissionData& missionData);
    /// Sends the result. It stays kept until the backend has answered.
    void EndRun(int score, bool finished, const RunMissionData& missionData, Action callback = {});
    /// Calls back once no end of a run is under way. Only one callback can wait; a second is dropped.
    void EnsureRunEnded(Action callback);
    void ClearPendingRun() { m_pendingRunEndCallback.reset(); }

    void Dispose();

protected:
    // The two steps that involve the player's missions and challenges. Here they do nothing; the home-track manager's
    // match fills them in.
    virtual void AddMissionProgress(const RunMissionData& missionData, HomeMatchRunResultsRequestData& results);
    virtual void ApplyProgress(const FinishHomeMatchRunResponse& response);

private:
    FinishHomeMatchRunRequest ResultsOf(int score, bool finished, const RunMissionData& missionData);
    void OnHomeMatchRunFinished(const Action& callback, const FinishHomeMatchRunResponse& response);

    std::string m_ongoingSessionId;
    std::string m_ongoingRunId;
    bool m_isRunEnding = false;
    std::optional<Action> m_pendingRunEndCallback;
    KeptRunResult m_kept;
};

}  // namespace Scrimlands
