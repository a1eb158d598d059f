/*
 * Opens the leagues layout from the constructor, so the popup is requested before the state is
 * entered.
 */
#include "game/menus/unused/EventsAndLeaguesStates.h"

#include "game/layouts/leagues/LeaguesUIA.h"

namespace Scrimlands {

LeaguesState::LeaguesState() {
    Open<LeaguesUIA>();
}

}  // namespace Scrimlands
