#pragma once

#include <concepts>
#include <string>

#include "foundation/Bytes.h"

/// Sizes and times for diagnostics. A kilobyte is 1000 bytes, and digits are grouped by blanks.
namespace Kandrel::FormatUtils {

inline constexpr std::string_view HEX_ALPHABET = "0123456789ABCDEF";

/// Puts blanks into the text of a whole number: "12345" becomes "12 345".
std::string GroupDigits(std::string number);

template <std::integral T>
std::string BytesToKB(T bytes) {
    return GroupDigits(std::to_string(bytes / 1000)) + " KB";
}
std::string BytesToMB(int64_t bytes);
/// In the smallest of B, KB and MB that needs no more than four digits.
std::string MemoryUnits(int64_t bytes);

/// Ticks of 100 nanoseconds as "1.50ms".
std::string TicksToMs(int64_t ticks);

/// In upper case, two digits for each byte.
std::string ToHex(ByteSpan bytes);
std::string ToHex(uint8_t value);
std::string ToHex(uint16_t value);

}  // namespace Kandrel::FormatUtils
