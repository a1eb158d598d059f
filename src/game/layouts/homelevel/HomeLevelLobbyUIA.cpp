/*
 * Hands the shared BuildPage one set of differences; fields left out keep their defaults, so the
 * tricks menu starts hidden and the autofill plate keeps its white.
 */
#include "game/layouts/homelevel/HomeLevelLobbyUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(HomeLevelLobbyUIA);

HomeLevelLobbyUIA::HomeLevelLobbyUIA(UIElement parent, Params params) : LobbyPageUIA(std::move(params)) {
    BuildPage(parent, {.hiddenBackground = Color("208AA0"),
                       .resourceBar = true,
                       .challengeSportLevel = "Freerun Level",
                       .buttonsFollowContent = true,
                       .autofillRim = Color("000000"),
                       .autofillFont = "Arial"});
}

}  // namespace Scrimlands
