#pragma once

#include "game/layouts/jams/ZVContainerLeaderboardMiniUIA.h"
#include "game/menus/BaseUI.h"

namespace Scrimlands {

class Jam;
class Leaderboard;
class TimerUI;
class ZVLeaderboardEntryUI;
class LeaderboardEntry;

/// The leaderboard panel of a jam: its league, its name, the time left and the rows of its entries; in the minimal
/// form only the local player's row and its neighbours.
class LeaderboardUI : public BaseUI<ZVContainerLeaderboardMiniUIA> {
public:
    using EntryClicked = std::function<void(ZVLeaderboardEntryUI&)>;

    LeaderboardUI(UIElement parent, Jam& jam, EntryClicked onEntryClicked, bool minimal);

    /// Rebuilds the rows from the leaderboard.
    void UpdateContent();
    void Clear();
    const std::vector<Ptr<ZVLeaderboardEntryUI>>& Rows() const { return m_leaderboardEntryUIs; }
    int IndexOf(const ZVLeaderboardEntryUI& row) const;
    ZVLeaderboardEntryUI* GetEntryUI(int index) const;
    /// The first row of the same player.
    ZVLeaderboardEntryUI* GetEntryUI(const LeaderboardEntry& entry) const;
    void Expand(bool expanded);

    /// The entries that a panel shows, as [first, last); the minimal form keeps the local player's and its neighbours.
    static std::pair<int, int> ShownRange(const std::vector<bool>& isLocalPlayer, bool minimal);
    /// The countdown's text: "jam_ends_in" with the time, or followed by it when the pattern gives nothing.
    static std::string TimerText(const std::string& pattern, const std::string& time);

protected:
    void OnDestroy() override;

private:
    void ShowLeague();
    void StartTimer(const Jam& jam);
    void OnTimerChanged(const std::string& timeText);
    void OnJamEnded();

    std::vector<Ptr<ZVLeaderboardEntryUI>> m_leaderboardEntryUIs;
    Ptr<Scrimlands::Leaderboard> m_leaderboard;
    Ptr<TimerUI> m_timer;
    EntryClicked m_onEntryClicked;
    bool m_expanded = true;
    bool m_minimal = false;
    bool m_jamEnded = false;
};

}  // namespace Scrimlands
