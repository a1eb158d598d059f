/*
 * Keeps the player's missions for the single and multi game modes and turns a finished run into
 * progress requests for the backend. Login data rebuilds the lists from the mission configuration
 * and the player's progress; later responses are merged into them by RefreshMissionData. When a
 * countdown ends, the missions are fetched again and the container's event tells its listeners, as
 * it does on each countdown change. The configuration must be in place before progress is applied,
 * since a mission without one is logged and left out.
 */
#include "game/meta/missions/MissionManager.h"

#include "foundation/text/Strings.h"
#include "framework/app/Log.h"
#include "game/meta/data/LoginData.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/sports/SkipPrice.h"
#include "game/protocol/messages/Login.h"
#include "game/runs/scoring/RunMissionData.h"
#include "game/shell/Game.h"
#include "game/shell/routes/Routes.h"

namespace Scrimlands {

// Both containers exist from construction until OnDispose, and GetMissionContainerByGameMode
// relies on that: its at() throws for a mode that is not in the map.
MissionManager::MissionManager() {
    m_missionContainers[MissionGameMode::single] = New<MissionContainer>(MissionGameMode::single);
    m_missionContainers[MissionGameMode::multi] = New<MissionContainer>(MissionGameMode::multi);
}

void MissionManager::OnDispose() {
    for (auto& [mode, container] : m_missionContainers) container->Clear();
    m_missionContainers.clear();
}

void MissionManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const TXLoginResponse& login = RequireTXLogin(loginResponse);
    m_missionConfig = login.gameData.configs.missionConfig;
    m_missionsConfig.clear();
    for (const MissionResponseData& mission : login.gameData.missions) m_missionsConfig[mission.id] = mission;
    // This empties the containers but keeps the container objects, so listeners of
    // OnMissionTimerChange stay subscribed across a new login.
    for (auto& [mode, container] : m_missionContainers) container->Clear();

    for (const PlayerSportMissionsResponseData& entry : login.missions.progressBySport) {
        MissionContainer& container = GetMissionContainerByGameMode(entry.gameMode);
        // Without a regeneration time the countdown is set to the server's present time and ends
        // half a second later, which makes OnTimerEnd ask the backend for missions.
        const engine::DateTime next = entry.nextRegenTime.value_or(App::ServerTimeNow());
        // After the Clear above, this finds something only when the login lists the same sport and
        // mode twice; the later entry then sets the countdown and its missions are appended.
        SportMissions* missions = container.Get(entry.sport);
        if (missions) {
            missions->ResetTimer(next);
        } else {
            container.Missions()[entry.sport] = MakeSportMissions(container, entry.sport, next);
            missions = container.Get(entry.sport);
        }
        for (const PlayerMissionResponseData& progress : entry.missions) {
            const MissionResponseData* config = GetMissionConfig(progress.missionId);
            if (!config) {
                Log::Error("Failed to get mission config: " + progress.missionId);
                continue;
            }
            // The values fill Mission by position and must follow the order of its fields. The
            // required amount comes from the configuration, the current amount from the player's
            // progress. A mission without logic gets an empty category, so no branch of
            // CreateMissionProgressionRequest reports progress for it.
            missions->missions.push_back({progress.missionId, entry.sport, config->logic ? config->logic->category : "",
                                          config->logic ? config->logic->action : "", progress.currentAmount,
                                          config->requiredAmount, progress.claimable, entry.gameMode});
        }
    }
}

Ptr<SportMissions> MissionManager::MakeSportMissions(MissionContainer& container, Sport sport,
                                                     engine::DateTime nextRegenTime) {
    return New<SportMissions>(container, sport, std::vector<Mission>(), nextRegenTime,
                              Bind(this, &MissionManager::OnTimerChange), Bind(this, &MissionManager::OnTimerEnd));
}

MissionContainer& MissionManager::GetMissionContainerByGameMode(MissionGameMode gameMode) const {
    return *m_missionContainers.at(gameMode);
}

// The pointer leads into m_missionsConfig and is valid until the next login data clears that map.
const MissionResponseData* MissionManager::GetMissionConfig(const std::string& id) const {
    const auto found = m_missionsConfig.find(id);
    return found == m_missionsConfig.end() ? nullptr : &found->second;
}

SportMissions* MissionManager::GetCurrentMissions(MissionGameMode gameMode, Sport sport) const {
    return GetMissionContainerByGameMode(gameMode).Get(sport);
}

// The pointer leads into a vector, so adding or removing a mission of that sport can leave it
// dangling. Use it at once, as RefreshMissionData does.
Mission* MissionManager::GetMission(MissionGameMode gameMode, const std::string& missionId) const {
    for (auto& [sport, missions] : GetMissionContainerByGameMode(gameMode).Missions()) {
        for (Mission& mission : missions->missions) {
            if (mission.missionId == missionId) return &mission;
        }
    }
    return nullptr;
}

// Searches all sports of the mode and returns right after the erase, so only the first match goes
// and no invalidated iterator is used.
bool MissionManager::RemoveMission(MissionGameMode gameMode, const std::string& missionId) {
    for (auto& [sport, missions] : GetMissionContainerByGameMode(gameMode).Missions()) {
        const auto found = std::ranges::find(missions->missions, missionId, &Mission::missionId);
        if (found != missions->missions.end()) {
            missions->missions.erase(found);
            return true;
        }
    }
    return false;
}

std::string MissionManager::GetMissionRefreshTimeString(MissionGameMode gameMode, Sport sport) const {
    const SportMissions* missions = GetCurrentMissions(gameMode, sport);
    return missions ? missions->GetTimerString() : "---";
}

// Returns -1 when the sport has no missions. Both modes share the formula and differ in the
// minimum cost and the rate per minute.
int MissionManager::GetMissionRegenGemPrice(MissionGameMode gameMode, Sport sport) const {
    const SportMissions* missions = GetCurrentMissions(gameMode, sport);
    if (!missions) return -1;
    const bool multi = gameMode == MissionGameMode::multi;
    return CooldownSkipGemPrice(
        missions->GetTimeLeftInMinutes(),
        multi ? m_missionConfig.multiplayerMinSkipGemCost : m_missionConfig.singlePlayerMinSkipGemCost,
        multi ? m_missionConfig.multiplayerSkipGemsPerMinute : m_missionConfig.singlePlayerSkipGemsPerMinute);
}

// Merges the response into the lists instead of replacing them. If A and B are held and the
// response names A and C, A gets its new amount, B stays untouched and C is appended.
void MissionManager::RefreshMissionData(const std::vector<PlayerSportMissionsResponseData>& progressBySport) {
    for (const PlayerSportMissionsResponseData& entry : progressBySport) {
        MissionContainer& container = GetMissionContainerByGameMode(entry.gameMode);
        for (const PlayerMissionResponseData& progress : entry.missions) {
            const MissionResponseData* config = GetMissionConfig(progress.missionId);
            if (!config) {
                Log::Error("Failed to get mission config: " + progress.missionId);
                continue;
            }
            // A known mission takes only the new amount and the claimable flag. The countdown is
            // left alone here; it is reset only on the way to adding a new mission. The search
            // covers the whole mode, not just the entry's sport.
            if (Mission* known = GetMission(entry.gameMode, progress.missionId)) {
                known->currentAmount = progress.currentAmount;
                known->claimable = progress.claimable;
                continue;
            }
            SportMissions* missions = container.Get(entry.sport);
            if (missions) {
                missions->ResetTimer(entry.nextRegenTime.value_or(engine::MIN_DATE_TIME));
            } else {
                container.Missions()[entry.sport] =
                    MakeSportMissions(container, entry.sport, entry.nextRegenTime.value_or(App::ServerTimeNow()));
                missions = container.Get(entry.sport);
            }
            missions->missions.push_back({progress.missionId, entry.sport, config->logic ? config->logic->category : "",
                                          config->logic ? config->logic->action : "", progress.currentAmount,
                                          config->requiredAmount, progress.claimable, entry.gameMode});
        }
    }
}

// The price is computed anew for each change because it depends on the minutes left.
void MissionManager::OnTimerChange(MissionGameMode gameMode, SportMissions& missions, const std::string& text) {
    GetMissionContainerByGameMode(gameMode).OnMissionTimerChange.Raise(
        gameMode, missions.sport, text, GetMissionRegenGemPrice(gameMode, missions.sport));
}

void MissionManager::OnTimerEnd(MissionGameMode gameMode, SportMissions& missions) {
    // Copied now because the answer arrives later, when new login data may already have removed
    // this SportMissions.
    const Sport sport = missions.sport;
    Routes::GetMissions(Bind(this, [this, gameMode, sport](const GetMissionsResponse& response) {
        RefreshMissionData(response.progressBySport);
        // Raised after the refresh, so listeners that read the missions see the new ones. The
        // empty text and -1 stand for no countdown and no price.
        GetMissionContainerByGameMode(gameMode).OnMissionTimerChange.Raise(gameMode, sport, std::string(), -1);
    }));
}

// The local list changes only when the response arrives, so a failed claim leaves the mission
// where it is.
void MissionManager::ClaimMission(MissionGameMode gameMode, const std::string& missionId,
                                  std::function<void(const ClaimMissionResponse&)> callback,
                                  FailureCallback onFailure) {
    Routes::ClaimMission({missionId},
                         Bind(this,
                              [this, gameMode, missionId, callback](const ClaimMissionResponse& response) {
                                  if (RemoveMission(gameMode, missionId)) {
                                      Log::Warning("remove mission " + missionId + " on claim callback");
                                  } else {
                                      Log::Warning("FAILED to remove mission " + missionId + " on claim callback");
                                  }
                                  if (SportMissions* missions = GetCurrentMissions(gameMode, Game::SelectedSport())) {
                                      missions->ResetTimer(response.nextRegenTime);
                                  }
                                  if (callback) callback(response);
                              }),
                         std::move(onFailure));
}

void MissionManager::SkipMissionTimer(MissionGameMode gameMode,
                                      std::function<void(const SkipMissionRegenResponse&)> callback) {
    const Sport sport = Game::SelectedSport();
    Routes::SkipMissionRegen({gameMode, sport, GetMissionRegenGemPrice(gameMode, sport)},
                             Bind(this, [this, callback](const SkipMissionRegenResponse& response) {
                                 // Inventory and missions are both updated before the callback
                                 // runs, so it can read the new state.
                                 Game::PlayerData().ApplyInventoryData(response.inventory);
                                 RefreshMissionData(response.missions.progressBySport);
                                 if (callback) callback(response);
                             }));
}

// Merges like OnTimerEnd but raises no event, so a caller that shows missions has to refresh its
// display in the callback.
void MissionManager::GetMissionsFromServer(std::function<void(const GetMissionsResponse&)> callback) {
    Routes::GetMissions(Bind(this, [this, callback](const GetMissionsResponse& response) {
        RefreshMissionData(response.progressBySport);
        if (callback) callback(response);
    }));
}

namespace {

/// The counters of a run that "feature" missions name, and the line logged when one is empty.
struct FeatureCounter {
    // Must equal the mission's action exactly, including upper and lower case.
    std::string_view action;
    double (*value)(const RunMissionData&);
    std::string_view whenNone;
};

// The lambdas capture nothing, so they convert to the plain function pointers of the table. A run
// with 3 back flips and 2 front flips gives 5 for "flips".
constexpr FeatureCounter FEATURE_COUNTERS[] = {
    {"quickTricks", [](const RunMissionData& run) { return double(run.totalQuickTricks); },
     "no quick tricks performed"},
    {"airTime", [](const RunMissionData& run) { return double(run.totalAirTime); }, "no air time performed"},
    {"flips", [](const RunMissionData& run) { return double(run.totalBackFlips + run.totalFrontFlips); },
     "no flips performed"},
    {"grinds", [](const RunMissionData& run) { return double(run.totalGrindDistance); }, "no grinds performed"},
    {"manual", [](const RunMissionData& run) { return double(run.totalManualDistance); }, "no manuals performed"},
    {"vaults", [](const RunMissionData& run) { return double(run.totalVaults); }, "no vaults performed"},
    {"rolls", [](const RunMissionData& run) { return double(run.totalRolls); }, "no rolls performed"},
};

}  // namespace

void MissionManager::CreateMissionProgressionRequest(const RunMissionData& runData, const Leaderboard* leaderboard,
                                                     MissionGameMode gameMode,
                                                     std::vector<MissionProgressRequestData>& progress) const {
    // Cleared before the first return, so the caller never gets entries of an earlier run. The
    // overload below only appends.
    progress.clear();
    const SportMissions* missions = GetCurrentMissions(gameMode, Game::SelectedSport());
    if (!missions) return;
    const LeaderboardEntry* own = leaderboard ? leaderboard->GetEntry(Game::PlayerData().Tag()) : nullptr;
    CreateMissionProgressionRequest(missions->missions, runData, own, gameMode, progress);
}

void MissionManager::CreateMissionProgressionRequest(const std::vector<Mission>& missions,
                                                     const RunMissionData& runData, const LeaderboardEntry* own,
                                                     MissionGameMode gameMode,
                                                     std::vector<MissionProgressRequestData>& progress) {
    // Each mission adds at most one request, and requests are not merged: two missions for "flips"
    // after a run with 5 flips give two entries of 5.
    for (const Mission& mission : missions) {
        if (mission.claimable || mission.gameMode != gameMode) continue;
        Log::Warning(fmt::format("{}, {} {}", mission.category, mission.action, mission.missionId));
        const auto add = [&](int amount, const std::string& detail) {
            // The amount is what this run contributed, not the mission's new total.
            progress.push_back({mission.category, mission.action, amount});
            Log::Warning(fmt::format("progression request: {}-{}{}", mission.category, mission.action, detail));
        };
        if (mission.category == "trick") {
            // The action is raised to upper case to match the enum's names, so "dark" parses as
            // DARK. NONE and ANY are turned away because neither is a single style to count.
            const std::optional<TrickStyle> style = engine::ParseEnum<TrickStyle>(ToUpper(mission.action));
            if (!style || *style == TrickStyle::NONE || *style == TrickStyle::ANY) {
                Log::Error("Mission names no trick style: " + mission.action);
                continue;
            }
            const auto count = runData.trickStyleCount.find(*style);
            if (count == runData.trickStyleCount.end()) {
                Log::Warning("no trick with style: " + engine::EnumName(*style) + " performed");
                continue;
            }
            add(count->second, fmt::format(": {}: {}", engine::EnumName(*style), count->second));
        } else if (mission.category == "postScore") {
            // Only an own entry whose score is still 0 counts; without a leaderboard or such an
            // entry nothing is added.
            if (own && own->score == 0) {
                add(1, ": 1");
            } else {
                Log::Error("score already posted in this jam");
            }
        } else if (mission.category == "complete") {
            if (mission.action == "runs") {
                add(1, ": 1");
            } else if (mission.action == "jams") {
                Log::Error("jam completion mission tracking not implemented");
            }
        } else if (mission.category == "feature") {
            const auto* counter = std::ranges::find(FEATURE_COUNTERS, mission.action, &FeatureCounter::action);
            if (counter == std::end(FEATURE_COUNTERS)) continue;
            const double value = counter->value(runData);
            if (value > 0) {
                // Requests carry whole numbers, so a value of 12.7 is reported as 12.
                const int amount = static_cast<int>(std::floor(value));
                add(amount, fmt::format(": {}", amount));
            } else {
                Log::Warning(counter->whenNone);
            }
        }
    }
}

}  // namespace Scrimlands
