#pragma once

#include <span>

#include "foundation/memory/MemoryUtils.h"

namespace Kandrel {

/// Decoded pixels: channels interleaved, rows without gaps, the bottom row first, 16-bit samples big-endian.
class RawImage {
public:
    static constexpr double USHORT_TO_BYTE_MULTIPLIER = 0.0038910505836575876;
    /// The decoders refuse a file that declares more pixels than this.
    static constexpr int64_t MAX_DECODED_PIXELS = 8192 * 8192;

    /// The pixels are not cleared.
    RawImage(int width, int height, int channelCount, int bytesPerChannel);

    /// A copy of a 16-bit image with one byte for each sample.
    static RawImage Convert16To8(const RawImage& source);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int ChannelCount() const { return m_channelCount; }
    int BytesPerChannel() const { return m_bytesPerChannel; }
    int RowSize() const { return m_width * m_channelCount * m_bytesPerChannel; }
    int Size() const { return RowSize() * m_height; }

    /// Null, and empty, once disposed.
    uint8_t* Ptr() const { return m_pixels.get(); }
    std::span<uint8_t> Pixels() const { return {Ptr(), m_pixels ? static_cast<size_t>(Size()) : 0}; }
    /// A row counted as image files count them, from the top.
    std::span<uint8_t> RowFromTop(int row) const {
        return Pixels().subspan((m_height - 1 - row) * RowSize(), RowSize());
    }

    void Dispose() { m_pixels.reset(); }

private:
    int m_width;
    int m_height;
    int m_channelCount;
    int m_bytesPerChannel;
    MemoryUtils::Allocation<uint8_t> m_pixels;
};

}  // namespace Kandrel
