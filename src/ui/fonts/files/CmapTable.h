#pragma once

#include "ui/fonts/files/FontTables.h"

namespace Pravix {

/// "cmap": the glyph of each character.
class CmapTable {
public:
    /// A subtable. Each is read from just behind its format number.
    struct IEncoder {
        virtual ~IEncoder() = default;
        /// 0 is the missing glyph.
        virtual uint16_t Encode(char16_t codepoint) const = 0;
    };

    /// Segments of 16-bit codes, all resolved on reading. The only format that yields glyphs.
    struct Format4 final : IEncoder {
        explicit Format4(FontReader reader);
        uint16_t Encode(char16_t codepoint) const override;

        uint16_t length, language, segCountX2, searchRange, entrySelector, rangeShift;
        std::vector<uint16_t> endCode, startCode;
        std::vector<int16_t> idDelta;
        std::vector<uint16_t> idRangeOffset;
        std::unordered_map<char16_t, uint16_t> glyphIndices;
    };

    /// A format that can be read but not looked up: `Encode` throws `NotSupportedError`.
    struct ReadOnlyFormat : IEncoder {
        uint16_t Encode(char16_t codepoint) const final;
    };

    struct SequentialMapGroup {
        uint32_t startCharCode, endCharCode, startGlyphID;
    };
    struct ConstantMapGroup {
        uint32_t startCharCode, endCharCode, glyphID;
    };

    /// Ranges of 32-bit codes.
    template <class Group>
    struct GroupFormat final : ReadOnlyFormat {
        explicit GroupFormat(FontReader reader) {
            reader.Move(sizeof(uint16_t));
            reader.Fields(length, language, numGroups);
            groups = reader.Records(numGroups, [&] {
                return Group{reader.Uint32(), reader.Uint32(), reader.Uint32()};
            });
        }

        uint32_t length, language, numGroups;
        std::vector<Group> groups;
    };
    using Format12 = GroupFormat<SequentialMapGroup>;
    using Format13 = GroupFormat<ConstantMapGroup>;

    /// Variation sequences.
    struct Format14 final : ReadOnlyFormat {
        struct VariationSelector {
            uint32_t varSelector, defaultUVSOffset, nonDefaultUVSOffset;
        };

        explicit Format14(FontReader reader);

        uint32_t length, numVarSelectorRecords;
        std::vector<VariationSelector> varSelector;
    };

    struct EncodingRecord {
        bool IsUnicode() const;

        PlatformID platformID;
        uint16_t encodingID;
        uint32_t subtableOffset;
        uint16_t format = 0;
        /// Null unless the format is 4; shared by the records of one subtable.
        std::shared_ptr<const IEncoder> encoder;
    };

    CmapTable(FontReader reader, std::string_view fontName);

    /// Asks the first Unicode subtable, and throws `FormatError` when there is none. 0 is the missing glyph.
    uint16_t UnicodeToGlyphIndex(char16_t unicode) const;
    std::span<const EncodingRecord> EncodingRecords() const { return m_encodingRecords; }

private:
    std::vector<EncodingRecord> m_encodingRecords;
};

}  // namespace Pravix
