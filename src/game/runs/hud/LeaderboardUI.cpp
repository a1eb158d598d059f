/*
 * Fills a jam's leaderboard panel and keeps it current. The constructor writes the league badge
 * and the jam's name, subscribes to the leaderboard's changes, starts the countdown and builds the
 * first rows. A later change does not patch rows: UpdateContent throws them away and makes new
 * ones. The countdown runs apart from this, and m_jamEnded closes it, so that the ended text
 * stays. OnDestroy removes the subscription and disposes of the timer.
 */
#include "game/runs/hud/LeaderboardUI.h"

#include "framework/app/localization/LocalizationManager.h"
#include "game/meta/jams/Jam.h"
#include "game/meta/leaderboards/Leaderboard.h"
#include "game/meta/leaderboards/ZVLeaderboardEntryUI.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/shell/Game.h"
#include "game/shell/events/TimerUI.h"

namespace Scrimlands {

LeaderboardUI::LeaderboardUI(UIElement parent, Jam& jam, EntryClicked onEntryClicked, bool minimal)
    : BaseUI(parent),
      m_leaderboard(jam.LeaderboardPtr()),
      m_onEntryClicked(std::move(onEntryClicked)),
      m_minimal(minimal) {
    ShowLeague();
    UIA()->LevelName().SetParameterTextString(jam.HostName() + "'s Jam");
    // The leaderboard may be null: the panel then still shows its badge, name and countdown, but
    // no rows.
    if (m_leaderboard) m_leaderboard->OnChanged.Add(this, &LeaderboardUI::UpdateContent);
    StartTimer(jam);
    UpdateContent();
}

void LeaderboardUI::ShowLeague() {
    const Sport sport = Game::SelectedSport();
    const League league = Game::LeagueManager().GetLeague(sport);
    ZVContentLeagueBadgeUIA& badge = UIA()->LeagueBadge();
    badge.SetParameterLeagueNameVisible(true);
    badge.SetParameterLeagueName(LeagueManager::GetName(league));
    badge.ZVTextHeaderAutosize().SetParameterTextLocaId(LeagueManager::GetNameLocalizationId(league));
    badge.SetParameterLeagueIcon(LeagueManager::GetIcon(sport, league));
    badge.SetParameterZelvaneLogoVisible(false);
    badge.SetParameterLeagueLocked(false);
}

void LeaderboardUI::StartTimer(const Jam& jam) {
    // The countdown's pill is white: its text is black to be read on it.
    UIA()->Timer().SetParameterTextFontColor(Color("000000"));
    m_timer = New<TimerUI>(jam.EndsAt());
    m_timer->OnChange.Add(this, &LeaderboardUI::OnTimerChanged);
    m_timer->OnEnded.Add(this, &LeaderboardUI::OnJamEnded);
    // Writes the time now instead of waiting for the timer's first change. It must come before the
    // check below, whose text replaces it.
    OnTimerChanged(m_timer->GetTimerString());
    // A timer whose end has passed never runs: a panel made after the jam's end, as the run that outlasted it and the
    // lobby after that run make one, would read below zero instead of saying that the jam is over.
    if (jam.HasEnded()) OnJamEnded();
}

void LeaderboardUI::OnTimerChanged(const std::string& timeText) {
    // Once the jam has ended, a late change of the time must not overwrite the ended text.
    if (m_jamEnded || !UIA()) return;
    const std::string pattern = App::LocalizationManager().GetString("jam_ends_in").value_or("");
    UIA()->Timer().SetParameterText(TimerText(pattern, timeText));
}

void LeaderboardUI::OnJamEnded() {
    // Both the timer's OnEnded and StartTimer lead here, so a second call has to do nothing.
    if (m_jamEnded) return;
    m_jamEnded = true;
    if (m_timer) m_timer->Dispose();
    if (UIA()) UIA()->Timer().SetParameterText(App::LocalizationManager().GetString("jam_ended").value_or("jam_ended"));
}

void LeaderboardUI::UpdateContent() {
    Clear();
    if (!m_leaderboard || !UIA()) return;
    const Sport sport = Game::SelectedSport();
    const LeagueData& league = Game::LeagueManager().GetLeagueData(sport, Game::LeagueManager().GetLeague(sport));
    const std::vector<Ptr<LeaderboardEntry>>& entries = m_leaderboard->Entries();
    std::vector<bool> local;
    // One flag for each entry, in the same order, so that the range from ShownRange can index the
    // entries directly.
    for (const Ptr<LeaderboardEntry>& entry : entries) local.push_back(entry->isLocalPlayer);
    const auto [first, last] = ShownRange(local, m_minimal);
    // The position counts in the whole leaderboard, not among the rows shown. With a range of [4,
    // 7) the rows get the ranks 5, 6 and 7, while IndexOf gives them 0, 1 and 2.
    for (int position = first; position < last; ++position) {
        const Ptr<LeaderboardEntry>& entry = entries[size_t(position)];
        const int change = JamRankPointChange(league.rpChangeByPosition, size_t(position), entry->score);
        m_leaderboardEntryUIs.push_back(New<ZVLeaderboardEntryUI>(entry, position + 1, change, m_expanded,
                                                                  UIA()->LeaderboardContainer(), m_onEntryClicked));
    }
}

void LeaderboardUI::Clear() {
    for (const Ptr<ZVLeaderboardEntryUI>& row : m_leaderboardEntryUIs) {
        // A row whose layout is already gone went with its screen: leave the list as it stands.
        if (!row->IsAlive()) return;
        row->Destroy();
    }
    m_leaderboardEntryUIs.clear();
}

// Compares addresses, so a row from before a rebuild is not found even if its player is still
// listed. The -1 can go straight into GetEntryUI, which answers it with null.
int LeaderboardUI::IndexOf(const ZVLeaderboardEntryUI& row) const {
    for (size_t i = 0; i < m_leaderboardEntryUIs.size(); ++i) {
        if (m_leaderboardEntryUIs[i].Get() == &row) return int(i);
    }
    return -1;
}

ZVLeaderboardEntryUI* LeaderboardUI::GetEntryUI(int index) const {
    if (index < 0 || index >= int(m_leaderboardEntryUIs.size())) return nullptr;
    return m_leaderboardEntryUIs[size_t(index)].Get();
}

ZVLeaderboardEntryUI* LeaderboardUI::GetEntryUI(const LeaderboardEntry& entry) const {
    for (const Ptr<ZVLeaderboardEntryUI>& row : m_leaderboardEntryUIs) {
        // Players are matched by tag, so the entry passed in need not be the object that the row
        // holds.
        if (row->Entry().tag == entry.tag) return row.Get();
    }
    return nullptr;
}

void LeaderboardUI::Expand(bool expanded) {
    // Kept as well as applied, because UpdateContent hands it to the rows that it makes later.
    m_expanded = expanded;
    for (const Ptr<ZVLeaderboardEntryUI>& row : m_leaderboardEntryUIs) row->Expand(expanded);
}

void LeaderboardUI::OnDestroy() {
    if (m_leaderboard) m_leaderboard->OnChanged.Remove(this);
    if (m_timer) m_timer->Dispose();
}

}  // namespace Scrimlands
