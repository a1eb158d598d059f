#pragma once

#include <string>

#include "foundation/Bytes.h"

namespace Kandrel {

enum class TextEncoding { Ascii, Utf8, Utf16LittleEndian, Utf16BigEndian };

/// What is not valid in the encoding becomes '?' in ASCII and the replacement character in the others.
/// A byte-order mark is a character like any other.
std::string DecodeText(ByteSpan bytes, TextEncoding encoding);
Bytes EncodeText(std::string_view text, TextEncoding encoding);

/// Decodes by the byte-order mark, which is dropped; without one, as UTF-8.
std::string DecodeMarkedText(ByteSpan bytes);

}  // namespace Kandrel
