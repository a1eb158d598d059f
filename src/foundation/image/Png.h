#pragma once

#include <array>
#include <string>

#include "foundation/Bytes.h"
#include "foundation/image/RawImage.h"

namespace Kandrel {

class IBufferReader;

/// Decodes PNG files without interlacing: every colour type at 8 bits, and true colour at 16 too. Grey and indexed
/// images come out as RGB or RGBA. Any other file raises `FormatError`. Checksums are not tested.
class Png {
public:
    static constexpr std::array<uint8_t, 8> SIGNATURE = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

    /// The four letters of each name, read as a big-endian number.
    enum class ChunkType : int32_t {
        IHDR = 1229472850,
        PLTE = 1347179589,
        IDAT = 1229209940,
        IEND = 1229278788,
        cHRM = 1665684045,
        gAMA = 1732332865,
        iCCP = 1766015824,
        sBIT = 1933723988,
        sRGB = 1934772034,
        tEXt = 1950701684,
        zTXt = 2052348020,
        iTXt = 1767135348,
        bKGD = 1649100612,
        hIST = 1749635924,
        pHYs = 1883789683,
        sPLT = 1934642260,
        tIME = 1950960965,
        tRNS = 1951551059,
    };
    enum class ColorType { GRAYSCALE = 0, TRUECOLOR = 2, INDEXED_COLOR = 3, GRAYSCALE_ALPHA = 4, TRUECOLOR_ALPHA = 6 };
    enum class Filter : uint8_t { None, Sub, Up, Average, Paeth };

    struct IHDR {
        uint32_t width = 0;
        uint32_t height = 0;
        uint8_t bitDepth = 0;
        ColorType colorType = ColorType::GRAYSCALE;
        uint8_t compressionMethod = 0;
        uint8_t filterMethod = 0;
        uint8_t interlaceMethod = 0;

        static IHDR Read(IBufferReader& reader);
        bool IsValid() const { return compressionMethod == 0 && filterMethod == 0; }
        /// An indexed image counts the three channels of its palette.
        int ChannelCount() const;
        int BytesPerChannel() const { return bitDepth == 16 ? 2 : 1; }
        std::string ToString() const;
    };

    static RawImage Decode(ByteSpan bytes);

    /// Collects the chunks; `ToImage` does the decoding.
    explicit Png(IBufferReader& reader);

    const IHDR& Header() const { return m_IHDR; }
    RawImage ToImage() const;

    /// The one of the left, upper and upper left neighbours that is nearest to a + b - c.
    static int PaethPredictor(int a, int b, int c);
    /// The same, in the form that the decoder applies to whole pixels.
    static int PaethPredictor2(int a, int b, int c);

private:
    void ReadChunks(IBufferReader& reader);
    void CheckSupported() const;
    /// The samples as the file has them.
    RawImage DecodeSamples(int channelCount) const;
    RawImage ApplyPalette(const RawImage& indices) const;

    IHDR m_IHDR;
    Bytes m_PLTE;
    Bytes m_tRNS;
    Bytes m_IDAT;
};

}  // namespace Kandrel
