/*
 * Shows a leaderboard as rows under a parent element, in two list forms that work alike. A list
 * subscribes to the leaderboard's `OnChanged`, and on a change it destroys its rows and builds new
 * ones from the sorted entries. The leaderboard is held by a counted pointer, the parent is given
 * a reference to the list, and the parent's destruction ends the subscription. The expanded state
 * lives in the list, because rows do not survive a change.
 */
#include "game/meta/leaderboards/OlderLeaderboardViews.h"

#include "game/meta/leaderboards/Leaderboard.h"
#include "ui/elements/text/TextTags.h"

namespace Scrimlands {

LeaderboardEntriesUI::LeaderboardEntriesUI(UIElement parent, const Ptr<Leaderboard>& leaderboard)
    : m_leaderboard(leaderboard), m_parentElement(parent) {
    m_leaderboard->OnChanged.Add(this, &LeaderboardEntriesUI::UpdateContent);
    m_parentElement.AddDestroyListener(this, &LeaderboardEntriesUI::OnParentDestroyed);
    // The parent holds this reference, so the creator need not keep the list for the rows to go on
    // following the leaderboard.
    m_parentElement.Own(Ptr<Object>(this));
    // The leaderboard may have been filled already, and `OnChanged` comes only with the next
    // replacement, so the first rows are built here.
    UpdateContent();
}

LeaderboardEntriesUI::~LeaderboardEntriesUI() = default;

void LeaderboardEntriesUI::OnParentDestroyed() {
    if (m_leaderboard) m_leaderboard->OnChanged.Remove(this);
}

void LeaderboardEntriesUI::UpdateContent() {
    for (const Ptr<LeaderboardEntryUIA>& row : m_leaderboardEntryUIs) {
        // A row's layout can be gone before the list is rebuilt, so only those still standing are
        // destroyed.
        if (!row->IsDestroyed()) row->Destroy();
    }
    m_leaderboardEntryUIs.clear();
    // The check comes after the clearing: without a parent the list ends up empty instead of
    // keeping old rows.
    if (!m_parentElement) return;
    const auto& entries = m_leaderboard->Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const LeaderboardEntry& entry = *entries[i];
        Ptr<LeaderboardEntryUIA> row = New<LeaderboardEntryUIA>(m_parentElement);
        row->SetParameterPlayerName(EscapeTags(entry.name));
        row->SetParameterScore(std::to_string(entry.score));
        row->SetParameterExpanded(m_expanded);
        // The entry at index 0 reads "1."; an entry with a score of 0 gets no placement text.
        if (entry.score > 0) row->SetParameterPlacement(fmt::format("{}.", i + 1));
        if (entry.isLocalPlayer) row->SetParameterBackgroundColor(LOCAL_PLAYER_COLOR);
        m_leaderboardEntryUIs.push_back(std::move(row));
    }
}

// The state is stored as well as applied, so that rows built by a later change open the same way.
void LeaderboardEntriesUI::Expand(bool expanded) {
    m_expanded = expanded;
    for (const Ptr<LeaderboardEntryUIA>& row : m_leaderboardEntryUIs) {
        if (!row->IsDestroyed()) row->SetParameterExpanded(expanded);
    }
}

OverallEntryUI::OverallEntryUI(const Ptr<LeaderboardEntry>& entry, int placement, bool expanded, UIElement parent,
                               ClickAction onClick)
    : BaseUI(parent), m_entry(entry) {
    OverallEntryUIA& row = *UIA();
    row.SetParameterExpanded(expanded);
    row.SetParameterPlayerName(EscapeTags(entry->name));
    row.SetParameterScore(std::to_string(entry->score));
    // The callback is copied into the action, as the parameter is gone once the constructor
    // returns. Without a callback the row gets no action.
    if (onClick) row.SetAction("leaderboard_listing", Bind(this, [this, onClick] { onClick(*this); }));
    if (entry->score >= 1) row.SetParameterPlacement(LeaderboardUtils::GetPlacementString(placement));
    if (entry->isLocalPlayer) {
        row.SetParameterPlacementTextColor("#000000");
        row.SetParameterTextColor("#000000");
        row.SetParameterBackgroundColor("#FFFFFF");
    }
    // Placement 2 takes index 1: "#B3B3BB" and a height of 70. This is independent of the local
    // player's colours above, so a local player in second place gets both the white background and
    // these.
    if (placement >= 1 && placement <= 3) {
        static constexpr const char* COLORS[] = {"#FFC73E", "#B3B3BB", "#ED7833"};
        static constexpr float HEIGHTS[] = {80, 70, 60};
        row.SetParameterPlacementTextColor("#000000");
        row.SetParameterPlacementColor(COLORS[placement - 1]);
        row.SetParameterEntryHeight(HEIGHTS[placement - 1]);
    }
}

void OverallEntryUI::SetFollowed(bool followed) {
    if (UIA() && !UIA()->IsDestroyed()) UIA()->SetParameterGhostIndicator(followed);
}

void OverallEntryUI::Expand(bool expanded) {
    if (UIA()) UIA()->SetParameterExpanded(expanded);
}

OverallLeaderboardEntriesUI::OverallLeaderboardEntriesUI(UIElement parent, const Ptr<Leaderboard>& leaderboard,
                                                         OverallEntryUI::ClickAction onEntryClicked)
    : m_leaderboard(leaderboard), m_parentElement(parent), m_onEntryClicked(std::move(onEntryClicked)) {
    m_leaderboard->OnChanged.Add(this, &OverallLeaderboardEntriesUI::UpdateContent);
    m_parentElement.AddDestroyListener(this, &OverallLeaderboardEntriesUI::OnParentDestroyed);
    m_parentElement.Own(Ptr<Object>(this));
    UpdateContent();
}

OverallLeaderboardEntriesUI::~OverallLeaderboardEntriesUI() = default;

void OverallLeaderboardEntriesUI::OnParentDestroyed() {
    if (m_leaderboard) m_leaderboard->OnChanged.Remove(this);
}

void OverallLeaderboardEntriesUI::UpdateContent() {
    // Rows whose layouts have gone already are dropped with the others, so that the list holds only live rows.
    for (const Ptr<OverallEntryUI>& row : m_leaderboardEntryUIs) row->Destroy();
    m_leaderboardEntryUIs.clear();
    if (!m_parentElement) return;
    const auto& entries = m_leaderboard->Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        // The rows are in the order of the entries, so index i holds placement i + 1, and
        // `IndexOf` plus 1 gives a row's placement.
        m_leaderboardEntryUIs.push_back(
            New<OverallEntryUI>(entries[i], static_cast<int>(i) + 1, m_expanded, m_parentElement, m_onEntryClicked));
    }
}

void OverallLeaderboardEntriesUI::Expand(bool expanded) {
    m_expanded = expanded;
    for (const Ptr<OverallEntryUI>& row : m_leaderboardEntryUIs) row->Expand(expanded);
}

// Compares the row objects themselves: a row kept from before a rebuild gives -1, even if its
// player is still listed.
int OverallLeaderboardEntriesUI::IndexOf(const OverallEntryUI& row) const {
    for (size_t i = 0; i < m_leaderboardEntryUIs.size(); ++i) {
        if (m_leaderboardEntryUIs[i].Get() == &row) return static_cast<int>(i);
    }
    return -1;
}

OverallEntryUI* OverallLeaderboardEntriesUI::GetEntryUI(const LeaderboardEntry& entry) const {
    for (const Ptr<OverallEntryUI>& row : m_leaderboardEntryUIs) {
        // Tags are compared, not pointers, because a replacement makes new entry objects; an entry
        // from before it still finds its player's present row.
        if (row->Entry().tag == entry.tag) return row.Get();
    }
    return nullptr;
}

}  // namespace Scrimlands
