/*
 * Recognises one tag at the start of a text by cutting out what stands between the brackets,
 * splitting off a value or a closing slash and looking the name up in a table, and masks "<" in
 * texts that must show as typed.
 */
#include "ui/elements/text/TextTags.h"

#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"

namespace Pravix {

namespace {

constexpr std::pair<std::u16string_view, TagType> TAG_NAMES[]{
    {u"s", TagType::SPRITE},    {u"sprite", TagType::SPRITE}, {u"c", TagType::COLOR},
    {u"color", TagType::COLOR}, {u"b", TagType::BOLD},        {u"bold", TagType::BOLD},
    {u"i", TagType::ITALIC},    {u"italic", TagType::ITALIC}, {u"br", TagType::LINE_BREAK}};

TagType ParseTagType(std::u16string_view name) {
    while (name.starts_with(u' ')) name.remove_prefix(1);
    while (name.ends_with(u' ')) name.remove_suffix(1);
    for (const auto& [known, type] : TAG_NAMES) {
        // Only the typed name is lowered, so names in the table must be lower case.
        if (std::ranges::equal(name, known, [](char16_t a, char16_t b) { return ToLower(a) == b; })) return type;
    }
    return TagType::NONE;
}

}  // namespace

std::string EscapeTags(std::string_view text) {
    return Replace(text, "<", ToUtf8(LITERAL_TAG_START));
}

std::optional<TextTag> ParseTag(std::u16string_view text) {
    // Starts at 1 to pass the opening bracket. A second "<" before any ">" makes the first an
    // ordinary character, as in "<3 <b>".
    const size_t close = text.find_first_of(u"<>", 1);
    if (close == text.npos || text[close] != u'>') return std::nullopt;

    TextTag tag;
    tag.length = close + 1;
    std::u16string_view name = text.substr(1, close - 1);
    const size_t separator = name.find_first_of(u"=:");
    // "<c=#FF0000>" gives the name "c", the value "#FF0000" and the length 11. "c=" is too short
    // to split, so it stays whole and matches no tag.
    if (separator != name.npos && name.size() >= 3) {
        tag.value = name.substr(separator + 1);
        name = name.substr(0, separator);
    } else if (name.starts_with(u'/')) {
        tag.end = true;
        name.remove_prefix(1);
    }
    tag.type = ParseTagType(name);
    return tag.type == TagType::NONE ? std::nullopt : std::optional(tag);
}

}  // namespace Pravix
