#pragma once

namespace Pravix {

/// Makes a text that a player wrote safe to show alone or inside another: whatever looks like a tag is shown as typed.
/// The result is for display only.
std::string EscapeTags(std::string_view text);

/// What `EscapeTags` puts in place of a "<", and a text shows as one. Unicode keeps it free for such uses.
inline constexpr char16_t LITERAL_TAG_START = 0xFDD0;

enum class TagType { NONE, COLOR, SPRITE, BOLD, ITALIC, LINE_BREAK };

/// A tag such as <b>, </b>, <c=#FF0000>, <s=icon> or <br>.
struct TextTag {
    TagType type = TagType::NONE;
    bool end = false;
    std::u16string_view value;
    size_t length = 0;  ///< In the content, with both brackets.
};

/// The tag at the start of `text`, which begins with a "<"; none when that is an ordinary character.
std::optional<TextTag> ParseTag(std::u16string_view text);

}  // namespace Pravix
