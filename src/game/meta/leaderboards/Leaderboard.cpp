/*
 * Turns the backend's rows for a jam into a list sorted by score, and answers lookups by tag from
 * it. No placement is stored: an entry asks its leaderboard, which searches the current list, so
 * the order of that list is the ranking. Listeners of `OnChanged` are called last, when the new
 * list is complete and sorted.
 */
#include "game/meta/leaderboards/Leaderboard.h"

#include "framework/app/Log.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

LeaderboardEntry::LeaderboardEntry(Leaderboard& owner, const StageLeaderboardEntryResponseData& row, bool isLocal)
    : LeaderboardEntry(owner, row.name, row.publicPlayerId, row.score, row.ghost, isLocal) {}

LeaderboardEntry::LeaderboardEntry(Leaderboard& owner, std::string name, std::string tag, int score,
                                   std::optional<FileResponseData> ghost, bool isLocal)
    : leaderboard(&owner),
      name(std::move(name)),
      tag(std::move(tag)),
      score(score),
      ghost(std::move(ghost)),
      isLocalPlayer(isLocal) {}

int LeaderboardEntry::Placement() const {
    // An entry that was kept across a replacement looks its tag up in the new list: its placement
    // is current while its own score stays the old one.
    return leaderboard ? leaderboard->GetPlacement(tag) : 0;
}

void Leaderboard::UpdateEntries(const std::vector<StageLeaderboardEntryResponseData>* rows) {
    UpdateEntries(rows, Game::PlayerData().Tag());
}

void Leaderboard::UpdateEntries(const std::vector<StageLeaderboardEntryResponseData>* rows,
                                const std::string& localTag) {
    if (!rows) {
        Log::Error("Leaderboard data is null");
        return;
    }
    m_entries.clear();
    // The local flag is fixed here for the life of the entry, by the tag passed in.
    for (const StageLeaderboardEntryResponseData& row : *rows) {
        m_entries.push_back(New<LeaderboardEntry>(*this, row, row.publicPlayerId == localTag));
    }
    // Equal scores keep the backend's order.
    std::ranges::stable_sort(m_entries, std::greater<>(),
                             [](const Ptr<LeaderboardEntry>& entry) { return entry->score; });
    OnChanged.Raise();
}

LeaderboardEntry* Leaderboard::GetEntry(std::string_view tag) const {
    for (const Ptr<LeaderboardEntry>& entry : m_entries) {
        if (entry->tag == tag) return entry.Get();
    }
    return nullptr;
}

// Equal scores do not share a placement: scores 50, 80, 80 sort to 80, 80, 50 and give 1, 2 and 3.
int Leaderboard::GetPlacement(std::string_view tag) const {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i]->tag == tag) return static_cast<int>(i) + 1;
    }
    return 0;
}

int Leaderboard::GetScore(std::string_view tag) const {
    const LeaderboardEntry* entry = GetEntry(tag);
    // A real score can be 0 too; `GetEntry` tells the two cases apart.
    return entry ? entry->score : 0;
}

std::string LeaderboardUtils::GetPlacementSuffix(int placement) {
    if (placement < 1) return "";
    // English ordinals throughout, so that a row never reads "21th": 11, 12 and 13 are "th", like every number
    // whose tens digit is 1.
    if (placement % 100 / 10 == 1) return "th";
    // 121 gets here, as 121 % 100 / 10 is 2, and its last digit gives "st"; 111 has already left
    // with "th".
    switch (placement % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

std::string LeaderboardUtils::GetPlacementString(int placement) {
    if (placement < 1) return "-";
    return std::to_string(placement) + GetPlacementSuffix(placement);
}

}  // namespace Scrimlands
