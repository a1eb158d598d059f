// What the settings rows store and show, apart from the popup so that the start-up can share it.

#include "game/menus/settings/SettingsPopup.h"

namespace Scrimlands {

namespace {

// The cycle, the texts and the step counts below all switch on these numbers, so renumbering
// changes what a value already stored means.
enum Performance { AUTO = 0, LOW = 1, EXTRA_LOW = 2, HIGH = 3 };

}  // namespace

// An unknown value reads as automatic, the same fallback ForcedStepsOf makes with 0 steps.
std::string SettingsPopup::getPerfLocale(int value) {
    switch (value) {
        case LOW: return "performance_low";
        case EXTRA_LOW: return "performance_extra_low";
        case HIGH: return "performance_high";
        default: return "performance_auto";
    }
}

std::string SettingsPopup::getSoundsLocale(int value) {
    return value == 1 ? "sounds_on" : "sounds_off";
}

std::string SettingsPopup::getTutorialLocale(int value) {
    return value == 1 ? "tutorial_on" : "tutorial_off";
}

// Cycles 0, 1, 2, 3 and back to 0; a number outside the four comes back unchanged.
int SettingsPopup::NextPerformance(int value) {
    switch (value) {
        case AUTO: return LOW;
        case LOW: return EXTRA_LOW;
        case EXTRA_LOW: return HIGH;
        case HIGH: return AUTO;
        default: return value;
    }
}

int SettingsPopup::NextToggle(int value) {
    // Only 0 and 1 swap; 5, for instance, stays 5 and getSoundsLocale shows it as off.
    return value == 1 ? 0 : value == 0 ? 1 : value;
}

// Steps do not follow the enum's order: HIGH is 3 but forces 1 step, EXTRA_LOW is 2 but forces 3.
int SettingsPopup::ForcedStepsOf(int performance) {
    switch (performance) {
        case LOW: return 2;
        case EXTRA_LOW: return 3;
        case HIGH: return 1;
        default: return 0;
    }
}

}  // namespace Scrimlands
