#pragma once

/// The device's region and currency. No platform is asked: the answers are fixed.
namespace Tolvex::PreciseLocale {

inline constexpr std::string_view REGION = "US";
inline constexpr std::string_view LANGUAGE = "en";
inline constexpr std::string_view LANGUAGE_ID = "en_US";
inline constexpr std::string_view CURRENCY_CODE = "USD";
inline constexpr std::string_view CURRENCY_SYMBOL = "$";

}  // namespace Tolvex::PreciseLocale
