/*
 * Turns counts, times and bytes into short diagnostic text, with the size functions sharing
 * `GroupDigits` for their blanks.
 */
#include "foundation/util/FormatUtils.h"

#include "foundation/text/Strings.h"

namespace Kandrel::FormatUtils {

std::string GroupDigits(std::string number) {
    const int firstDigit = number.starts_with('-') ? 1 : 0;
    // Works from the right so that earlier positions stay valid. "-123456" gets a blank at 4, then
    // stops at 1, so none follows the sign.
    for (auto position = std::ssize(number) - 3; position > firstDigit; position -= 3) number.insert(position, 1, ' ');
    return number;
}

std::string BytesToMB(int64_t bytes) {
    return GroupDigits(std::to_string(bytes / 1'000'000)) + " MB";
}

std::string MemoryUnits(int64_t bytes) {
    // Division truncates: 9999 gives "9 999 B", 10000 gives "10 KB" and 9999999 gives "9 999 KB".
    if (bytes < 10'000) return GroupDigits(std::to_string(bytes)) + " B";
    return bytes < 10'000'000 ? BytesToKB(bytes) : BytesToMB(bytes);
}

std::string TicksToMs(int64_t ticks) {
    return FormatNumber(static_cast<double>(ticks) * 0.0001, "0.00ms");
}

std::string ToHex(ByteSpan bytes) {
    std::string text;
    for (const uint8_t byte : bytes) text += ToHex(byte);
    return text;
}

std::string ToHex(uint8_t value) {
    return {HEX_ALPHABET[value >> 4], HEX_ALPHABET[value & 0xF]};
}

std::string ToHex(uint16_t value) {
    return fmt::format("{:04X}", value);
}

}  // namespace Kandrel::FormatUtils
