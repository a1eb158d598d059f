// The parts of the trick classes that ask how far the player has come: the levels of the tricks they own, and their
// rank in each sport.

#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/sports/SportManager.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/scoring/TrickStatsManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

int Trick::GetLevel() const {
    return Game::PlayerData().GetTrickLevel(id);
}

TrickScore Trick::GetScore() const {
    if (const auto statistic = GetStatistic()) {
        return {float(Game::TrickStatsManager().GetScore(Game::SelectedSport(), *statistic))};
    }
    return GetScore(GetLevel());
}

int TrickStat::GetScore() const {
    return GetScore(Game::SportManager().GetRank(m_sport));
}

int TrickStatsManager::GetScore(Sport sport, std::string_view statId) const {
    return GetScore(sport, statId, Game::SportManager().GetRank(sport));
}

TrickUpgradeRequirement TrickManager::GetUpgradeRequirement(const Trick& trick) const {
    return GetUpgradeRequirement(trick.rarity, trick.GetLevel());
}

}  // namespace Scrimlands
