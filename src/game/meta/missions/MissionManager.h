#pragma once

#include "framework/app/Manager.h"
#include "framework/services/http/HttpManager.h"
#include "game/meta/missions/Mission.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/protocol/gamedata/Configs.h"
#include "game/protocol/messages/Missions.h"

namespace Scrimlands {

class Leaderboard;
class LeaderboardEntry;
struct RunMissionData;

/// The mission definitions of the login, one `MissionContainer` per game mode, the progress report of a finished run,
/// and the claims, skips and listings of missions. The backend does the counting; the client reports and shows.
class MissionManager : public MetaManager {
public:
    MissionManager();

    void ApplyLoginData(const ILoginResponse& loginResponse) override;

    MissionContainer& GetMissionContainerByGameMode(MissionGameMode gameMode) const;
    /// Null for an unknown id.
    const MissionResponseData* GetMissionConfig(const std::string& id) const;
    const MissionConfigResponseData& MissionConfig() const { return m_missionConfig; }
    /// Null when the mode has no missions for the sport.
    SportMissions* GetCurrentMissions(MissionGameMode gameMode, Sport sport) const;
    /// The first with that id in any sport of the mode, or null.
    Mission* GetMission(MissionGameMode gameMode, const std::string& missionId) const;
    /// Removes the first with that id in the mode; false when there is none.
    bool RemoveMission(MissionGameMode gameMode, const std::string& missionId);
    /// The regeneration countdown's text; "---" when the mode has no missions for the sport.
    std::string GetMissionRefreshTimeString(MissionGameMode gameMode, Sport sport) const;
    /// Gems to regenerate now; -1 when the mode has no missions for the sport.
    int GetMissionRegenGemPrice(MissionGameMode gameMode, Sport sport) const;

    /// Claims a mission; the caller has opened the reward popup and hands it the answer's resources.
    void ClaimMission(MissionGameMode gameMode, const std::string& missionId,
                      std::function<void(const ClaimMissionResponse&)> callback,
                      FailureCallback onFailure = HttpManager::HandleError);
    /// Buys the selected sport's next missions in the mode.
    void SkipMissionTimer(MissionGameMode gameMode, std::function<void(const SkipMissionRegenResponse&)> callback);
    /// Lists and applies every mission.
    void GetMissionsFromServer(std::function<void(const GetMissionsResponse&)> callback);
    /// Applies the mission progress that a response carries. Missions it does not list stay.
    void RefreshMissionData(const std::vector<PlayerSportMissionsResponseData>& progressBySport);
    /// The progress report of a finished run for the selected sport's missions of the mode. A jam passes its
    /// leaderboard, a home-track run none.
    void CreateMissionProgressionRequest(const RunMissionData& runData, const Leaderboard* leaderboard,
                                         MissionGameMode gameMode,
                                         std::vector<MissionProgressRequestData>& progress) const;
    /// The same for a given list of missions. `ownEntry` is the local player's row on the jam's leaderboard, if any.
    static void CreateMissionProgressionRequest(const std::vector<Mission>& missions, const RunMissionData& runData,
                                                const LeaderboardEntry* ownEntry, MissionGameMode gameMode,
                                                std::vector<MissionProgressRequestData>& progress);

protected:
    void OnDispose() override;

private:
    void AddMissions(const PlayerSportMissionsResponseData& entry, SportMissions& missions);
    Ptr<SportMissions> MakeSportMissions(MissionContainer& container, Sport sport, engine::DateTime nextRegenTime);
    void OnTimerChange(MissionGameMode gameMode, SportMissions& missions, const std::string& text);
    void OnTimerEnd(MissionGameMode gameMode, SportMissions& missions);

    std::map<MissionGameMode, Ptr<MissionContainer>> m_missionContainers;
    MissionConfigResponseData m_missionConfig;
    std::map<std::string, MissionResponseData> m_missionsConfig;
};

}  // namespace Scrimlands
