// The rules of a player name, apart from the popup so that anything can check a name.

#include <algorithm>

#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"
#include "game/menus/customisation/NameInputPopup.h"

namespace Scrimlands {

bool NameInputPopup::validateName(std::string_view _name) {
    const size_t length = Kandrel::Utf16Length(_name);
    return length >= MIN_NAME_LENGTH && length <= MAX_NAME_LENGTH;
}

std::string NameInputPopup::CleanName(std::string_view _name) {
    const std::string trimmed = Kandrel::Trim(_name);
    std::string name;
    name.reserve(trimmed.size());
    for (const char c : trimmed) {
        if (c != '\n' && c != '\r' && c != '\t') name.push_back(c);
    }
    return name;
}

bool NameInputPopup::HoldsRefusedCharacter(std::string_view _name) {
    return std::ranges::any_of(_name, [](char c) { return c == '<' || c == '>' || (c >= 0 && c < ' ') || c == 0x7f; });
}

}  // namespace Scrimlands
