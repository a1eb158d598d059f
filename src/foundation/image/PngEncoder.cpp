/*
 * Builds a complete PNG file in memory: signature, header chunk, a single data chunk and end
 * chunk. Both public overloads go through one checked function, which filters the rows, compresses
 * them and wraps each part with its length and checksum. Rows are reordered while they are
 * filtered, so the file has the top row first whichever order the caller uses. 16-bit samples pass
 * through byte by byte, so they must already be big-endian.
 */
#include "foundation/image/PngEncoder.h"

#include "foundation/compression/Deflate.h"
#include "foundation/image/Png.h"

namespace Kandrel {
namespace {

void AppendBigEndian(Bytes& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

void AppendChunk(Bytes& file, Png::ChunkType type, ByteSpan data) {
    AppendBigEndian(file, static_cast<uint32_t>(data.size()));
    // The length counts the data alone, while the checksum covers type and data, so the start is
    // taken after the length is written.
    const size_t start = file.size();
    AppendBigEndian(file, static_cast<uint32_t>(type));
    file.insert(file.end(), data.begin(), data.end());
    AppendBigEndian(file, Crc32(ByteSpan(file).subspan(start)));
}

Bytes Header(int width, int height, int channelCount, int bytesPerChannel) {
    using enum Png::ColorType;
    // Indexed by the channel count less one: three channels pick TYPES[2], TRUECOLOR.
    constexpr Png::ColorType TYPES[] = {GRAYSCALE, GRAYSCALE_ALPHA, TRUECOLOR, TRUECOLOR_ALPHA};
    Bytes header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header.push_back(static_cast<uint8_t>(8 * bytesPerChannel));
    header.push_back(static_cast<uint8_t>(TYPES[channelCount - 1]));
    header.resize(header.size() + 3);  // the standard compression and filters, and no interlacing
    return header;
}

/// Each byte as its difference from the pixel to the left: cheap, and good for flat and shaded areas alike.
Bytes FilteredRows(ByteSpan pixels, size_t height, size_t bytesPerPixel, RowOrder order) {
    const size_t rowSize = pixels.size() / height;
    // Each row gains one byte for its filter type: 2 x 2 RGB pixels take 12 + 2 = 14 bytes.
    Bytes filtered(pixels.size() + height);
    uint8_t* out = filtered.data();
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* row = &pixels[(order == RowOrder::TopFirst ? y : height - 1 - y) * rowSize];
        *out++ = static_cast<uint8_t>(Png::Filter::Sub);
        // Differences wrap modulo 256, and so does the decoder's sum: 10 after 250 is stored as
        // 16, and 250 + 16 gives 10 again.
        for (size_t i = 0; i < rowSize; ++i)
            *out++ = static_cast<uint8_t>(row[i] - (i < bytesPerPixel ? 0 : row[i - bytesPerPixel]));
    }
    return filtered;
}

Bytes Encode(ByteSpan pixels, int width, int height, int channelCount, int bytesPerChannel, RowOrder order) {
    // Later steps rely on these limits: the height is a divisor, and the channel count picks from
    // a table of four.
    if (width < 1 || height < 1 || channelCount < 1 || channelCount > 4 || bytesPerChannel < 1 || bytesPerChannel > 2 ||
        pixels.size() != static_cast<size_t>(width) * height * channelCount * bytesPerChannel) {
        throw std::invalid_argument("The pixels do not make an image of this size that PNG can hold.");
    }
    Bytes file(Png::SIGNATURE.begin(), Png::SIGNATURE.end());
    AppendChunk(file, Png::ChunkType::IHDR, Header(width, height, channelCount, bytesPerChannel));
    AppendChunk(file, Png::ChunkType::IDAT,
                ZlibCompress(FilteredRows(pixels, height, channelCount * bytesPerChannel, order)));
    AppendChunk(file, Png::ChunkType::IEND, {});
    return file;
}

}  // namespace

Bytes EncodePng(ByteSpan pixels, int width, int height, int channelCount, RowOrder order) {
    return Encode(pixels, width, height, channelCount, 1, order);
}

Bytes EncodePng(const RawImage& image) {
    return Encode(image.Pixels(), image.Width(), image.Height(), image.ChannelCount(), image.BytesPerChannel(),
                  RowOrder::BottomFirst);
}

}  // namespace Kandrel
