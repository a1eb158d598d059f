#pragma once

#include "game/protocol/records/Leaderboard.h"

namespace Scrimlands {

class Leaderboard;

/// One player's row on a jam's leaderboard.
class LeaderboardEntry : public Object {
public:
    LeaderboardEntry(Leaderboard& leaderboard, const StageLeaderboardEntryResponseData& row, bool isLocalPlayer);
    LeaderboardEntry(Leaderboard& leaderboard, std::string name, std::string tag, int score,
                     std::optional<FileResponseData> ghost, bool isLocalPlayer);

    /// The owning leaderboard; null once it is gone.
    Leaderboard* GetLeaderboard() const { return leaderboard.Get(); }
    /// The owning leaderboard's placement for this tag; 0 once the leaderboard is gone.
    int Placement() const;
    /// The same score and the same tag.
    bool Equals(const LeaderboardEntry& other) const { return score == other.score && tag == other.tag; }

    Weak<Leaderboard> leaderboard;
    std::string name;
    /// The public player id: the identity every match uses.
    std::string tag;
    int score = 0;
    /// The downloadable ghost of that best run; its base name names the local ghost file.
    std::optional<FileResponseData> ghost;
    /// The tag was the local player's when the entry was made.
    bool isLocalPlayer = false;
};

/// The players of one jam, best score first. Every answer about the jam replaces the whole list.
class Leaderboard : public Object {
public:
    /// The live list, sorted by score, highest first.
    const std::vector<Ptr<LeaderboardEntry>>& Entries() const { return m_entries; }
    int EntryCount() const { return static_cast<int>(m_entries.size()); }

    /// Replaces the entries and raises `OnChanged`. Null rows are logged and change nothing.
    void UpdateEntries(const std::vector<StageLeaderboardEntryResponseData>* rows);
    void UpdateEntries(const std::vector<StageLeaderboardEntryResponseData>& rows) { UpdateEntries(&rows); }
    /// The same, knowing the local player by `localTag`.
    void UpdateEntries(const std::vector<StageLeaderboardEntryResponseData>* rows, const std::string& localTag);
    /// 1 + the index of the first entry with the tag; 0 when none has it.
    int GetPlacement(std::string_view tag) const;
    /// The score of the first entry with the tag; 0 when none has it.
    int GetScore(std::string_view tag) const;
    /// The first entry with the tag, or null.
    LeaderboardEntry* GetEntry(std::string_view tag) const;

    /// After every replacement.
    Event<> OnChanged;

private:
    std::vector<Ptr<LeaderboardEntry>> m_entries;
};

/// The short ordinal texts of placements.
class LeaderboardUtils {
public:
    /// "-" below 1, then "1st", "2nd", "3rd", "4th", ..., "11th", "21st", "22nd".
    static std::string GetPlacementString(int placement);
    /// "" below 1, else the ordinal suffix alone.
    static std::string GetPlacementSuffix(int placement);
};

}  // namespace Scrimlands
