/*
 * Splits, trims, changes case and parses UTF-8 text. White space and letter case are judged by
 * code point, so those helpers step through the text with NextCodePoint, while splitting and
 * character trimming compare bytes. Case comes from one table of capitals, which ToLower reads
 * forwards and ToUpper backwards. The number parsers share ParseNumber, which trims the text and
 * then demands that all of it be used.
 */
#include "foundation/text/Strings.h"

#include <charconv>

#include "foundation/text/Utf.h"

namespace Kandrel {
namespace {

/// Capitals from `first` to `last`, every `step`th code point, whose small letters lie `offset` higher.
struct CaseRange {
    int first, last, step, offset;

    // With step 2, capitals and small letters alternate: from 0x100, the code 0x102 is a capital
    // and 0x103 is not.
    bool HasCapital(int value) const { return value >= first && value <= last && (value - first) % step == 0; }
};

// The first matching range wins, so the order counts. Capital sigma 0x3A3 becomes 0x3C3 by the
// range with offset 32. The extra entry with offset 31 comes later and serves the way back, taking
// final sigma 0x3C2 to 0x3A3 as well.
constexpr CaseRange CASE_RANGES[] = {
    // Latin
    {'A', 'Z', 1, 32},
    {0xC0, 0xD6, 1, 32},
    {0xD8, 0xDE, 1, 32},
    {0x100, 0x12E, 2, 1},
    {0x132, 0x136, 2, 1},
    {0x139, 0x147, 2, 1},
    {0x14A, 0x176, 2, 1},
    {0x178, 0x178, 1, -121},
    {0x179, 0x17D, 2, 1},
    {0x1A0, 0x1A4, 2, 1},
    {0x1AF, 0x1AF, 1, 1},
    {0x1CD, 0x1DB, 2, 1},
    {0x1DE, 0x1EE, 2, 1},
    {0x1F8, 0x21E, 2, 1},
    {0x1E00, 0x1E94, 2, 1},
    {0x1EA0, 0x1EFE, 2, 1},
    // Greek
    {0x386, 0x386, 1, 38},
    {0x388, 0x38A, 1, 37},
    {0x38C, 0x38C, 1, 64},
    {0x38E, 0x38F, 1, 63},
    {0x391, 0x3A1, 1, 32},
    {0x3A3, 0x3AB, 1, 32},
    {0x3A3, 0x3A3, 1, 31},
    // Cyrillic
    {0x400, 0x40F, 1, 80},
    {0x410, 0x42F, 1, 32},
    {0x460, 0x480, 2, 1},
    {0x48A, 0x4BE, 2, 1},
    {0x4C1, 0x4CD, 2, 1},
    {0x4D0, 0x52E, 2, 1}};

// Malformed bytes come out as the replacement character, so the result can be longer than the
// input.
std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (size_t position = 0; position < text.size();) AppendCodePoint(result, map(NextCodePoint(text, position)));
    return result;
}

std::string_view WithoutLeadingSpace(std::string_view text) {
    // The position after a decoded space is that space's length in bytes. It returns to 0 because
    // the view then starts behind the space.
    for (size_t position = 0; !text.empty() && IsWhiteSpace(NextCodePoint(text, position)); position = 0) {
        text.remove_prefix(position);
    }
    return text;
}

// Scans forwards, as NextCodePoint does, and remembers the end of the last character that is not a
// space. A text of spaces leaves 0, hence an empty view.
std::string_view WithoutTrailingSpace(std::string_view text) {
    size_t end = 0;
    for (size_t position = 0; position < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, position))) end = position;
    }
    return text.substr(0, end);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = WithoutTrailingSpace(WithoutLeadingSpace(text));
    // from_chars takes a minus but no plus. The plus in "+-5" is kept, so that the text fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number out of range is an error, and so is a rest such as the "x" in "12x".
    if (error != std::errc() || end != text.data() + text.size()) return {};
    // Only the spellings of FloatToString count as words, so that a name such as "inf" is not taken for a number.
    if (!std::isfinite(value) && text != FloatToString(static_cast<double>(value))) return {};
    return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    // The view of the parameter lasts for the call, and the pieces are copies.
    return Split(text, std::string_view(&separator, 1), options);
}

// An empty separator yields the whole text as one piece. An empty text yields one empty piece, or
// none with RemoveEmpty.
std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    std::vector<std::string> pieces;
    while (true) {
        const size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        // The piece is stored before the test for the end, so "a," also yields the empty piece
        // after its comma.
        if (!piece.empty() || options == SplitOptions::KeepEmpty) pieces.emplace_back(piece);
        if (end == text.npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) result += separator;
        result += pieces[i];
    }
    return result;
}

// Matches are found from the left in the original text, so what is inserted is not searched again:
// "aaa" with "aa" to "b" gives "ba". An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

bool IsWhiteSpace(char32_t codePoint) {
    // The range from tab to carriage return covers codes 9 to 13.
    if (codePoint < 0x80) return codePoint == ' ' || (codePoint >= '\t' && codePoint <= '\r');
    constexpr std::u32string_view OTHERS = U"\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (codePoint >= 0x2000 && codePoint <= 0x200A) || OTHERS.find(codePoint) != OTHERS.npos;
}

bool IsBlank(std::string_view text) {
    return WithoutLeadingSpace(text).empty();
}

std::string Trim(std::string_view text) {
    return TrimEnd(WithoutLeadingSpace(text));
}

std::string TrimStart(std::string_view text) {
    return std::string(WithoutLeadingSpace(text));
}

std::string TrimEnd(std::string_view text) {
    return std::string(WithoutTrailingSpace(text));
}

std::string Trim(std::string_view text, std::string_view characters) {
    // This compares single bytes, which is why the characters must be ASCII: a byte of a longer
    // character could match inside another one.
    const size_t first = text.find_first_not_of(characters);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(characters) + 1 - first));
}

char32_t ToLower(char32_t codePoint) {
    if (codePoint < 0x80) return codePoint >= 'A' && codePoint <= 'Z' ? codePoint - 'A' + 'a' : codePoint;
    for (const CaseRange& range : CASE_RANGES) {
        if (range.HasCapital(static_cast<int>(codePoint))) return codePoint + range.offset;
    }
    return codePoint;
}

char32_t ToUpper(char32_t codePoint) {
    if (codePoint < 0x80) return codePoint >= 'a' && codePoint <= 'z' ? codePoint - 'a' + 'A' : codePoint;
    for (const CaseRange& range : CASE_RANGES) {
        // Undoes the offset and asks whether a capital lies there: 0xFF with offset -121 leads to
        // 0x178.
        if (range.HasCapital(static_cast<int>(codePoint - range.offset))) return codePoint - range.offset;
    }
    return codePoint;
}

std::string ToLower(std::string_view text) {
    // The parameter type of MapCodePoints selects the overload for a single code point.
    return MapCodePoints(text, ToLower);
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, ToUpper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    size_t inA = 0, inB = 0;
    while (inA < a.size() && inB < b.size()) {
        // Compares capitals, so that both small sigmas equal each other. Small letters would keep
        // them apart.
        if (ToUpper(NextCodePoint(a, inA)) != ToUpper(NextCodePoint(b, inB))) return false;
    }
    // Both texts must end together, or a prefix would count as equal.
    return inA == a.size() && inB == b.size();
}

std::optional<int32_t> ParseInt(std::string_view text) {
    return ParseNumber<int32_t>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return {};
    return word == "true";
}

}  // namespace Kandrel
