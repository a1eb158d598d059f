/*
 * Allocates pixel buffers of a checked size and narrows 16-bit images to 8 bits a sample.
 */
#include "foundation/image/RawImage.h"

namespace Kandrel {

RawImage::RawImage(int width, int height, int channelCount, int bytesPerChannel)
    : m_width(width), m_height(height), m_channelCount(channelCount), m_bytesPerChannel(bytesPerChannel) {
    // A double, since an int product could overflow before the test. Counting at least one row
    // keeps `RowSize()` within an int even when the height is 0.
    const double rowSize = static_cast<double>(width) * channelCount * bytesPerChannel;
    if (std::min({width, height, channelCount, bytesPerChannel}) < 0 || rowSize * std::max(height, 1) > INT32_MAX) {
        throw std::invalid_argument(
            fmt::format("Invalid image size: {} x {} x {} x {}", width, height, channelCount, bytesPerChannel));
    }
    m_pixels = MemoryUtils::Alloc(Size());
}

RawImage RawImage::Convert16To8(const RawImage& source) {
    if (source.BytesPerChannel() != 2)
        throw std::invalid_argument(fmt::format("Bytes per channel: {}", source.BytesPerChannel()));
    RawImage result(source.Width(), source.Height(), source.ChannelCount(), 1);
    const ByteSpan samples = source.Pixels();
    for (size_t i = 0; i < samples.size() / 2; ++i) {
        // The fraction is cut off, not rounded: bytes 0x80 0x00 make 32768, about 127.5 after
        // scaling, which becomes 127.
        result.Ptr()[i] = static_cast<uint8_t>((samples[2 * i] << 8 | samples[2 * i + 1]) * USHORT_TO_BYTE_MULTIPLIER);
    }
    return result;
}

}  // namespace Kandrel
