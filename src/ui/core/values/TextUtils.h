/*
 * Names the code points that matter when text is split into rows, and sorts them with small
 * constexpr predicates. Line separators and space breaks are disjoint sets, so a code point is at
 * most one of the two. Carriage return belongs to neither and has a test of its own. The header
 * also offers two ready-made character sets and a helper that colours a piece of text.
 */
#pragma once

#include "foundation/math/Color.h"

/// The code points at which text breaks.
namespace Pravix::TextUtils {

inline constexpr char32_t LINE_FEED = 10;
inline constexpr char32_t VERTICAL_TAB = 11;
inline constexpr char32_t FORM_FEED = 12;
inline constexpr char32_t CARRIAGE_RETURN = 13;
inline constexpr char32_t NEXT_LINE = 133;
inline constexpr char32_t LINE_SEPARATOR = 8232;
inline constexpr char32_t PARAGRAPH_SEPARATOR = 8233;

inline constexpr char32_t CHARACTER_TABULATION = 9;
inline constexpr char32_t SPACE = 32;
inline constexpr char32_t NO_BREAK_SPACE = 160;
inline constexpr char32_t OGHAM_SPACE_MARK = 5760;
inline constexpr char32_t MONGOLIAN_VOWEL_SEPARATOR = 6158;
inline constexpr char32_t EN_QUAD = 8192;
inline constexpr char32_t EM_QUAD = 8193;
inline constexpr char32_t EN_SPACE = 8194;
inline constexpr char32_t EM_SPACE = 8195;
inline constexpr char32_t THREE_PER_EM_SPACE = 8196;
inline constexpr char32_t FOUR_PER_EM_SPACE = 8197;
inline constexpr char32_t SIX_PER_EM_SPACE = 8198;
inline constexpr char32_t FIGURE_SPACE = 8199;
inline constexpr char32_t PUNCTUATION_SPACE = 8200;
inline constexpr char32_t THIN_SPACE = 8201;
inline constexpr char32_t HAIR_SPACE = 8202;
inline constexpr char32_t ZERO_WIDTH_SPACE = 8203;
inline constexpr char32_t NARROW_NO_BREAK_SPACE = 8239;
inline constexpr char32_t MEDIUM_MATHEMATICAL_SPACE = 8287;
inline constexpr char32_t IDEOGRAPHIC_SPACE = 12288;
inline constexpr char32_t ZERO_WIDTH_NO_BREAK_SPACE = 65279;

// The printable ASCII range in code order, so a character sits at its code minus 32: 'A' is 65 and
// has index 33.
inline constexpr std::string_view ASCII_CHARACTERS =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
// Holds no space, unlike the set above.
inline constexpr std::string_view COMMON_CHARACTERS =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.,:?!()-+\"";

constexpr bool IsCR(char32_t unicode) {
    return unicode == CARRIAGE_RETURN;
}

constexpr bool IsTab(char32_t unicode) {
    return unicode == CHARACTER_TABULATION;
}

/// A carriage return is not one.
constexpr bool IsLineSeparator(char32_t unicode) {
    // The range covers 10 to 12 and stops just short of carriage return at 13, so a CR LF pair
    // counts as one separator.
    return (unicode >= LINE_FEED && unicode <= FORM_FEED) || unicode == NEXT_LINE || unicode == LINE_SEPARATOR ||
           unicode == PARAGRAPH_SEPARATOR;
}

/// A space at which a row may wrap.
constexpr bool IsSpaceBreak(char32_t unicode) {
    // The range check relies on the code points from `EN_QUAD` to `ZERO_WIDTH_SPACE` being
    // consecutive, 8192 to 8203. `NO_BREAK_SPACE`, `NARROW_NO_BREAK_SPACE` and
    // `ZERO_WIDTH_NO_BREAK_SPACE` are left out, so a row does not wrap at them.
    return IsTab(unicode) || unicode == SPACE || unicode == OGHAM_SPACE_MARK || unicode == MONGOLIAN_VOWEL_SEPARATOR ||
           (unicode >= EN_QUAD && unicode <= ZERO_WIDTH_SPACE) || unicode == MEDIUM_MATHEMATICAL_SPACE ||
           unicode == IDEOGRAPHIC_SPACE;
}

std::string AddColorTag(std::string_view text, Color color);

}  // namespace Pravix::TextUtils
