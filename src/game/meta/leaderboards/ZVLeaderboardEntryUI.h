#pragma once

#include "game/layouts/jams/LeaderboardEntry.h"
#include "game/menus/BaseUI.h"

namespace Scrimlands {

class Leaderboard;
class LeaderboardEntry;
class ZVButtonBaseUIA;
class ZVRewardItemMiniUIA;

/// One row of a jam's leaderboard: placement, name, score and the rank points the placement would bring, with a
/// highlight for the local player and the top three, and an optional click.
class ZVLeaderboardEntryUI : public BaseUI<ZVContainerJamsLeaderboardEntryUIA> {
public:
    using ClickAction = std::function<void(ZVLeaderboardEntryUI&)>;

    /// The local player's row stands out by this much.
    static constexpr float LOCAL_PLAYER_OFFSET = -30;

    ZVLeaderboardEntryUI(const Ptr<LeaderboardEntry>& entry, int placement, int rankPointChange, bool expanded,
                         UIElement parent, ClickAction onClick);

    const LeaderboardEntry& Entry() const { return *m_entry; }
    ZVButtonContentLeaderboardEntryUIA& Content() const { return *m_content; }
    ZVButtonBaseUIA& ButtonBase() const { return *m_button; }
    ZVRewardItemMiniUIA& RankPoints() const { return *m_rankPoints; }
    void Expand(bool expanded);
    void SetFollowed(bool) {}
    /// Whether its layout still stands.
    bool IsAlive() const { return UIA() && !UIA()->IsDestroyed(); }

    /// "+30", "0", "-10".
    static std::string RankPointText(int change);
    static Color RankPointColor(int change);

private:
    Ptr<ZVButtonBaseUIA> m_button;
    Ptr<ZVButtonContentLeaderboardEntryUIA> m_content;
    Ptr<ZVRewardItemMiniUIA> m_rankPoints;
    Ptr<LeaderboardEntry> m_entry;
};

/// The rows of one leaderboard under a parent element, rebuilt whenever the leaderboard changes, until the parent is
/// destroyed.
class ZVLeaderboardEntriesUI : public Object {
public:
    ZVLeaderboardEntriesUI(UIElement parent, const Ptr<Leaderboard>& leaderboard,
                           ZVLeaderboardEntryUI::ClickAction onEntryClicked);
    ~ZVLeaderboardEntriesUI() override;

    /// Rebuilds every row.
    void UpdateContent();
    /// Destroys the rows.
    void Clear();
    void Expand(bool expanded);
    int IndexOf(const ZVLeaderboardEntryUI& row) const;
    ZVLeaderboardEntryUI& GetEntryUI(int index) const { return *m_leaderboardEntryUIs.at(index); }
    /// The first row of an entry with the same tag, or null.
    ZVLeaderboardEntryUI* GetEntryUI(const LeaderboardEntry& entry) const;
    const std::vector<Ptr<ZVLeaderboardEntryUI>>& Rows() const { return m_leaderboardEntryUIs; }

private:
    void OnParentDestroyed();

    std::vector<Ptr<ZVLeaderboardEntryUI>> m_leaderboardEntryUIs;
    Ptr<Leaderboard> m_leaderboard;
    UIElement m_parentElement;
    bool m_expanded = true;
    ZVLeaderboardEntryUI::ClickAction m_onEntryClicked;
};

}  // namespace Scrimlands
