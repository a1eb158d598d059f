/*
 * Reads a PNG file in two stages and returns RGB or RGBA pixels. The constructor checks the
 * signature, gathers the chunks and joins the compressed data; `ToImage` refuses unsupported
 * formats, inflates the data and undoes the row filters in the same pass. Grey and indexed samples
 * are then expanded to colour. Rows have to be restored from top to bottom, because a filter may
 * refer to the finished row above. True colour keeps its 8 or 16 bits per channel, and the other
 * kinds are accepted with 8 bits only.
 */
#include "foundation/image/Png.h"

#include <bit>

#include "foundation/compression/Deflate.h"
#include "foundation/memory/BufferReaders.h"

namespace Kandrel {
namespace {

using enum Png::ColorType;

constexpr size_t ZLIB_HEADER_SIZE = 2;
constexpr size_t ZLIB_CHECKSUM_SIZE = 4;
/// No DEFLATE stream grows by more, so a small file cannot claim much memory.
constexpr size_t MAX_DEFLATE_RATIO = 1032;

std::string NameOf(Png::ColorType type) {
    switch (type) {
        case GRAYSCALE: return "GRAYSCALE";
        case TRUECOLOR: return "TRUECOLOR";
        case INDEXED_COLOR: return "INDEXED_COLOR";
        case GRAYSCALE_ALPHA: return "GRAYSCALE_ALPHA";
        case TRUECOLOR_ALPHA: return "TRUECOLOR_ALPHA";
    }
    // The type is cast from a byte of the file, so it may be none of the named ones; its number is
    // shown then.
    return std::to_string(static_cast<int>(type));
}

/// The bytes of one pixel, widened so that they can all be worked on at once.
using Pixel = int16_t __attribute__((vector_size(16)));
using PackedPixel = uint8_t __attribute__((vector_size(8)));

template <size_t BytesPerPixel>
Pixel LoadPixel(const uint8_t* bytes) {
    uint64_t packed = 0;
#pragma GCC unroll 8
    // Reads exactly the bytes of the pixel, never beyond the row. Byte i lands in lane i, and the
    // lanes left over are zero.
    for (size_t i = 0; i < BytesPerPixel; ++i) packed |= uint64_t{bytes[i]} << 8 * i;
    static_assert(std::endian::native == std::endian::little);
    return __builtin_convertvector(std::bit_cast<PackedPixel>(packed), Pixel);
}

/// For numbers and for whole pixels alike.
template <class T>
T Paeth(T a, T b, T c) {
    // On vectors, comparisons and `?:` work lane by lane, so the whole pixel is predicted without
    // a branch.
    const auto magnitude = [](T value) { return value > -value ? value : -value; };
    // The estimate is a + b - c, so its distance from a is |b - c| and from b is |a - c|. For
    // bytes, the sums stay within 510 either way and fit the 16-bit lanes.
    const T toA = magnitude(b - c), toB = magnitude(a - c), toC = magnitude(a + b - c - c);
    // Ties go to a, then b, then c, as the format demands. For a = 10, b = 20, c = 15 the
    // distances are 5, 5 and 0, which picks c; for 10, 10, 8 they are 2, 2 and 4, which picks a.
    return toC < (toB < toA ? toB : toA) ? c : toB < toA ? b : a;
}

/// Adds to each pixel what `predict(left, above, upperLeft)` makes of its neighbours.
template <size_t BytesPerPixel, class Predictor>
void AddPrediction(const uint8_t* source, const uint8_t* above, std::span<uint8_t> row, Predictor predict) {
    // To the left of the row, the neighbours count as zero.
    Pixel left{}, upperLeft{};
    for (size_t x = 0; x < row.size(); x += BytesPerPixel) {
        const Pixel up = LoadPixel<BytesPerPixel>(above + x);
        // Sums wrap at 256, so 200 + 100 gives 44. The mask also keeps `left` a byte value for the
        // next prediction, which needs this pixel finished first.
        left = (LoadPixel<BytesPerPixel>(source + x) + predict(left, up, upperLeft)) & 0xFF;
        upperLeft = up;
        const PackedPixel packed = __builtin_convertvector(left, PackedPixel);
        std::memcpy(row.data() + x, &packed, BytesPerPixel);
    }
}

/// `source` is the filter's type followed by the filtered row.
template <size_t BytesPerPixel>
void Unfilter(const uint8_t* source, const uint8_t* above, std::span<uint8_t> row) {
    // The first byte is the type, so `source` now lines up with `row` and `above`.
    const uint8_t type = *source++;
    const auto add = [&](auto predict) { AddPrediction<BytesPerPixel>(source, above, row, predict); };
    switch (static_cast<Png::Filter>(type)) {
        case Png::Filter::None: std::memcpy(row.data(), source, row.size()); break;
        case Png::Filter::Sub: add([](Pixel left, Pixel, Pixel) { return left; }); break;
        case Png::Filter::Up: add([](Pixel, Pixel up, Pixel) { return up; }); break;
        // The lanes hold the full sum of up to 510, so the average loses no carry.
        case Png::Filter::Average: add([](Pixel left, Pixel up, Pixel) { return (left + up) >> 1; }); break;
        case Png::Filter::Paeth: add([](Pixel a, Pixel b, Pixel c) { return Paeth(a, b, c); }); break;
        default: throw FormatError(fmt::format("Unsupported filter type: {}", type));
    }
}

/// Inflates row by row, so that the filtered bytes never leave the cache.
void ApplyFilters(ByteSpan compressed, RawImage& image) {
    constexpr std::array UNFILTERS = {Unfilter<1>, Unfilter<2>, Unfilter<3>, Unfilter<4>,
                                      Unfilter<5>, Unfilter<6>, Unfilter<7>, Unfilter<8>};
    // Filters work on whole pixels of 1 to 8 bytes; RGBA with 16 bits per channel uses the last
    // entry.
    const auto unfilter = UNFILTERS[image.ChannelCount() * image.BytesPerChannel() - 1];
    // Stands in for the row above the first one.
    const Bytes zeros(image.RowSize());
    int y = 0;
    // Each piece is one filter byte and one row, and `y` counts the pieces.
    InflateInPieces(compressed, 1 + image.RowSize(), image.Height(), [&](ByteSpan filtered) {
        unfilter(filtered.data(), y == 0 ? zeros.data() : image.RowFromTop(y - 1).data(), image.RowFromTop(y));
        ++y;
    });
}

/// The chunks that the image is made of. Those that are passed over are not checked.
bool IsRead(Png::ChunkType type) {
    using enum Png::ChunkType;
    return type == IHDR || type == IDAT || type == PLTE || type == tRNS || type == IEND;
}

/// A damaged chunk would otherwise decode into wrong pixels without a word.
void CheckCrc(Png::ChunkType type, ByteSpan data, uint32_t crc) {
    // The checksum covers the chunk's name as well as its data. The name is rebuilt from the
    // number, highest byte first as in the file, and its checksum is carried on into that of the
    // data.
    std::array<uint8_t, 4> name;
    for (size_t i = 0; i < name.size(); ++i)
        name[i] = static_cast<uint8_t>(static_cast<uint32_t>(type) >> (24 - 8 * i));
    if (Crc32(data, Crc32(name)) != crc) {
        throw FormatError(fmt::format("Invalid PNG: the checksum of a {} chunk does not match", AsText(name)));
    }
}

// Repeats each grey value three times and keeps an alpha value if there is one: (90, 200) becomes
// (90, 90, 90, 200). It expects one byte per channel, which `CheckSupported` ensures for grey
// images.
RawImage GreyToColor(const RawImage& grey) {
    const bool hasAlpha = grey.ChannelCount() == 2;
    RawImage image(grey.Width(), grey.Height(), hasAlpha ? 4 : 3, 1);
    uint8_t* out = image.Ptr();
    for (const uint8_t* in = grey.Ptr(), *end = in + grey.Size(); in != end;) {
        out = std::fill_n(out, 3, *in++);
        if (hasAlpha) *out++ = *in++;
    }
    return image;
}

}  // namespace

Png::IHDR Png::IHDR::Read(IBufferReader& reader) {
    // The order of the reads is guaranteed only because this is a braced list; the arguments of an
    // ordinary call may be evaluated in any order.
    return {reader.ReadUInt32(), reader.ReadUInt32(), reader.Read(), static_cast<ColorType>(reader.Read()),
            reader.Read(),       reader.Read(),       reader.Read()};
}

int Png::IHDR::ChannelCount() const {
    switch (colorType) {
        case GRAYSCALE: return 1;
        case GRAYSCALE_ALPHA: return 2;
        case TRUECOLOR:
        // Counts the channels of the palette's colours. The file itself stores one index per
        // pixel, so `ToImage` decodes a single channel for this type.
        case INDEXED_COLOR: return 3;
        case TRUECOLOR_ALPHA: return 4;
    }
    throw FormatError("Color type: " + NameOf(colorType));
}

std::string Png::IHDR::ToString() const {
    return fmt::format(
        "Width: {} Height: {} BitDepth: {} ColorType: {} CompressionMethod: {} FilterMethod: {} InterlaceMethod: {}",
        width, height, bitDepth, NameOf(colorType), compressionMethod, filterMethod, interlaceMethod);
}

RawImage Png::Decode(ByteSpan bytes) {
    NativeReader reader(bytes);
    return Png(reader).ToImage();
}

Png::Png(IBufferReader& reader) {
    for (const uint8_t expected : SIGNATURE) {
        if (reader.End() || reader.Read() != expected) throw FormatError("Invalid PNG: Signature");
    }
    ReadChunks(reader);
    if (!m_IHDR.IsValid() || m_IHDR.width == 0 || m_IHDR.height == 0) throw FormatError("Invalid PNG: Header");
    if (m_PLTE.size() % 3 != 0) throw FormatError("Invalid PNG: PLTE-chunk");
    // A palette is accepted for indexed colour only.
    if (!m_PLTE.empty() && m_IHDR.colorType != INDEXED_COLOR) {
        throw FormatError("PLTE present for color type: " + NameOf(m_IHDR.colorType));
    }
}

void Png::ReadChunks(IBufferReader& reader) {
    // The joined data cannot be longer than the rest of the file, so appending never reallocates.
    m_IDAT.reserve(reader.Remaining());
    while (!reader.End()) {
        const int length = reader.ReadInt32();
        const auto type = static_cast<ChunkType>(reader.ReadInt32());
        const Bytes data = reader.ReadBytes(length);
        const uint32_t crc = reader.ReadUInt32();
        // Comes before any use of the data.
        if (IsRead(type)) CheckCrc(type, data, crc);
        switch (type) {
            case ChunkType::IHDR: {
                NativeReader header(data);
                m_IHDR = IHDR::Read(header);
                break;
            }
            // The compressed stream may be split between chunks at any byte, so the parts are
            // joined before inflating.
            case ChunkType::IDAT: m_IDAT.insert(m_IDAT.end(), data.begin(), data.end()); break;
            case ChunkType::PLTE: m_PLTE = data; break;
            case ChunkType::tRNS: m_tRNS = data; break;
            // Whatever follows the end chunk is ignored.
            case ChunkType::IEND: return;
            default: break;
        }
    }
}

RawImage Png::ToImage() const {
    // Throws for an unknown colour type before anything else is looked at.
    const int channelCount = m_IHDR.ChannelCount();
    CheckSupported();
    if (m_IHDR.colorType == INDEXED_COLOR) return ApplyPalette(DecodeSamples(1));
    return channelCount < 3 ? GreyToColor(DecodeSamples(channelCount)) : DecodeSamples(channelCount);
}

void Png::CheckSupported() const {
    const bool isTrueColor = m_IHDR.colorType == TRUECOLOR || m_IHDR.colorType == TRUECOLOR_ALPHA;
    if (m_IHDR.bitDepth != 8 && !(m_IHDR.bitDepth == 16 && isTrueColor)) {
        throw FormatError(fmt::format("Bit depth: {}", m_IHDR.bitDepth));
    }
    if (m_IHDR.interlaceMethod != 0) throw FormatError("Interlaced PNG images are not supported.");
    // Both sides are 32-bit numbers from the file, so the product needs 64 bits. This has to run
    // before `DecodeSamples` allocates the image.
    if (uint64_t{m_IHDR.width} * m_IHDR.height > RawImage::MAX_DECODED_PIXELS) {
        throw FormatError(fmt::format("The image is too large: {} x {}", m_IHDR.width, m_IHDR.height));
    }
}

RawImage Png::DecodeSamples(int channelCount) const {
    // Each row has one more byte for its filter type: 100 x 10 pixels of 8-bit RGB make (1 + 300)
    // * 10 = 3010 bytes.
    const size_t filteredSize = (1 + size_t{m_IHDR.width} * channelCount * m_IHDR.BytesPerChannel()) * m_IHDR.height;
    // For those 3010 bytes, at least 2 + 4 + 2 = 8 are required. The test runs before the image is
    // allocated, and it keeps the subtraction below from wrapping around.
    if (m_IDAT.size() < ZLIB_HEADER_SIZE + ZLIB_CHECKSUM_SIZE + filteredSize / MAX_DEFLATE_RATIO) {
        throw FormatError("Invalid PNG: too little image data");
    }
    const ByteSpan stream = ByteSpan(m_IDAT).first(m_IDAT.size() - ZLIB_CHECKSUM_SIZE).subspan(ZLIB_HEADER_SIZE);
    RawImage image(static_cast<int>(m_IHDR.width), static_cast<int>(m_IHDR.height), channelCount,
                   m_IHDR.BytesPerChannel());
    ApplyFilters(stream, image);
    return image;
}

RawImage Png::ApplyPalette(const RawImage& indices) const {
    const size_t colorCount = m_PLTE.size() / 3;
    const bool hasAlpha = !m_tRNS.empty();
    RawImage image(indices.Width(), indices.Height(), hasAlpha ? 4 : 3, 1);
    uint8_t* out = image.Ptr();
    for (const uint8_t index : indices.Pixels()) {
        // Also catches an absent palette, whose colour count is 0.
        if (index >= colorCount)
            throw FormatError(fmt::format("Invalid PNG: colour {} of a palette of {}", index, colorCount));
        out = std::copy_n(&m_PLTE[index * 3], 3, out);
        // The transparency list may be shorter than the palette; colours beyond its end are
        // opaque. With two entries, index 3 gets 255.
        if (hasAlpha) *out++ = index < m_tRNS.size() ? m_tRNS[index] : 255;
    }
    return image;
}

// The predictor in its textbook form, with the same order for ties as `Paeth`.
int Png::PaethPredictor(int a, int b, int c) {
    const int estimate = a + b - c;
    const int toA = std::abs(estimate - a), toB = std::abs(estimate - b), toC = std::abs(estimate - c);
    if (toA <= toB && toA <= toC) return a;
    return toB <= toC ? b : c;
}

// Runs the branch-free form that `Unfilter` uses on plain numbers, where it picks the same
// neighbour as `PaethPredictor`.
int Png::PaethPredictor2(int a, int b, int c) {
    return Paeth(a, b, c);
}

}  // namespace Kandrel
