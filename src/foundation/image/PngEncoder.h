#pragma once

#include "foundation/Bytes.h"

namespace Kandrel {

class RawImage;

enum class RowOrder { BottomFirst, TopFirst };

/// A PNG file of 8-bit pixels with one to four channels: grey, grey and alpha, RGB or RGBA.
Bytes EncodePng(ByteSpan pixels, int width, int height, int channelCount, RowOrder order);
Bytes EncodePng(const RawImage& image);

}  // namespace Kandrel
