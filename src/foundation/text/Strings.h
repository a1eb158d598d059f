#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

// Helpers for UTF-8 text. None depends on the process's locale.

namespace Kandrel {

enum class SplitOptions { KeepEmpty, RemoveEmpty };

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::KeepEmpty);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::KeepEmpty);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

bool IsWhiteSpace(char32_t codePoint);
/// True for a text that is empty or all white space.
bool IsBlank(std::string_view text);
/// Without the white space, or the given ASCII characters, at its ends.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
std::string Trim(std::string_view text, std::string_view characters);

/// Letter case is known for the Latin, Greek and Cyrillic alphabets.
char32_t ToLower(char32_t codePoint);
char32_t ToUpper(char32_t codePoint);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// A whole text as a number: optional white space around it, an optional sign, '.' as the point, no group separators.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// The shortest text that reads back as the same number: "0.1", "3", "1E+20", "NaN", "-Infinity".
std::string FloatToString(float value);
std::string FloatToString(double value);

/// A number by a pattern: "N0" (grouped), "F2" (fixed), "D3" (padded), "X2" (hexadecimal), or a picture such as "00",
/// "0.##" or "#,0". Halves round away from zero.
std::string FormatNumber(double value, std::string_view pattern);

/// One argument of `Format`.
struct FormatArgument {
    template <class T>
    FormatArgument(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            text = std::string_view(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            text = value ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
            text = FloatToString(value);
        } else if constexpr (requires { value.ToString(); }) {
            text = value.ToString();
        } else {
            text = fmt::format("{}", value);
        }
        isNumber = std::is_arithmetic_v<T>;
    }

    std::string text;
    bool isNumber;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills a pattern that comes from data, such as a translation: "{0}", "{1,-8}" (padded), "{2:0.##}" (see
/// `FormatNumber`), "{{" and "}}". Never fails: a malformed item, or one without an argument, stays as it is.
/// For patterns written in code, `fmt::format` is checked at compile time.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
    return FormatList(pattern, {arguments.begin(), arguments.size()});
}

}  // namespace Kandrel
