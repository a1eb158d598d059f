#pragma once

#include "ui/elements/tree/UIElement.h"

namespace Scrimlands {

class Jam;
class Leaderboard;
class TimerUI;
class ZVContainerLeaderboardMiniUIA;
class ZVLeaderboardEntryUI;
struct LeaderboardEntry;

/// The leaderboard panel of a jam: its league, its name, the time left and the rows of its entries; in the minimal
/// form only the local player's row and its neighbours.
class LeaderboardUI : public Object {
public:
    using EntryClicked = std::function<void(ZVLeaderboardEntryUI&)>;

    LeaderboardUI(UIElement parent, Jam& jam, EntryClicked onEntryClicked, bool minimal);

    ZVContainerLeaderboardMiniUIA& UIA() const { return *m_uia; }
    bool IsDestroyed() const override;
    void Destroy();

    /// Rebuilds the rows from the leaderboard.
    void UpdateContent();
    void Clear();
    const std::vector<Ptr<ZVLeaderboardEntryUI>>& Rows() const { return m_leaderboardEntryUIs; }
    int IndexOf(const ZVLeaderboardEntryUI& row) const;
    ZVLeaderboardEntryUI* GetEntryUI(int index) const;
    /// The first row of the same player.
    ZVLeaderboardEntryUI* GetEntryUI(const LeaderboardEntry& entry) const;
    void Expand(bool expanded);

    /// Which entries the minimal form shows: the local player's and its neighbours.
    static std::pair<int, int> MinimalRange(const std::vector<LeaderboardEntry>& entries);

private:
    void ShowLeague();
    void StartTimer();
    void OnTimerChanged(const std::string& timeText);
    void OnJamEnded();
    void OnDestroyed();

    Ptr<ZVContainerLeaderboardMiniUIA> m_uia;
    std::vector<Ptr<ZVLeaderboardEntryUI>> m_leaderboardEntryUIs;
    Weak<Scrimlands::Leaderboard> m_leaderboard;
    Ptr<TimerUI> m_timer;
    EntryClicked m_onEntryClicked;
    bool m_expanded = true;
    bool m_minimal = false;
    bool m_jamEnded = false;
};

}  // namespace Scrimlands
