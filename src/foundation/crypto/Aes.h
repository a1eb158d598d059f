#pragma once

#include "foundation/Bytes.h"

// AES in CBC mode with PKCS #7 padding. The key has 16, 24 or 32 bytes and the initialisation vector 16; any other
// length raises std::invalid_argument.

namespace Kandrel {

inline constexpr size_t AES_BLOCK_BYTES = 16;

Bytes AesCbcEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv);
/// Raises `FormatError` for a cipher text of a wrong length or padding.
Bytes AesCbcDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv);

}  // namespace Kandrel
