/*
 * Picks the PNG or the JPEG decoder by the first bytes of the data; the stream and file overloads
 * load the bytes first and then take the same path.
 */
#include "foundation/image/ImageConverter.h"

#include "foundation/image/Jpeg.h"
#include "foundation/image/Png.h"
#include "foundation/memory/StreamExtensions.h"

namespace Kandrel::ImageConverter {

bool IsPNG(ByteSpan bytes) {
    return AsText(bytes).starts_with(AsText(Png::SIGNATURE));
}

bool IsJPEG(ByteSpan bytes) {
    // The start marker alone is not enough: at least one more byte must follow.
    return bytes.size() > 2 && AsText(bytes).starts_with("\xFF\xD8");
}

std::optional<RawImage> Decode(ByteSpan bytes) {
    if (IsPNG(bytes)) return Png::Decode(bytes);
    if (IsJPEG(bytes)) return Jpeg::Decode(bytes);
    return {};
}

std::optional<RawImage> Decode(std::istream& stream) {
    return Decode(StreamExtensions::ToNativeMemory(stream).AsSpan());
}

std::optional<RawImage> DecodeFile(const std::string& filePath) {
    return Decode(StreamExtensions::LoadNativeMemory(filePath).AsSpan());
}

}  // namespace Kandrel::ImageConverter
