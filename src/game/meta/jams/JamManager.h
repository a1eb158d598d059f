#pragma once

#include "framework/app/Manager.h"
#include "game/meta/jams/Jam.h"
#include "game/protocol/gamedata/Configs.h"
#include "game/shell/routes/UnsentRunResults.h"

namespace Scrimlands {

class GhostData;
class LevelState;
struct FinishJamMatchRunRequest;
struct RunMissionData;

/// The player's jams by match id, the jam tuning and ticket prices, the badges of claimable jams, the whole jam
/// protocol of the backend, the entry into a jam's track and the clean-up of ghosts that no jam needs any more.
class JamManager : public MetaManager {
public:
    static constexpr int END_THRESHOLD = Jam::END_THRESHOLD;
    static constexpr int CLAIM_THRESHOLD = Jam::CLAIM_THRESHOLD;

    JamManager();

    void ApplyLoginData(const ILoginResponse& loginResponse) override;

    /// Refreshes the known jams; the callback may be null.
    void FetchJams(Action callback);
    void FetchLeaderboards();
    void FetchLeaderboard(const Jam& jam);
    /// The claimable jams of each sport on "bmx.jams" and its twins.
    void UpdateNotifications();

    /// The jam whose track is being entered or ridden.
    Jam* OngoingJam() const { return m_ongoingJam.Get(); }
    const std::optional<std::string>& OngoingMatchId() const { return m_ongoingMatchId; }
    const std::optional<std::string>& OngoingRunId() const { return m_ongoingRunId; }
    /// The sport rank that opens jams.
    int RequiredRank() const { return m_requiredRank; }
    /// Every known jam, in the order added.
    std::vector<Ptr<Jam>> OngoingJams() const;
    /// The sport's jams that are not claimed.
    std::vector<Ptr<Jam>> GetOngoingJams(Sport sport) const;
    /// Null for an unknown match id.
    Jam* GetJam(const std::string& matchId) const;
    bool HasUnclaimedJam(Sport sport) const;

    int GetMaxPlayerCount() const { return m_jamConfigs.playersPerRoom; }
    int GetTicketGemCost() const { return m_jamConfigs.ticketGemCost; }
    int GetPremiumTicketGemCost() const { return m_jamConfigs.premiumTicketGemCost; }
    /// Premium tickets to host.
    int GetJamHostPrice() const { return m_jamConfigs.premiumJamTicketCost; }
    /// Jam tickets to join, by the number of the sport's jams already in progress.
    std::map<Sport, int> GetJamJoinPrices() const;
    /// The join prices that these jams make: the price at the index of the sport's jams in progress, the last one
    /// for any more.
    static std::map<Sport, int> GetJamJoinPrices(const std::vector<Ptr<Jam>>& jams, const std::vector<int>& prices);
    int GetJamJoinPrice(Sport sport) const;
    /// The gems that buy the missing tickets.
    int GetJamJoinGemCost(Sport sport) const;
    int GetJamHostGemCost() const;
    /// The gems that buy the tickets short of a price; the dearest that an int holds when that is more.
    static int ShortfallGemCost(int price, int tickets, int gemsPerTicket);

    /// Joins or hosts a new jam and enters its track. `displayPlacement` is the menu card that will show it.
    void JoinNew(Sport sport, int displayPlacement, bool withGems);
    void HostNew(Sport sport, int displayPlacement, bool withGems);
    /// Downloads the jam's blocks, builds its level and enters its game state; finishes another session first.
    void EnterJamTrack(const Ptr<Jam>& jam);

    // The session and its runs, as the jam game states drive them
    void StartJamSession(const Jam& jam, Action callback);
    void ExitJamSession(const Jam& jam, Action callback);
    /// Waits for the answer to the last run's end first, if it has not come.
    void StartRun(Sport sport, Action callback);
    void RestartRun(Sport sport, Action callback);
    /// Keeps the result of the run on the device, as it stands the moment that the run ends, for a game that is killed
    /// before `EndRun`. Nothing is sent, and no ghost goes with it.
    void KeepRunEnd(int score, bool finished, const RunMissionData& missionData);
    /// `ghost` only for a finished run with a new best score. The result stays kept until the backend has answered.
    void EndRun(int score, bool finished, const Ptr<GhostData>& ghost, const RunMissionData& missionData,
                Action callback);
    /// Opens the reward popup and claims the jam; the callback learns whether the league went up.
    void ClaimJam(const Ptr<Jam>& jam, std::function<void(bool)> callback);

protected:
    void OnDispose() override;

private:
    FinishJamMatchRunRequest ResultsOf(int score, bool finished, const RunMissionData& missionData) const;
    Ptr<Jam> AddJam(const JamMatchResponseData& data);
    void OnJamCreated(Sport sport, GetJamMatchResponse response, bool hosted);
    void CleanUpGhosts();
    void OnTrackDownloaded(const Ptr<Jam>& jam);
    void OnLevelInitialized(const Ptr<Jam>& jam, LevelState& levelState);

    Ptr<Jam> m_ongoingJam;
    std::optional<std::string> m_ongoingMatchId;
    std::optional<std::string> m_ongoingRunId;
    KeptRunResult m_keptRun;
    /// Set from a run's end until the backend has answered it, and the start that waits for that answer.
    bool m_isRunEnding = false;
    Action m_startAfterRunEnd;
    std::vector<Ptr<Jam>> m_jams;
    JamMatchConfigResponseData m_jamConfigs;
    int m_requiredRank = 3;
};

}  // namespace Scrimlands
