#pragma once

#include "game/layouts/jams/LeaderboardRows.h"
#include "game/menus/BaseUI.h"

namespace Scrimlands {

class Leaderboard;
class LeaderboardEntry;

/// An older list of a jam's leaderboard rows, rebuilt whenever the leaderboard changes, until its parent goes.
class LeaderboardEntriesUI : public Object {
public:
    static constexpr char LOCAL_PLAYER_COLOR[] = "#0E7E8F";

    LeaderboardEntriesUI(UIElement parent, const Ptr<Leaderboard>& leaderboard);
    ~LeaderboardEntriesUI() override;

    void UpdateContent();
    void Expand(bool expanded);
    const std::vector<Ptr<LeaderboardEntryUIA>>& Rows() const { return m_leaderboardEntryUIs; }

private:
    void OnParentDestroyed();

    std::vector<Ptr<LeaderboardEntryUIA>> m_leaderboardEntryUIs;
    Ptr<Leaderboard> m_leaderboard;
    UIElement m_parentElement;
    bool m_expanded = true;
};

/// An older row of the overall leaderboard.
class OverallEntryUI : public BaseUI<OverallEntryUIA> {
public:
    using ClickAction = std::function<void(OverallEntryUI&)>;

    OverallEntryUI(const Ptr<LeaderboardEntry>& entry, int placement, bool expanded, UIElement parent,
                   ClickAction onClick);

    const LeaderboardEntry& Entry() const { return *m_entry; }
    /// Shows the ghost marker while the row stands.
    void SetFollowed(bool followed);
    void Expand(bool expanded);

private:
    Ptr<LeaderboardEntry> m_entry;
};

/// An older list of overall leaderboard rows, rebuilt whenever the leaderboard changes, until its parent goes.
class OverallLeaderboardEntriesUI : public Object {
public:
    OverallLeaderboardEntriesUI(UIElement parent, const Ptr<Leaderboard>& leaderboard,
                                OverallEntryUI::ClickAction onEntryClicked);
    ~OverallLeaderboardEntriesUI() override;

    void UpdateContent();
    void Expand(bool expanded);
    int IndexOf(const OverallEntryUI& row) const;
    OverallEntryUI& GetEntryUI(int index) const { return *m_leaderboardEntryUIs.at(index); }
    /// The first row of an entry with the same tag, or null.
    OverallEntryUI* GetEntryUI(const LeaderboardEntry& entry) const;
    const std::vector<Ptr<OverallEntryUI>>& Rows() const { return m_leaderboardEntryUIs; }

private:
    void OnParentDestroyed();

    std::vector<Ptr<OverallEntryUI>> m_leaderboardEntryUIs;
    Ptr<Leaderboard> m_leaderboard;
    UIElement m_parentElement;
    bool m_expanded = true;
    OverallEntryUI::ClickAction m_onEntryClicked;
};

}  // namespace Scrimlands
