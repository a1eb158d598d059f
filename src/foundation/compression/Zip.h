#pragma once

#include <string>

#include "foundation/compression/Deflate.h"

namespace Kandrel {

/// A file in a ZIP archive. A name that was read comes from outside: check it before using it as a path.
struct ZipEntry {
    std::string name;
    Bytes data;

    bool operator==(const ZipEntry&) const = default;
};

/// The same entries always give the same bytes.
Bytes WriteZip(std::span<const ZipEntry> entries);

/// The files of an archive, without its folders. Raises `FormatError` when it is corrupt, or when they would together
/// be larger than `maxSize`.
std::vector<ZipEntry> ReadZip(ByteSpan archive, size_t maxSize = DEFAULT_MAX_INFLATED_SIZE);

}  // namespace Kandrel
