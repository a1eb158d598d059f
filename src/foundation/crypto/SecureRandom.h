#pragma once

#include "foundation/Bytes.h"

namespace Kandrel {

/// Bytes that nobody can predict, for keys, salts and tokens.
Bytes SecureRandomBytes(size_t count);

}  // namespace Kandrel
