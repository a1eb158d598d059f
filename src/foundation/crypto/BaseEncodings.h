#pragma once

#include <string>

#include "foundation/Bytes.h"

// Bytes as text. The readers raise FormatError for a text that is not of their encoding.

namespace Kandrel {

/// In lower case.
std::string ToHex(ByteSpan bytes);
/// In either case.
Bytes FromHex(std::string_view text);

std::string ToBase64(ByteSpan bytes);
/// The padding may be missing, and white space is skipped.
Bytes FromBase64(std::string_view text);

/// With '-' and '_' for '+' and '/', and without padding.
std::string ToBase64Url(ByteSpan bytes);
Bytes FromBase64Url(std::string_view text);

}  // namespace Kandrel
