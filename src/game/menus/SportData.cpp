/*
 * Maps a sport to its colours and its picture id. The colour getters copy one member out of a
 * shared table, and a sport that is not listed gets the NONE colours and the default picture.
 */
#include "game/menus/SportData.h"

#include "game/menus/SportPalette.h"

namespace Scrimlands {

const SportColours& ColoursOf(Sport sport) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The NONE row must stay, because `at` throws without it.
    static const std::map<Sport, SportColours> TABLE = {
        {Sport::NONE, {Color("666666"), Color("999999"), Color("eaeaea")}},
        {Sport::FREERUN, {Color("6094CB"), Color("2A5D93"), Color("a2eef7")}},
        {Sport::BMX, {Color("FF852B"), Color("A6450E"), Color("ffd154")}},
        {Sport::SKATE, {Color("A96BC8"), Color("6A2B8A"), Color("f2b4ff")}},
    };
    const auto found = TABLE.find(sport);
    return found != TABLE.end() ? found->second : TABLE.at(Sport::NONE);
}

Color SportData::GetSportColor(Sport _sport) {
    return ColoursOf(_sport).main;
}

Color SportData::GetSportBackgroundColor(Sport _sport) {
    return ColoursOf(_sport).background;
}

std::string SportData::GetSportIcon(Sport _sport) {
    switch (_sport) {
        case Sport::FREERUN: return std::string(FREERUN_ICON);
        case Sport::BMX: return std::string(BMX_ICON);
        case Sport::SKATE: return std::string(SKATE_ICON);
        default: return std::string(DEFAULT_ICON);
    }
}

}  // namespace Scrimlands
