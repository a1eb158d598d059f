#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/Bytes.h"
#include "foundation/image/JpegSamples.h"
#include "foundation/image/RawImage.h"

namespace Kandrel {

class IBufferReader;

/// Decodes baseline JPEG files (ITU-T T.81: sequential, Huffman coded, 8 bits, one scan) to grey or RGB.
/// Any other file raises `FormatError`.
class Jpeg {
public:
    static constexpr int HUFFMAN_TABLE_SIZE = 65536;
    static constexpr int MAX_HUFFMAN_TABLE_COUNT = 4;
    static constexpr int QUANTIZATION_TABLE_LENGTH = 64;
    static constexpr int MAX_QUANTIZATION_TABLE_COUNT = 4;
    static constexpr int DC = 0;
    static constexpr int AC = 1;

    // clang-format off
    enum class Marker : uint16_t {
        SOF0 = 0xFFC0, SOF1, SOF2, SOF3, DHT, SOF5, SOF6, SOF7, JPG, SOF9, SOF10, SOF11, DAC, SOF13, SOF14, SOF15,
        RST0 = 0xFFD0, RST1, RST2, RST3, RST4, RST5, RST6, RST7, SOI, EOI, SOS, DQT, DNL, DRI, DHP, EXP,
        APP0 = 0xFFE0, APP1, APP2, APP3, APP4, APP5, APP6, APP7, APP8, APP9, APP10, APP11, APP12, APP13, APP14, APP15,
        JPG6 = 0xFFF6, JPG7, JPG8, JPG9, JPG10, JPG11, JPG12, JPG13, COM,
    };
    // clang-format on

    /// What the next sixteen bits of a scan start with: a symbol, and the length of its code, 0 for none.
    struct Vlc {
        uint8_t bits;
        uint8_t code;
    };

    static RawImage Decode(ByteSpan bytes);

    /// Reads the file into one plane of samples for each component.
    explicit Jpeg(IBufferReader& reader);

    RawImage ToImage() const;
    std::string ToString() const;

    /// Empty for a table that the file has not defined.
    std::span<const Vlc> GetHuffmanTable(int type, int tableId) const { return m_huffmanData.at(type).at(tableId); }
    /// In zig-zag order.
    std::span<const uint16_t> GetQuantizationTable(int tableId) const { return m_quantizationData.at(tableId); }

private:
    class BitReader;

    struct Channel {
        int componentId = 0;
        int samplingFactorX = 0;
        int samplingFactorY = 0;
        int quantizationTable = 0;
        const Vlc* dcHuffmanTable = nullptr;
        const Vlc* acHuffmanTable = nullptr;
        int16_t dcPred = 0;
        JpegPlane plane;
    };

    void ReadFrameHeader(IBufferReader& segment);
    static Channel ReadChannel(IBufferReader& segment);
    void LayOutPlanes();
    void ReadHuffmanTables(IBufferReader& segment);
    void ReadQuantizationTables(IBufferReader& segment);
    void ReadRestartInterval(IBufferReader& segment);
    void ReadScanHeader(IBufferReader& segment);
    const Vlc* SelectHuffmanTable(int type, int tableId) const;

    void DecodeScan(ByteSpan data);
    void AllocatePlanes(size_t scanSize);
    void DecodeMcu(BitReader& bits, int column, int row);
    void DecodeBlock(BitReader& bits, Channel& channel, uint8_t* samples) const;

    std::array<std::array<std::vector<Vlc>, MAX_HUFFMAN_TABLE_COUNT>, 2> m_huffmanData;
    std::array<std::vector<uint16_t>, MAX_QUANTIZATION_TABLE_COUNT> m_quantizationData;
    std::vector<Channel> m_channels;
    int m_restartInterval = 0;
    int m_precision = 0;
    int m_width = 0;
    int m_height = 0;
    int m_mbWidth = 0;  // columns and rows of MCUs, the units in which the components are interleaved
    int m_mbHeight = 0;
};

}  // namespace Kandrel
