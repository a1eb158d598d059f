/*
 * Fills one statistics row with its family's name and the selected sport's colour, and stays
 * subscribed to inventory updates from construction until OnDestroy.
 */
#include "game/menus/mainmenu/SportStatEntryUI.h"

#include "game/menus/SportData.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/scoring/OldTrickStatsManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

SportStatEntryUI::SportStatEntryUI(UIElement _parent, Ptr<TrickStatsFamily> _statsFamily)
    : BaseUI(_parent), m_statsFamily(std::move(_statsFamily)) {
    StatsEntryUIA& row = *UIA();
    row.SetAction("upgrade", Bind(this, &SportStatEntryUI::upgrade));
    // The family may be null; the row then keeps its layout's own name text.
    if (m_statsFamily) row.SetParameterStatName(m_statsFamily->Name());
    row.SetParameterSportColor(SportData::GetSportColor(Game::SelectedSport()));
    Game::PlayerData().OnInventoryUpdated.Add(this, &SportStatEntryUI::update);
}

void SportStatEntryUI::update() {}

void SportStatEntryUI::upgrade() {}

void SportStatEntryUI::OnDestroy() {
    // The game may already be gone during shutdown, and its player data with it.
    if (Game::TryInstance()) Game::PlayerData().OnInventoryUpdated.Remove(this);
}

}  // namespace Scrimlands
