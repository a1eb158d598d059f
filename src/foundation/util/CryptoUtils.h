#pragma once

#include <string>

#include "foundation/Bytes.h"

namespace Kandrel::HashUtils {

/// The digest of a text followed by its salt, in URL-safe Base64 with its padding: always 44 characters.
std::string SHA256(std::string_view text, std::string_view salt);

}  // namespace Kandrel::HashUtils

/// `AesCbcEncrypt` and `AesCbcDecrypt` for texts.
namespace Kandrel::EncryptUtils {

Bytes EncryptAES(std::string_view text, ByteSpan key, ByteSpan iv);
/// A byte-order mark at the start of the plain text selects its encoding, and is dropped.
std::string DecryptAES(ByteSpan cipher, ByteSpan key, ByteSpan iv);

}  // namespace Kandrel::EncryptUtils
