/*
 * Builds picture paths from fixed folders: a sport by its lower-cased enum name, a rank by its
 * number.
 */
#include "game/meta/data/GraphicsManager.h"

#include "foundation/text/Strings.h"
#include "game/meta/sports/SportManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

std::string GraphicsManager::GetSportNameImage(Sport sport) const {
    return "images/sportselection/sport_" + ToLower(engine::EnumName(sport));
}

std::string GraphicsManager::GetRankRibbonImage(int rank) const {
    return fmt::format("images/ranks/icon_rank_{}", rank);
}

std::string GraphicsManager::GetRankRibbonImage(Sport sport) const {
    // Looks the rank up at each call and keeps no copy of it.
    return GetRankRibbonImage(Game::SportManager().GetRank(sport));
}

}  // namespace Scrimlands
