/*
 * Reads big-endian numbers, tags and text from a font's bytes. They all go through Read, which,
 * like SetPosition and Move, checks its target before it changes m_position, so a refused step
 * leaves the cursor in place.
 */
#include "ui/fonts/files/FontReader.h"

#include "foundation/text/Utf.h"

namespace Pravix {

namespace {

FormatError OutsideFont(auto position, size_t length) {
    return FormatError(fmt::format("Position: {} Length: {}", position, length));
}

}  // namespace

FontNotSupportedException::FontNotSupportedException(std::string_view fontName, std::string_view reason)
    : FormatError(fmt::format("Font \"{}\" is not supported. Reason: {}", fontName, reason)) {}

FontTag::FontTag(std::string_view text) {
    if (text.size() != 3 && text.size() != 4)
        throw std::invalid_argument(fmt::format("Invalid font table tag: {}", text));
    // "SVG" becomes "SVG " and so equals the four-byte tag in the table directory.
    chars.fill(' ');
    std::ranges::copy(text, chars.begin());
}

void FontReader::SetPosition(uint64_t position) {
    if (position >= m_bytes.size()) throw OutsideFont(position, m_bytes.size());
    m_position = position;
}

void FontReader::Move(int64_t bytes) {
    const int64_t position = static_cast<int64_t>(m_position) + bytes;
    if (position < 0 || position > std::ssize(m_bytes)) throw OutsideFont(position, m_bytes.size());
    m_position = static_cast<size_t>(position);
}

std::string FontReader::String(size_t length) {
    std::string text;
    for (const uint8_t byte : Read(length)) AppendCodePoint(text, byte);
    return text;
}

ByteSpan FontReader::Read(size_t length) {
    // The position never exceeds the size, so this difference cannot wrap, whereas position plus
    // length could.
    if (length > m_bytes.size() - m_position) throw OutsideFont(m_position + length, m_bytes.size());
    return m_bytes.subspan(std::exchange(m_position, m_position + length), length);
}

uint64_t FontReader::Unsigned(size_t size) {
    uint64_t value = 0;
    // The bytes 01 02 give 1 * 256 + 2 = 258.
    for (const uint8_t byte : Read(size)) value = value << 8 | byte;
    return value;
}

}  // namespace Pravix
