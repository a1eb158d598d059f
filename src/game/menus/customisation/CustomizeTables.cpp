// The tabs, swatches and selections of the customisation screen.

#include "engine/serialization/EnumNames.h"
#include "framework/app/Log.h"
#include "game/menus/customisation/CustomizeState.h"

namespace Scrimlands {

namespace {

using Slot = CharacterVisualSlot;

// Stands in for all three tab colours when a slot has no entry of its own in TabInfoOf.
const Color WHITE{"FFFFFF"};

}  // namespace

// Gives six slots for FREERUN and seven for every other value, Sport::NONE included. BODY, SKIN
// and HAIR_COLOR are left out.
std::vector<CharacterVisualSlot> CustomizeState::TabSlotsFor(Sport _sport) {
    std::vector<Slot> slots{Slot::HAIR, Slot::HEADGEAR, Slot::GLASSES, Slot::UPPER, Slot::LOWER, Slot::FEET};
    if (_sport != Sport::FREERUN) slots.push_back(Slot::SPORT_EQUIPMENT);
    return slots;
}

CustomizeState::TabInfo CustomizeState::TabInfoOf(CharacterVisualSlot _slot, Sport _sport) {
    switch (_slot) {
        case Slot::HAIR: return {"61AE96", "ABF8B1", "B1C7B3", "images/customize_tab_hair"};
        case Slot::HEADGEAR: return {"52b1b1", "90fcdb", "a0cbc2", "images/customize_tab_hat"};
        case Slot::GLASSES: return {"5498c5", "93d1ff", "9dc8d4", "images/customize_tab_accessories"};
        case Slot::UPPER: return {"489fc1", "7fddf8", "a6c4da", "images/customize_tab_shirt"};
        case Slot::LOWER: return {"6180c2", "aaa6fb", "c9c0df", "images/customize_tab_pants"};
        case Slot::FEET: return {"8084c0", "e1aef7", "ddc3e3", "images/customize_tab_shoes"};
        // The colours are the same for each sport and only the icon differs: BMX has its own, and
        // any other sport gets the skate one.
        case Slot::SPORT_EQUIPMENT:
            return {"a183af", "fcbbcd", "e8c6de",
                    _sport == Sport::BMX ? "images/customize_tab_bmx" : "images/customize_tab_skate"};
        // BODY, SKIN and HAIR_COLOR end up here, with an empty image path.
        default: return {WHITE, WHITE, WHITE, ""};
    }
}

// The map is built once, on the first call, and lives until the program ends, so the returned
// reference stays valid. The transparent std::less<> lets find take a string_view without building
// a string. A cosmetic without a swatch is simply absent, so look it up with find and check the
// result.
const std::map<std::string, Color, std::less<>>& CustomizeState::SwatchColors() {
    static const std::map<std::string, Color, std::less<>> COLORS{
        {"cosmeticSkinPaleWhite", Color("FFD2AD")},  {"cosmeticSkinLight", Color("FFC089")},
        {"cosmeticSkinBeige", Color("DA886B")},      {"cosmeticSkinLightBrown", Color("A4654B")},
        {"cosmeticSkinDark", Color("734E41")},       {"cosmeticHairColorBlonde", Color("F4B973")},
        {"cosmeticHairColorBrown", Color("93613A")}, {"cosmeticHairColorBlack", Color("2A2C2E")},
        {"cosmeticHairColorGray", Color("96989B")},  {"cosmeticHairColorWhite", Color("F4F9FA")},
        {"cosmeticHairColorRed", Color("D54443")},   {"cosmeticHairColorBlue", Color("3A87C6")},
        {"cosmeticHairColorGreen", Color("77A591")},
    };
    return COLORS;
}

std::optional<std::string> CustomizeState::getSelectionBySlot(const VisualCosmeticSet& _set,
                                                              CharacterVisualSlot _slot) {
    switch (_slot) {
        case Slot::BODY: return _set.body;
        case Slot::SKIN: return _set.skin;
        case Slot::HAIR: return _set.hair;
        case Slot::HAIR_COLOR: return _set.hair_color;
        case Slot::UPPER: return _set.body_upper;
        case Slot::LOWER: return _set.body_lower;
        case Slot::FEET: return _set.feet;
        case Slot::HEADGEAR: return _set.headgear;
        case Slot::GLASSES: return _set.glasses;
        case Slot::SPORT_EQUIPMENT: return _set.sport_equipment;
        // A slot outside the ten cases gives nullopt, which is not the same as a named slot
        // holding an empty string.
        default: return std::nullopt;
    }
}

std::vector<OwnedCosmetic> CustomizeState::GetAvailableCosmeticsForCategory(
    const std::map<CharacterVisualSlot, std::vector<OwnedCosmetic>>& _items, CharacterVisualSlot _slot) {
    const auto found = _items.find(_slot);
    // Only a missing key is logged. A slot that is present with an empty list returns that list
    // silently.
    if (found == _items.end()) {
        Log::Error(fmt::format("CustomizeState: No owned cosmetics exist for slot {0}.", engine::EnumName(_slot)));
        return {};
    }
    return found->second;
}

// The scan does not stop at a match, so the last duplicate wins: for assets a, b, a and selection
// a the result is 2. The result 0 can also mean no match or an empty list, so check the size
// before indexing with it.
int CustomizeState::SelectedPosition(const std::vector<OwnedCosmetic>& _items, const std::string& _selection) {
    int position = 0;
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        if (_items[i].Data.asset == _selection) position = i;
    }
    return position;
}

// With three items and the selection at 2, the next position is 3, which wraps to 0; with the
// selection at 0 it is 1. A list of one item stays at 0. An empty list gives 0 too, which is no
// valid index there.
int CustomizeState::NextPosition(const std::vector<OwnedCosmetic>& _items, const std::string& _selection) {
    int current = -1;
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        if (_items[i].Data.asset == _selection) current = i;
    }
    // No match counts as position 0, so the first toggle moves on to position 1.
    const int next = std::max(current, 0) + 1;
    return next >= static_cast<int>(_items.size()) ? 0 : next;
}

}  // namespace Scrimlands
