#include "ui/core/runtime/UpdateSlot.h"

namespace Pravix {

std::string_view NameOf(UpdateSlot slot) {
    static constexpr std::array<std::string_view, UPDATE_SLOT_COUNT> NAMES{
        "REGULAR_2",        "BEFORE_INPUTS_1", "BEFORE_UI_ANIMATIONS_3", "AFTER_UI_ANIMATIONS_4",
        "BEFORE_UI_DRAW_5", "AFTER_UI_DRAW_6"};
    return NAMES.at(static_cast<size_t>(slot));
}

std::string_view NameOf(CycleState state) {
    static constexpr std::array<std::string_view, CYCLE_STATE_COUNT> NAMES{
        "NON", "NEW", "BIN", "INP", "LOC", "REG", "BAN", "ANI", "AAN", "BDR", "UUI", "DRW", "ADR"};
    return NAMES.at(static_cast<size_t>(state));
}

}  // namespace Pravix
