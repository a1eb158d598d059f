#pragma once

#include <iosfwd>
#include <string>

#include "foundation/Bytes.h"
#include "foundation/memory/NativeMemory.h"

/// Loading from seekable streams. Whatever cannot be read in full raises `IOError`.
namespace Kandrel::StreamExtensions {

/// Raises `NotSupportedError` for a stream of 2 GiB or more.
int Length(std::istream& stream);
void ReadExactly(std::istream& stream, std::span<uint8_t> destination);

/// The rest of a stream, which must be at least one byte.
NativeMemory<> ToNativeMemory(std::istream& stream);
/// A whole file, which may be empty.
Bytes LoadFile(const std::string& path);
/// A whole file as a block, which must be at least one byte.
NativeMemory<> LoadNativeMemory(const std::string& path);

}  // namespace Kandrel::StreamExtensions
