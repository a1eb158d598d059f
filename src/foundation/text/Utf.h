#pragma once

#include <string>
#include <string_view>

// Conversions between the encodings of Unicode. None fails: what is malformed becomes REPLACEMENT_CHARACTER.

namespace Kandrel {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// The code point at `position`, which must lie inside the text and is moved past it.
char32_t NextCodePoint(std::string_view text, size_t& position);
char32_t NextCodePoint(std::u16string_view text, size_t& position);

void AppendCodePoint(std::string& text, char32_t codePoint);
void AppendCodePoint(std::u16string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view codePoints);
std::string ToUtf8(char32_t codePoint);

bool IsValidUtf8(std::string_view text);
size_t CodePointCount(std::string_view text);
/// The length in UTF-16 units, in which the limits of names and input fields are counted.
size_t Utf16Length(std::string_view text);
/// The longest start of a text that has at most `units` UTF-16 units and cuts no character in two.
std::string_view TruncateUtf16(std::string_view text, size_t units);
/// The longest start of a text that has at most `bytes` UTF-8 bytes and cuts no character in two.
std::string_view TruncateUtf8(std::string_view text, size_t bytes);

}  // namespace Kandrel
