/*
 * Converts between bytes in a given encoding and UTF-8 text. ASCII replaces what it cannot hold,
 * and UTF-16 is assembled or split by byte order. DecodeMarkedText picks the encoding from the
 * leading mark and leaves the rest to DecodeText.
 */
#include "foundation/text/TextEncoding.h"

#include "foundation/text/Utf.h"

namespace Kandrel {
namespace {

// Works per element: decoding gives one '?' per byte, encoding one per code point.
template <class Result, class Characters>
Result ToAscii(const Characters& characters) {
    Result result;
    for (const auto character : characters) result.push_back(character < 0x80 ? static_cast<char>(character) : '?');
    return result;
}

}  // namespace

std::string DecodeText(ByteSpan bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Ascii) return ToAscii<std::string>(bytes);
    if (encoding == TextEncoding::Utf8) return ToUtf8(ToCodePoints(AsText(bytes)));

    // The index of the high byte in a pair: 41 00 is 'A' in little-endian order.
    const size_t high = encoding == TextEncoding::Utf16BigEndian ? 0 : 1;
    std::u16string units;
    // Written as `i + 1 <` so that empty input does not underflow. An odd last byte is replaced
    // below.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(bytes[i + high] << 8 | bytes[i + 1 - high]);
    if (bytes.size() % 2 != 0) AppendCodePoint(units, REPLACEMENT_CHARACTER);
    return ToUtf8(units);
}

Bytes EncodeText(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Ascii) return ToAscii<Bytes>(ToCodePoints(text));
    if (encoding == TextEncoding::Utf8) return ToBytes(text);

    // U+20AC becomes AC 20 in little-endian order and 20 AC in big-endian.
    const int firstShift = encoding == TextEncoding::Utf16BigEndian ? 8 : 0;
    Bytes bytes;
    for (const char16_t unit : ToUtf16(text)) {
        bytes.push_back(static_cast<uint8_t>(unit >> firstShift));
        bytes.push_back(static_cast<uint8_t>(unit >> (8 - firstShift)));
    }
    return bytes;
}

std::string DecodeMarkedText(ByteSpan bytes) {
    for (const auto encoding : {TextEncoding::Utf8, TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian}) {
        const Bytes mark = EncodeText("\uFEFF", encoding);
        // DecodeText would keep the mark as a character, so it is cut off first.
        if (AsText(bytes).starts_with(AsText(mark))) return DecodeText(bytes.subspan(mark.size()), encoding);
    }
    return DecodeText(bytes, TextEncoding::Utf8);
}

}  // namespace Kandrel
