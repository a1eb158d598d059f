/*
 * Turns enumeration values into text and back by searching one list of name and value pairs in
 * declaration order.
 */
#include "engine/serialization/EnumNames.h"

#include <strings.h>

namespace engine {
namespace {

std::string_view TakeItem(std::string_view& list) {
    list.remove_prefix(std::min(list.find_first_not_of(' '), list.size()));
    const std::string_view item = list.substr(0, list.find(','));
    list.remove_prefix(std::min(item.size() + 1, list.size()));
    return item;
}

}  // namespace

void EnumTable::Append(std::string_view& names, int64_t value) {
    m_entries.push_back({std::string(TakeItem(names)), value});
}

std::string EnumTable::NameOf(int64_t value) const {
    for (const Entry& entry : m_entries) {
        if (entry.value == value) return entry.name;
    }

    std::string names;
    int64_t unnamed = value;
    for (const Entry& entry : m_entries) {
        // A zero entry would match any value, so it is skipped. With A = 1 and B = 2, 3 gives "A,
        // B", but 5 leaves bit 4 over and is written as "5".
        if (!m_flags || entry.value == 0 || (unnamed & entry.value) != entry.value) continue;
        names += (names.empty() ? "" : ", ") + entry.name;
        unnamed &= ~entry.value;
    }
    return unnamed == 0 && !names.empty() ? names : std::to_string(value);
}

std::optional<int64_t> EnumTable::Parse(std::string_view text) const {
    if (!m_flags) return ParseOne(text);
    if (text == "0") return 0;

    int64_t combined = 0;
    // Runs at least once, so that an empty text is looked up as a name and not taken for 0.
    do {
        const std::optional<int64_t> flag = ParseOne(TakeItem(text));
        if (!flag) return {};
        combined |= *flag;
    } while (!text.empty());
    return combined;
}

std::optional<int64_t> EnumTable::ParseOne(std::string_view text) const {
    for (const auto& [name, value] : m_entries) {
        // The sizes must agree first, or "SK" would pass as a prefix of "SKATE".
        const bool named = name.size() == text.size() && strncasecmp(name.data(), text.data(), text.size()) == 0;
        if (named || std::to_string(value) == text) return value;
    }
    return {};
}

}  // namespace engine
