/*
 * Decodes and encodes Unicode one code point at a time. The NextCodePoint overloads read UTF-8 or
 * UTF-16 and move the position forward, and the AppendCodePoint overloads write either form. The
 * conversions, counts and cuts are loops over these, so they agree on what a malformed sequence
 * is: one replacement character. Since each read consumes at least one unit, the loops end on
 * malformed input too.
 */
#include "foundation/text/Utf.h"

namespace Kandrel {
namespace {

constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;

// Surrogates are halves of a UTF-16 pair and not characters, so they are refused like values above
// the Unicode range.
bool IsScalarValue(char32_t value) {
    return value <= 0x10FFFF && !IsHighSurrogate(value) && !IsLowSurrogate(value);
}

size_t Utf16Units(char32_t codePoint) {
    return codePoint < FIRST_SUPPLEMENTARY ? 1 : 2;
}

/// Empty for a malformed sequence, of which it skips the lead byte and the continuation bytes that belong to it.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& position) {
    constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, FIRST_SUPPLEMENTARY};
    const auto lead = static_cast<uint8_t>(text[position++]);
    if (lead < 0x80) return lead;
    // Bytes below 0xC2 are continuations or could only start overlong forms; those above 0xF4
    // would pass 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return {};

    const int continuations = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the payload of the lead byte: 0x1F, 0x0F or 0x07. E2 82 AC gives 2, then
    // 0x82, then 0x20AC.
    char32_t value = lead & (0x3F >> continuations);
    for (int i = 0; i < continuations; ++i) {
        // A byte that is no continuation is left unread, so E2 41 gives a replacement character
        // and then 'A'.
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return {};
        value = value << 6 | (text[position++] & 0x3F);
    }
    // Refuses overlong forms such as E0 80 80, and encoded surrogates such as ED A0 80.
    if (value < SMALLEST[continuations] || !IsScalarValue(value)) return {};
    return value;
}

// The type of the view selects how to read and the type of the result how to write. The reserved
// size is a first estimate.
template <class Result, class Text>
Result Transcode(Text text) {
    Result result;
    result.reserve(text.size());
    for (size_t position = 0; position < text.size();) AppendCodePoint(result, NextCodePoint(text, position));
    return result;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& position) {
    return DecodeUtf8(text, position).value_or(REPLACEMENT_CHARACTER);
}

char32_t NextCodePoint(std::u16string_view text, size_t& position) {
    const char32_t unit = text[position++];
    // D83D DE00 gives 0x10000 + 0xF600 = 0x1F600. A high surrogate without its partner uses up
    // just itself.
    if (IsHighSurrogate(unit) && position < text.size() && IsLowSurrogate(text[position])) {
        return FIRST_SUPPLEMENTARY + ((unit & 0x3FF) << 10 | (text[position++] & 0x3FF));
    }
    return IsScalarValue(unit) ? unit : REPLACEMENT_CHARACTER;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    constexpr char32_t LEADS[] = {0, 0xC0, 0xE0, 0xF0};
    if (!IsScalarValue(codePoint)) codePoint = REPLACEMENT_CHARACTER;
    int continuations = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < FIRST_SUPPLEMENTARY ? 2 : 3;
    // The lead byte takes the top bits and each continuation the next six: 0x20AC becomes E2 82
    // AC.
    text += static_cast<char>(LEADS[continuations] | codePoint >> 6 * continuations);
    while (continuations-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * continuations & 0x3F));
}

void AppendCodePoint(std::u16string& text, char32_t codePoint) {
    if (!IsScalarValue(codePoint)) codePoint = REPLACEMENT_CHARACTER;
    if (codePoint < FIRST_SUPPLEMENTARY) {
        text += static_cast<char16_t>(codePoint);
    } else {
        text += static_cast<char16_t>(0xD800 | (codePoint - FIRST_SUPPLEMENTARY) >> 10);
        // The low ten bits need no subtraction, as 0x10000 does not touch them: 0x1F600 gives
        // DE00.
        text += static_cast<char16_t>(0xDC00 | (codePoint & 0x3FF));
    }
}

std::u16string ToUtf16(std::string_view text) {
    return Transcode<std::u16string>(text);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string result;
    for (size_t position = 0; position < text.size();) result += NextCodePoint(text, position);
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    return Transcode<std::string>(text);
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string result;
    for (const char32_t codePoint : codePoints) AppendCodePoint(result, codePoint);
    return result;
}

std::string ToUtf8(char32_t codePoint) {
    return ToUtf8(std::u32string_view(&codePoint, 1));
}

bool IsValidUtf8(std::string_view text) {
    for (size_t position = 0; position < text.size();) {
        // Calls DecodeUtf8 directly, because NextCodePoint would not tell a malformed sequence
        // from a genuine U+FFFD.
        if (!DecodeUtf8(text, position)) return false;
    }
    return true;
}

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (size_t position = 0; position < text.size(); ++count) NextCodePoint(text, position);
    return count;
}

// Equals the size of ToUtf16 for the same text, without building it.
size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t position = 0; position < text.size();) units += Utf16Units(NextCodePoint(text, position));
    return units;
}

std::string_view TruncateUtf16(std::string_view text, size_t units) {
    for (size_t position = 0, used = 0; position < text.size();) {
        const size_t start = position;
        used += Utf16Units(NextCodePoint(text, position));
        // Cuts before the character that went over, so a limit of 2 keeps just the "a" of "a" and
        // an emoji.
        if (used > units) return text.substr(0, start);
    }
    return text;
}

std::string_view TruncateUtf8(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return text;
    size_t kept = 0;
    // The text is longer than `bytes` here, so each position read lies inside it. With characters
    // of 2 and 3 bytes and a limit of 4, the positions are 0, 2 and 5, and 2 bytes are kept.
    for (size_t position = 0; position <= bytes;) {
        kept = position;
        NextCodePoint(text, position);
    }
    return text.substr(0, kept);
}

}  // namespace Kandrel
