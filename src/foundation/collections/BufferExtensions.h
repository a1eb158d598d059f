#pragma once

#include <string>
#include <string_view>

#include "foundation/collections/Buffer.h"

namespace Kandrel {

/// Text in UTF-16 units.
using CharBuffer = Buffer<char16_t>;

/// Writes numbers into a character buffer without allocating, each as one change. A separator of 0 means no grouping.
namespace BufferExtensions {

inline constexpr double BIGGEST_VALUE_ABS = 999999999999.0;
inline constexpr double SMALLEST_VALUE_ABS = 1e-06;
inline constexpr int MAX_DECIMAL_COUNT = 6;

/// Replaces the content by a number, rounded half to even in decimal digits. A maximum of 0 allows six decimals.
/// A magnitude outside the two limits is reported to `LOG` and written as all nines or all zeros.
void SetData(CharBuffer& buffer, double value, char16_t separator, char16_t decimalPoint, int minDecimalCount,
             int maxDecimalCount);
/// With up to six decimals, after a point that differs from the separator.
void SetData(CharBuffer& buffer, double value, char16_t separator);

/// Writes a whole number at `offset`, and ends the buffer there.
void SetData(CharBuffer& buffer, int offset, int value, char16_t separator);
inline void SetData(CharBuffer& buffer, int value, char16_t separator = 0) {
    SetData(buffer, 0, value, separator);
}
inline void SetData(CharBuffer& buffer, int offset, int value) {
    SetData(buffer, offset, value, 0);
}

CharBuffer& Append(CharBuffer& buffer, int value, char16_t separator = 0);
/// One change for each unit.
CharBuffer& Append(CharBuffer& buffer, std::string_view text);

std::string GetString(const CharBuffer& buffer);
/// The range may reach past `Length`, but not past the storage.
std::string GetString(const CharBuffer& buffer, int offset, int length);

}  // namespace BufferExtensions
}  // namespace Kandrel
