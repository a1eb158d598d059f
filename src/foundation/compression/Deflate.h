#pragma once

#include <functional>

#include "foundation/Bytes.h"

// Every inflation raises FormatError when its input is corrupt, is cut short, or would grow past `maxSize`.

namespace Kandrel {

inline constexpr size_t DEFAULT_MAX_INFLATED_SIZE = size_t{64} << 20;

/// A raw DEFLATE stream, without header or checksum.
Bytes Deflate(ByteSpan data);
Bytes Inflate(ByteSpan compressed, size_t maxSize = DEFAULT_MAX_INFLATED_SIZE);
/// Hands the start of a raw stream to `receive` in `count` pieces of one size, without ever holding more than one.
void InflateInPieces(ByteSpan compressed, size_t pieceSize, int count, const std::function<void(ByteSpan)>& receive);

Bytes Gzip(ByteSpan data);
Bytes Gunzip(ByteSpan compressed, size_t maxSize = DEFAULT_MAX_INFLATED_SIZE);
bool IsGzip(ByteSpan data);

/// DEFLATE with the zlib header and checksum.
Bytes ZlibCompress(ByteSpan data);
Bytes ZlibDecompress(ByteSpan compressed, size_t maxSize = DEFAULT_MAX_INFLATED_SIZE);

/// Continues `previous`, the checksum of the bytes before `data`.
uint32_t Crc32(ByteSpan data, uint32_t previous = 0);

}  // namespace Kandrel
