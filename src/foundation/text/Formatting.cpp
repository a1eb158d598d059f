/*
 * Turns numbers into text and fills patterns with arguments. FormatList copies literal text and
 * hands each braced item to FormatItem, which picks the argument, applies a number pattern through
 * FormatNumber and pads the result. FormatNumber tries the letter patterns first and reads what
 * they reject as a picture. Except for hexadecimal, both routes end in WriteNumber, which works on
 * decimal digits that are already rounded.
 */
#include "foundation/text/DecimalDigits.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"

namespace Kandrel {
namespace {

/// The most digits or padding that a pattern may ask for.
constexpr int MAX_WIDTH = 256;

// A template, so that a float gets the digits that a float needs: 0.1f gives "0.1", where its
// value as a double would give "0.10000000149011612".
template <class Number>
std::string ShortestText(Number value) {
    // The special values go first because fmt writes them as "nan" and "inf". ParseNumber accepts
    // them back in just these spellings. The capitals are for the exponent: "1e+20" becomes
    // "1E+20".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return ToUpper(fmt::format("{}", value));
}

struct NumberStyle {
    int minIntegers = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

// Writes one digit per power of ten, from the highest down to -decimals. With minIntegers 0, a
// value such as 0.5 starts at power -1 and gives ".5".
std::string WriteNumber(double value, const NumberStyle& style) {
    DecimalDigits digits(value);
    digits.Round(style.maxDecimals, DecimalDigits::Halves::AwayFromZero);
    // Tested after rounding, so that -0.004 with two decimals gives "0.00" without a minus sign.
    const bool isZero = digits.IntegerCount() == 0 && digits.DecimalCount() == 0;
    const int decimals = std::max(digits.DecimalCount(), style.minDecimals);

    std::string text = value < 0 && !isZero ? "-" : "";
    for (int power = std::max(digits.IntegerCount(), style.minIntegers) - 1; power >= -decimals; --power) {
        if (power == -1) text += '.';
        text += static_cast<char>('0' + digits.Digit(power));
        // The comma follows the digits at powers 3, 6 and so on: 1234567 gives "1,234,567". Power
        // 0 is left out, or a comma would follow the units.
        if (style.grouped && power > 0 && power % 3 == 0) text += ',';
    }
    return text;
}

/// A letter and an optional count of digits.
std::optional<std::string> FormatStandard(double value, std::string_view pattern) {
    const std::optional<int> count = ParseInt(pattern.substr(1));
    // A count that is absent is fine for a lone letter. Other text after the first character, as
    // in "0.##", means that this is no letter pattern, and the caller goes on to the picture.
    if (count ? *count < 0 || *count > MAX_WIDTH : pattern.size() > 1) return {};
    const int decimals = count.value_or(2);
    switch (ToUpper(static_cast<char32_t>(pattern[0]))) {
        case 'N': return WriteNumber(value, {1, decimals, decimals, true});
        case 'F': return WriteNumber(value, {1, decimals, decimals});
        // "D3" turns 7 into "007". The value is rounded to an integer, since maxDecimals stays 0.
        case 'D': return WriteNumber(value, {std::max(count.value_or(1), 1)});
        // The value is rounded, then shown as 64-bit two's complement: "X2" gives "0A" for 10, and
        // "x" gives sixteen f's for -1.
        case 'X': {
            const std::string hex =
                fmt::format("{:0{}x}", static_cast<uint64_t>(std::llround(value)), count.value_or(1));
            return pattern[0] == 'X' ? ToUpper(hex) : hex;
        }
        default: return {};
    }
}

/// Digit placeholders, with any literal text before and after them.
std::string FormatPicture(double value, std::string_view pattern) {
    const size_t first = pattern.find_first_of("0#.");
    const size_t last = pattern.find_last_of("0#");
    // Without a placeholder there is no place for the number, so the pattern is ignored, literal
    // text included.
    if (last == pattern.npos) return FloatToString(value);

    const std::string_view picture = pattern.substr(first, last + 1 - first);
    const std::string_view integers = picture.substr(0, picture.find('.'));
    // The minimum keeps the start in range when the picture has no point; the decimals are then
    // empty.
    const std::string_view decimals = picture.substr(std::min(integers.size() + 1, picture.size()));
    const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
    // Zeros are digits that must appear, and the length of the decimals is the most that may:
    // "0.##" gives "2" for 2 and "1.5" for 1.5.
    const NumberStyle style{zeros(integers), zeros(decimals), static_cast<int>(decimals.size()),
                            Contains(integers, ",")};
    return fmt::format("{}{}{}", pattern.substr(0, first), WriteNumber(value, style), pattern.substr(last + 1));
}

/// The text for "index[,width][:pattern]".
std::optional<std::string> FormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
    // The colon is sought first, so that the comma in "0:#,0" belongs to the pattern and not to a
    // width.
    const size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const size_t comma = head.find(',');
    const int index = ParseInt(head.substr(0, comma)).value_or(-1);
    const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (index < 0 || index >= std::ssize(arguments) || !width || *width < -MAX_WIDTH || *width > MAX_WIDTH) return {};

    std::string text = arguments[index].text;
    if (colon != item.npos && arguments[index].isNumber) {
        // The argument is held as text and is read back here. A bool also counts as a number, but
        // "True" does not parse and so stays as it is.
        if (const auto number = ParseDouble(text)) text = FormatNumber(*number, item.substr(colon + 1));
    }
    // A positive width aligns right and a negative one left. The width counts code points, not
    // bytes.
    const std::string padding(std::max(std::abs(*width) - static_cast<int>(CodePointCount(text)), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FloatToString(float value) {
    return ShortestText(value);
}

std::string FloatToString(double value) {
    return ShortestText(value);
}

std::string FormatNumber(double value, std::string_view pattern) {
    // Past this check the pattern has a first character and the value is finite, on which
    // FormatStandard relies.
    if (pattern.empty() || !std::isfinite(value)) return FloatToString(value);
    if (std::optional<std::string> text = FormatStandard(value, pattern)) return *text;
    return FormatPicture(value, pattern);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        const size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        // For "{{0}}" the item read is "{0", which has no valid index, so the braces fall to the
        // branch for literal text. Inserted text is not scanned again, so braces in an argument
        // stay.
        const auto item = close == pattern.npos ? std::nullopt : FormatItem(pattern.substr(1, close - 1), arguments);
        if (item) {
            result += *item;
            pattern.remove_prefix(close + 1);
        } else {
            result += pattern.front();
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

}  // namespace Kandrel
