// The colours of the selected sport.

#include "game/menus/SportData.h"
#include "game/menus/SportPalette.h"
#include "game/shell/Game.h"

namespace Scrimlands {

// The selection is read anew on each call and the colour is returned by value, so a colour kept by
// a caller does not follow a later change of sport.
Color SportData::GetCurrentSportColor() {
    return ColoursOf(Game::SelectedSport()).main;
}

Color SportData::GetCurrentSportBackgroundColor() {
    return ColoursOf(Game::SelectedSport()).background;
}

Color SportData::GetCurrentSportHighlightColor() {
    return ColoursOf(Game::SelectedSport()).highlight;
}

}  // namespace Scrimlands
