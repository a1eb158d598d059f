#pragma once

namespace Pravix {

/// Where in the frame an updatable runs. The digit is the place in the frame; the value is not.
enum class UpdateSlot {
    REGULAR_2 = 0,
    BEFORE_INPUTS_1 = 1,
    BEFORE_UI_ANIMATIONS_3 = 2,
    AFTER_UI_ANIMATIONS_4 = 3,
    BEFORE_UI_DRAW_5 = 4,
    AFTER_UI_DRAW_6 = 5,
};

/// What a core is doing, in the order of a frame.
enum class CycleState {
    NON,  ///< between frames
    NEW,  ///< counting the frame and noticing changes of the screen
    BIN,  ///< updatables before input
    INP,  ///< input
    LOC,  ///< localisation
    REG,  ///< regular updatables
    BAN,  ///< updatables before animations
    ANI,  ///< animations
    AAN,  ///< updatables after animations
    BDR,  ///< updatables before drawing
    UUI,  ///< layout and batching
    DRW,  ///< drawing
    ADR,  ///< updatables after drawing
};

inline constexpr size_t UPDATE_SLOT_COUNT = 6;
inline constexpr size_t CYCLE_STATE_COUNT = 13;

std::string_view NameOf(UpdateSlot slot);
std::string_view NameOf(CycleState state);

}  // namespace Pravix
