/*
 * Stores text as UTF-16 units padded with zeros, and finds its length from the first zero.
 */
#include "foundation/text/String32.h"

#include "foundation/text/Utf.h"

namespace Kandrel {

String32::String32(std::string_view text) {
    const std::u16string units = ToUtf16(TruncateUtf16(text.substr(0, text.find('\0')), MAX_LENGTH));
    std::ranges::copy(units, m_units.begin());
}

int String32::Length() const {
    // A full array has no zero, and the end then gives 32.
    return static_cast<int>(std::ranges::find(m_units, 0) - m_units.begin());
}

std::string String32::ToString() const {
    return ToUtf8(std::u16string_view(m_units.data(), Length()));
}

}  // namespace Kandrel
