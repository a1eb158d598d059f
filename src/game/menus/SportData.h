#pragma once

#include "foundation/math/Color.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

/// The fixed colours of each sport and of the brand, and each sport's picture: every sport-dependent tint of the
/// menus comes from here, so that a sport keeps one colour family across the game.
class SportData {
public:
    static constexpr std::string_view DEFAULT_ICON = "default";
    static constexpr std::string_view FREERUN_ICON = "sport_image_freerun";
    static constexpr std::string_view BMX_ICON = "sport_image_bmx_2";
    static constexpr std::string_view SKATE_ICON = "sport_image_skate_2";

    // Of the selected sport.
    static Color GetCurrentSportColor();
    static Color GetCurrentSportBackgroundColor();
    static Color GetCurrentSportHighlightColor();

    static Color GetSportColor(Sport _sport);
    static Color GetSportBackgroundColor(Sport _sport);

    // The brand.
    static Color GetZVRedColor() { return Color("F72D45"); }
    static Color GetZVBlueColor() { return Color("07368C"); }
    static Color GetZVYellowColor() { return Color("FFC732"); }
    static Color GetZVSilverColor() { return Color("D8D9DA"); }

    /// The picture id of a sport; "default" for NONE or any unknown value.
    static std::string GetSportIcon(Sport _sport);
};

}  // namespace Scrimlands
