/*
 * Turns a baseline JPEG file into a grey or RGB image in two stages. The constructor walks the
 * segments, which fill the tables and the channel list, and at the scan header decodes the
 * entropy-coded data into one plane of samples per component. `ToImage` then doubles the smaller
 * planes until they cover the image and converts them row by row. The frame header and the tables
 * that a scan uses must come before it, because nothing behind the scan header is parsed as a
 * segment. Checks that fail here throw `FormatError` through `Fail`.
 */
#include "foundation/image/Jpeg.h"

#include <bit>

#include "foundation/memory/BufferReaders.h"

namespace Kandrel {
namespace {

/// A segment's length counts its own two bytes.
constexpr int LENGTH_SIZE = 2;
// `HUFFMAN_TABLE_SIZE` is 2 to this power, so that the next sixteen bits of a scan can index a
// table directly.
constexpr int MAX_CODE_LENGTH = 16;
constexpr uint8_t MARKER_START = 0xFF;
constexpr uint8_t END_OF_BLOCK = 0x00;
// A run of fifteen zeros and a value of no bits, which is a zero too.
constexpr uint8_t SIXTEEN_ZEROS = 0xF0;
/// Every block has a DC code and at least one AC code, so a small file cannot claim much memory.
constexpr size_t MAX_BLOCKS_PER_BYTE = 4;

/// Where in its block each coefficient of the coded order belongs.
constexpr std::array<uint8_t, 64> ZIG_ZAG = [] {
    // Even diagonals run up to the right and odd ones down to the left, so the order starts 0, 1,
    // 8, 16, 9, 2. Steps that fall outside the 8 by 8 block are passed over.
    std::array<uint8_t, 64> order{};
    size_t next = 0;
    for (int diagonal = 0; diagonal < 15; ++diagonal) {
        for (int step = 0; step <= diagonal; ++step) {
            const int x = diagonal % 2 == 0 ? step : diagonal - step, y = diagonal - x;
            if (x < 8 && y < 8) order[next++] = static_cast<uint8_t>(y * 8 + x);
        }
    }
    return order;
}();

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> text, Args&&... args) {
    throw FormatError(fmt::format(text, std::forward<Args>(args)...));
}

std::pair<int, int> ReadNibbles(IBufferReader& reader) {
    const uint8_t byte = reader.Read();
    return {byte >> 4, byte & 0xF};
}

// A marker may be preceded by extra 0xFF bytes. For FF FF C0 one byte is dropped and 0xFFC0 is
// read.
Jpeg::Marker ReadMarker(IBufferReader& reader) {
    while (reader.PeekUInt16() == 0xFFFF) reader.Move(1);  // fill bytes
    return static_cast<Jpeg::Marker>(reader.ReadUInt16());
}

int DivideUp(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

}  // namespace

/// The bits of a scan, without the zero that is stuffed behind each 0xFF. It stops at the next marker.
class Jpeg::BitReader {
public:
    // `code` is the whole symbol, whose high nibble `DecodeBlock` uses as a run of zeros; `value`
    // already has its sign.
    struct Symbol {
        uint8_t code;
        int value;
    };

    explicit BitReader(ByteSpan data) : m_next(data.data()), m_end(data.data() + data.size()) {}

    /// A Huffman code, and the signed number that follows it in as many bits as its low nibble says.
    Symbol ReadSymbol(const Vlc* table) {
        // A code takes at most 16 bits and its number at most 15, so 32 bits are enough for one
        // symbol without a second refill.
        if (m_bitCount < 2 * MAX_CODE_LENGTH) Refill();
        const Vlc entry = table[m_bitBuffer >> (64 - MAX_CODE_LENGTH)];
        const int size = entry.code & 0xF;
        // An entry of no bits belongs to no code. Behind the last real bit the buffer holds zeros,
        // which could look like a code, so the length is compared with the bits that were really
        // read.
        if (entry.bits == 0 || entry.bits + size > m_bitCount) Fail("JPEG SyntaxError: ");

        m_bitBuffer <<= entry.bits;
        // The shift is split in two because a size of 0 would otherwise shift by 64, which is
        // undefined.
        const auto magnitude = static_cast<int>(m_bitBuffer >> 1 >> (63 - size));
        // A number whose first bit is 0 is negative. With three bits, 101 is 5, while 010 gives 2
        // - 7 = -5. For a size of 0 the correction is 0 as well.
        const bool isNegative = m_bitBuffer >> 63 == 0;
        m_bitBuffer <<= size;
        m_bitCount -= entry.bits + size;
        return {entry.code, magnitude - isNegative * ((1 << size) - 1)};
    }

    /// Drops the bits up to the byte boundary and takes the restart marker with this number.
    void Restart(int number) {
        // After a refill, fewer than 8 bits can be left only if the reader stands at a marker or
        // at the end. Those bits are padding; 8 or more mean that coded data is left over. The
        // marker numbers go round from 0 to 7.
        Refill();
        NativeReader rest({m_next, m_end});
        if (m_bitCount >= 8 || static_cast<int>(ReadMarker(rest)) != static_cast<int>(Marker::RST0) + number % 8) {
            Fail("JPEG SyntaxError: ");
        }
        *this = BitReader({m_next + rest.Position(), m_end});
    }

private:
    void Refill() {
        // Up to 56 bits there is still room for a whole byte.
        while (m_bitCount <= 56 && m_next != m_end) {
            const uint8_t byte = *m_next;
            if (byte == MARKER_START) {
                // A 0xFF that is not followed by 0 starts a marker. It is left unread, so that
                // `Restart` finds it at `m_next`.
                if (m_next + 1 == m_end || m_next[1] != 0) return;
                ++m_next;
            }
            ++m_next;
            // The byte goes right below the bits already there. This relies on all bits below the
            // first `m_bitCount` being zero, which the left shifts in `ReadSymbol` preserve.
            m_bitBuffer |= uint64_t{byte} << (56 - m_bitCount);
            m_bitCount += 8;
        }
    }

    // The first byte that is not yet in the buffer.
    const uint8_t* m_next;
    const uint8_t* m_end;
    uint64_t m_bitBuffer = 0;  // the next bit is the highest
    int m_bitCount = 0;
};

RawImage Jpeg::Decode(ByteSpan bytes) {
    NativeReader reader(bytes);
    return Jpeg(reader).ToImage();
}

Jpeg::Jpeg(IBufferReader& reader) {
    if (reader.Remaining() < 2 || static_cast<Marker>(reader.ReadUInt16()) != Marker::SOI) Fail("Inalid JPEG");
    while (!reader.End()) {
        const Marker marker = ReadMarker(reader);
        if (marker == Marker::EOI) break;
        // The stored length includes its own two bytes, which have been read by now.
        const Bytes content = reader.ReadBytes(reader.ReadUInt16() - LENGTH_SIZE);
        NativeReader segment(content);
        switch (marker) {
            case Marker::SOF0: ReadFrameHeader(segment); break;
            case Marker::DHT: ReadHuffmanTables(segment); break;
            case Marker::DQT: ReadQuantizationTables(segment); break;
            case Marker::DRI: ReadRestartInterval(segment); break;
            case Marker::SOS:
                ReadScanHeader(segment);
                // The scan has no length of its own, so it gets the rest of the file, and
                // `BitReader` stops at markers by itself.
                DecodeScan(reader.ReadBytes(reader.Remaining()));
                return;
            // Other segments are passed over. Among them are the frame headers of other coding
            // processes, so a progressive file fails at its scan header, where no channels are
            // known.
            default: break;
        }
    }
    Fail("JPEG SyntaxError: The file has no scan.");
}

void Jpeg::ReadFrameHeader(IBufferReader& segment) {
    m_precision = segment.Read();
    m_height = segment.ReadUInt16();
    m_width = segment.ReadUInt16();
    const int channelCount = segment.Read();
    if (segment.Remaining() < 3 * channelCount) Fail("SyntaxError");
    if (m_precision != 8) Fail("Precision: {}", m_precision);
    if (m_width == 0 || m_height == 0) Fail("SyntaxError: width {}, height {}", m_width, m_height);
    if (channelCount != 1 && channelCount != 3) Fail("Channel count: {}", channelCount);
    // Two sides of up to 65535 would overflow a 32-bit product.
    if (int64_t{m_width} * m_height > RawImage::MAX_DECODED_PIXELS)
        Fail("The image is too large: {} x {}", m_width, m_height);

    // A repeated frame header replaces the channels instead of adding to them.
    m_channels.clear();
    for (int i = 0; i < channelCount; ++i) m_channels.push_back(ReadChannel(segment));
    // The blocks of a lone component are not interleaved, so each MCU is one block, whatever
    // factors the file gives.
    if (channelCount == 1) m_channels[0].samplingFactorX = m_channels[0].samplingFactorY = 1;
    LayOutPlanes();
}

Jpeg::Channel Jpeg::ReadChannel(IBufferReader& segment) {
    const int id = segment.Read();
    const auto [factorX, factorY] = ReadNibbles(segment);
    const int quantizationTable = segment.Read();
    if (factorX == 0) Fail("SyntaxError: X sampling factor is zero.");
    if (factorY == 0) Fail("SyntaxError: Y sampling factor is zero.");
    // `ToImage` can only double a plane, so the ratio between two factors has to be a power of
    // two.
    if (!std::has_single_bit<unsigned>(factorX) || !std::has_single_bit<unsigned>(factorY)) Fail("Non-power of two.");
    if (quantizationTable >= MAX_QUANTIZATION_TABLE_COUNT) Fail("SyntaxError");
    return {id, factorX, factorY, quantizationTable};
}

// Derives the size of each plane from its share of the largest sampling factors. For 100 x 50
// pixels with factors of 2 x 2 for the first component and 1 x 1 for the others, there are 7 x 4
// MCUs of 16 x 16 pixels. The smaller planes have 50 x 25 useful samples and a stride of 56, as
// whole blocks are written even where they reach past the image.
void Jpeg::LayOutPlanes() {
    const int maxFactorX = std::ranges::max_element(m_channels, {}, &Channel::samplingFactorX)->samplingFactorX;
    const int maxFactorY = std::ranges::max_element(m_channels, {}, &Channel::samplingFactorY)->samplingFactorY;
    m_mbWidth = DivideUp(m_width, 8 * maxFactorX);
    m_mbHeight = DivideUp(m_height, 8 * maxFactorY);
    for (Channel& channel : m_channels) {
        JpegPlane& plane = channel.plane;
        plane.width = DivideUp(m_width * channel.samplingFactorX, maxFactorX);
        plane.height = DivideUp(m_height * channel.samplingFactorY, maxFactorY);
        plane.stride = 8 * m_mbWidth * channel.samplingFactorX;
        // The upsampling filter reads three neighbouring samples, so a plane that has to be
        // doubled needs at least that many in that direction.
        if ((channel.samplingFactorX < maxFactorX && plane.width < JpegPlane::MIN_SIZE_TO_DOUBLE) ||
            (channel.samplingFactorY < maxFactorY && plane.height < JpegPlane::MIN_SIZE_TO_DOUBLE)) {
            Fail("A subsampled JPEG image of {} x {} is too small.", m_width, m_height);
        }
    }
}

void Jpeg::ReadHuffmanTables(IBufferReader& segment) {
    if (segment.Size() <= MAX_CODE_LENGTH) Fail("SyntaxError: DHT segment length");
    // One segment can hold several tables, each with a byte for type and id and sixteen counts
    // before its symbols.
    while (segment.Remaining() > MAX_CODE_LENGTH) {
        const auto [type, id] = ReadNibbles(segment);
        if (id >= MAX_HUFFMAN_TABLE_COUNT) Fail("JPEG SyntaxError: Huffman table id ({})", id);
        if (type > AC) Fail("JPEG SyntaxError: Huffman table type ({})", type);
        const Bytes counts = segment.ReadBytes(MAX_CODE_LENGTH);

        std::vector<Vlc>& table = m_huffmanData[type][id];
        // Entries that no code fills keep a length of 0, which `ReadSymbol` rejects. The old
        // contents go if a table is defined again.
        table.assign(HUFFMAN_TABLE_SIZE, {});
        auto next = table.begin();
        for (uint8_t length = 1; length <= MAX_CODE_LENGTH; ++length) {
            // A code of `length` bits owns each index that starts with it: 16384 entries for 2
            // bits, 8192 for 3.
            const int count = counts[length - 1], spread = HUFFMAN_TABLE_SIZE >> length;
            if (count > segment.Remaining() || count * spread > table.end() - next)
                Fail("JPEG SyntaxError: DHT segment length ");
            // Codes are handed out in rising order, so filling the table from front to back
            // assigns them. Two codes of 2 bits become 00 and 01 and take the indices up to 32767;
            // a 3-bit code after them starts at 32768, which is 100.
            for (int i = 0; i < count; ++i) next = std::fill_n(next, spread, Vlc{length, segment.Read()});
        }
    }
}

void Jpeg::ReadQuantizationTables(IBufferReader& segment) {
    const auto failLength = [](int length) { Fail("JPEG SyntaxError: DQT segment length ({})", length); };
    do {
        if (segment.Remaining() <= QUANTIZATION_TABLE_LENGTH) failLength(segment.Remaining());
        const auto [precision, id] = ReadNibbles(segment);
        if (id >= MAX_QUANTIZATION_TABLE_COUNT) Fail("JPEG SyntaxError: Table Id ({})", id);
        if (precision > 1) Fail("JPEG SyntaxError: Table precision ({})", precision);
        // Values of precision 1 take two bytes each, so the table needs 128 bytes instead of 64.
        // The message gives the shortfall as a negative number.
        if (const int rest = segment.Remaining() - (QUANTIZATION_TABLE_LENGTH << precision); rest < 0) failLength(rest);

        m_quantizationData[id].resize(QUANTIZATION_TABLE_LENGTH);
        for (uint16_t& value : m_quantizationData[id]) value = precision == 0 ? segment.Read() : segment.ReadUInt16();
    } while (!segment.End());
}

void Jpeg::ReadRestartInterval(IBufferReader& segment) {
    if (segment.Size() != 2) Fail("JPEG SyntaxError: DRI segment length ({})", segment.Size() + LENGTH_SIZE);
    // An interval of 0 turns restarts off.
    m_restartInterval = segment.ReadUInt16();
}

void Jpeg::ReadScanHeader(IBufferReader& segment) {
    const int count = segment.Read();
    // One scan has to carry all the components. A count of 0 is refused too, as it would match a
    // file without a frame header.
    if (count != std::ssize(m_channels) || count == 0) {
        Fail("JPEG SyntaxError: Channel count does not match ({} != {})", count, m_channels.size());
    }
    // The count, two bytes for each component and three closing bytes.
    if (segment.Size() < 2 * count + 4) Fail("JPEG SyntaxError: SOS segment length ({})", segment.Size());
    for (Channel& channel : m_channels) {
        if (segment.Read() != channel.componentId) Fail("JPEG SyntaxError: Component id does not match");
        const auto [dcTable, acTable] = ReadNibbles(segment);
        channel.dcHuffmanTable = SelectHuffmanTable(DC, dcTable);
        channel.acHuffmanTable = SelectHuffmanTable(AC, acTable);
        // This can only be checked here, since the table may be defined after the frame header.
        // `DecodeBlock` reads 64 values from it unchecked.
        if (GetQuantizationTable(channel.quantizationTable).empty())
            Fail("JPEG SyntaxError: Table Id ({})", channel.quantizationTable);
    }
    if (const int start = segment.Read(); start != 0) Fail("JPEG Spectral Selection Start ({})", start);
    if (const int end = segment.Read(); end != 63) Fail("JPEG Spectral Selection End ({})", end);
    if (const int bits = segment.Read(); bits != 0) Fail("JPEG Successive Approximation ({})", bits);
}

// The id is tested first, as `at` would throw another exception than `FormatError`. The pointer
// stays valid during the scan because no table is read after it is taken.
const Jpeg::Vlc* Jpeg::SelectHuffmanTable(int type, int tableId) const {
    if (tableId >= MAX_HUFFMAN_TABLE_COUNT || GetHuffmanTable(type, tableId).empty()) {
        Fail("JPEG SyntaxError: Huffman table id ({})", tableId);
    }
    return GetHuffmanTable(type, tableId).data();
}

void Jpeg::DecodeScan(ByteSpan data) {
    AllocatePlanes(data.size());
    BitReader bits(data);
    for (int mcu = 0; mcu < m_mbWidth * m_mbHeight; ++mcu) {
        if (m_restartInterval > 0 && mcu > 0 && mcu % m_restartInterval == 0) {
            // With an interval of 4, the markers stand before MCU 4 and MCU 8 and carry the
            // numbers 0 and 1. The DC predictions start again from zero behind each.
            bits.Restart(mcu / m_restartInterval - 1);
            for (Channel& channel : m_channels) channel.dcPred = 0;
        }
        DecodeMcu(bits, mcu % m_mbWidth, mcu / m_mbWidth);
    }
}

void Jpeg::AllocatePlanes(size_t scanSize) {
    for (Channel& channel : m_channels) {
        // Covers whole MCUs, so blocks on the right and lower edges fit without clipping.
        const int size = channel.plane.stride * 8 * m_mbHeight * channel.samplingFactorY;
        if (size / 64u > scanSize * MAX_BLOCKS_PER_BYTE) Fail("JPEG SyntaxError: The scan is cut short.");
        channel.plane.pixels = MemoryUtils::Alloc(size);
    }
}

void Jpeg::DecodeMcu(BitReader& bits, int column, int row) {
    for (Channel& channel : m_channels) {
        for (int y = 0; y < channel.samplingFactorY; ++y) {
            // Blocks lie side by side in the plane, not MCU by MCU. With factors of 2 x 2, the
            // lower left block of the MCU in column 3 and row 1 starts at sample row 24 and sample
            // column 48.
            uint8_t* samples = channel.plane.Row(8 * (row * channel.samplingFactorY + y));
            for (int x = 0; x < channel.samplingFactorX; ++x) {
                DecodeBlock(bits, channel, samples + 8 * (column * channel.samplingFactorX + x));
            }
        }
    }
}

void Jpeg::DecodeBlock(BitReader& bits, Channel& channel, uint8_t* samples) const {
    const uint16_t* quantization = m_quantizationData[channel.quantizationTable].data();
    std::array<int32_t, 64> coefficients{};
    // Only the difference from the channel's previous block is coded. Wrapping to 16 bits keeps a
    // corrupt sum in range, and the product with a 16-bit quantizer then still fits in 32 bits.
    channel.dcPred = static_cast<int16_t>(channel.dcPred + bits.ReadSymbol(channel.dcHuffmanTable).value);
    coefficients[0] = channel.dcPred * quantization[0];
    for (int k = 0; k < 63;) {
        const auto [code, value] = bits.ReadSymbol(channel.acHuffmanTable);
        if (code == END_OF_BLOCK) break;
        // The high nibble counts the zeros before this coefficient. After k = 5, code 0x23 skips
        // two and stores a 3-bit value at k = 8. For 0xF0, k moves by 16 and a zero is stored.
        k += (code >> 4) + 1;
        // Must come before the store, since a corrupt run could lead past both 64-entry arrays.
        if (k > 63 || ((code & 0xF) == 0 && code != SIXTEEN_ZEROS)) Fail("JPEG SyntaxError");
        // The quantizers are in coded order like `k`; only the destination is reordered.
        coefficients[ZIG_ZAG[k]] = value * quantization[k];
    }
    InverseCosineTransform(coefficients, samples, channel.plane.stride);
}

RawImage Jpeg::ToImage() const {
    std::array<JpegPlane, 3> upsampled;
    std::array<const JpegPlane*, 3> planes{};
    for (size_t i = 0; i < m_channels.size(); ++i) {
        planes[i] = &m_channels[i].plane;
        // The doubled plane is complete before it is assigned, so it may replace the very plane it
        // was made from.
        const auto replace = [&](JpegPlane plane) { planes[i] = &(upsampled[i] = std::move(plane)); };
        // A ratio of 4 takes two rounds. A width of 101 at half size has 51 samples and doubles to
        // 102; the surplus column is not copied.
        while (planes[i]->width < m_width || planes[i]->height < m_height) {
            if (planes[i]->width < m_width) replace(planes[i]->DoubledInWidth());
            if (planes[i]->height < m_height) replace(planes[i]->DoubledInHeight());
        }
    }

    RawImage image(m_width, m_height, static_cast<int>(m_channels.size()), 1);
    for (int y = 0; y < m_height; ++y) {
        if (m_channels.size() == 1) {
            std::copy_n(planes[0]->Row(y), m_width, image.RowFromTop(y).begin());
        } else {
            YCbCrToRgb(planes[0]->Row(y), planes[1]->Row(y), planes[2]->Row(y), image.RowFromTop(y));
        }
    }
    return image;
}

std::string Jpeg::ToString() const {
    return fmt::format("Width: {}\nHeight: {}\nPrecision: {}\nChannels: {}\nMB Width: {}\nMB Height: {}\n", m_width,
                       m_height, m_precision, m_channels.size(), m_mbWidth, m_mbHeight);
}

}  // namespace Kandrel
