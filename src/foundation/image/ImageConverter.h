#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "foundation/Bytes.h"
#include "foundation/image/RawImage.h"

/// Decodes PNG and JPEG files, told apart by their first bytes. Data of neither kind gives no image; a file of one of
/// them that cannot be decoded raises `FormatError`.
namespace Kandrel::ImageConverter {

bool IsPNG(ByteSpan bytes);
bool IsJPEG(ByteSpan bytes);

std::optional<RawImage> Decode(ByteSpan bytes);
/// The rest of a stream, or a whole file. One of no bytes fails as an empty `NativeMemory` does.
std::optional<RawImage> Decode(std::istream& stream);
std::optional<RawImage> DecodeFile(const std::string& filePath);

}  // namespace Kandrel::ImageConverter
