#pragma once

#include "foundation/Bytes.h"

namespace Kandrel {

/// For checksums and names only: it does not withstand forgery.
Bytes Md5(ByteSpan data);
Bytes Sha256(ByteSpan data);
Bytes HmacSha256(ByteSpan key, ByteSpan data);

enum class Pbkdf2Hash { Sha1, Sha256 };

/// Derives `length` bytes of key from a password.
Bytes Pbkdf2(ByteSpan password, ByteSpan salt, int iterations, size_t length, Pbkdf2Hash hash = Pbkdf2Hash::Sha256);

/// Compares secrets in a time that does not tell where they differ.
bool ConstantTimeEquals(ByteSpan a, ByteSpan b);

}  // namespace Kandrel
