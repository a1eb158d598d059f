#pragma once

#include "engine/time/DateTime.h"
#include "game/protocol/messages/Jams.h"

namespace Pravix {
class UpdateLoop;
}

namespace Scrimlands {

class Leaderboard;

/// One jam as the client knows it: a competition on one track whose players' best runs form its leaderboard. Its
/// phase (running, waiting for results, claimable, claimed) follows from the server clock and its flags.
class Jam : public Object {
public:
    /// Seconds by which the jam ends here before the backend's end, and by which claims wait after it.
    static constexpr int END_THRESHOLD = 30;
    static constexpr int CLAIM_THRESHOLD = 5;

    /// Also for the answer of joining and hosting, whose resources are not read here.
    explicit Jam(const JamMatchResponseData& data);
    /// Knows the local player's rows by `localTag`.
    Jam(const JamMatchResponseData& data, const std::string& localTag);
    ~Jam() override;

    const std::string& LevelPackageName() const { return m_levelPackageName; }
    Sport GetSport() const { return m_sport; }
    /// The local end: 30 s before the backend's.
    engine::DateTime EndsAt() const { return m_endsAt; }
    /// 5 s after the backend's end.
    engine::DateTime ClaimableAt() const { return m_claimableAt; }
    /// After it the jam's ghosts may be deleted.
    engine::DateTime ExpiresAt() const { return m_expiresAt; }
    bool IsClaimed() const { return m_claimed; }
    bool IsPremium() const { return m_premium; }
    /// The menu card that shows it: 0 the host card, 1 the join card.
    int DisplayPlacement() const { return m_displayPlacement; }
    const std::string& MatchId() const { return m_mathcId; }
    const TrackResponseData& TrackData() const { return m_trackData; }
    const std::string& TrackId() const { return m_trackData.trackId; }
    const std::string& HostTag() const { return m_hostTag; }
    int CurrentScore() const { return m_currentScore; }
    /// 1-based; 0 while the local player has posted no score, with or without an entry.
    int CurrentPlacement() const { return m_currentPlacement; }
    /// The place of a player's posted score on a board: 0 without an entry and while the score is 0, since an entry
    /// that a join or host makes has no score yet and sits below every rider who has one.
    static int PostedPlacement(const Scrimlands::Leaderboard& board, const std::string& tag);
    Scrimlands::Leaderboard& GetLeaderboard() const { return *m_leaderboard; }
    const Ptr<Scrimlands::Leaderboard>& LeaderboardPtr() const { return m_leaderboard; }

    /// Negative after the local end.
    engine::TimeSpan TimeLeft() const;
    bool HasEnded() const;
    bool WaitingResults() const;
    bool IsClaimable() const;
    bool HasExpired() const;
    /// The host's name on the leaderboard; "Unknown" when the host has no entry.
    std::string HostName() const;
    /// "jam_host_name" with the host's name.
    std::string Name() const;
    /// "-" without a placement.
    std::string CurrentPositionStr() const;

    /// Replaces the leaderboard and takes the local player's score and placement from it.
    void UpdateLeaderboard(const std::vector<StageLeaderboardEntryResponseData>& rows);
    void UpdateLeaderboard(const std::vector<StageLeaderboardEntryResponseData>& rows, const std::string& localTag);
    /// Takes the flags and the leaderboard; times, track and host stay.
    void UpdateData(const JamMatchResponseData& data);
    void MarkClaimed() { m_claimed = true; }
    void FetchLeaderboard();
    /// Whether the claimability watch still runs.
    bool IsWatching() const { return m_updateLoop != nullptr; }

private:
    void Watch();

    std::string m_levelPackageName;
    Sport m_sport = Sport::NONE;
    engine::DateTime m_endsAt;
    engine::DateTime m_claimableAt;
    engine::DateTime m_expiresAt;
    bool m_ended = false;
    bool m_claimed = false;
    bool m_premium = false;
    int m_displayPlacement = 0;
    std::string m_mathcId;
    TrackResponseData m_trackData;
    std::string m_hostTag;
    int m_currentScore = 0;
    int m_currentPlacement = 0;
    Ptr<Scrimlands::Leaderboard> m_leaderboard;
    Ptr<Pravix::UpdateLoop> m_updateLoop;
};

}  // namespace Scrimlands
