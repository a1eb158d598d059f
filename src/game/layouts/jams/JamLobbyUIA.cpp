/*
 * Registers the lobby layout and builds it in one call: the parameters go to the base class, then
 * BuildPage gets this page's options and the addresses of the two accessors.
 */
#include "game/layouts/jams/JamLobbyUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(JamLobbyUIA);

JamLobbyUIA::JamLobbyUIA(UIElement parent, Params params) : LobbyPageUIA(std::move(params)) {
    BuildPage(parent,
              {.challengeSportLevel = "Freerun",
               .tricksMenuShown = true,
               .autofillFill = Color("FFC73E"),
               .autofillRim = Color("000000"),
               .autofillFont = FontPaths::BODY,
               .autofillPreset = Presets::BODY,
               .debugOutlines = true},
              &Content, &JamOverviewWindow);
}

}  // namespace Scrimlands
