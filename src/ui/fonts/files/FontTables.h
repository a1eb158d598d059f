#pragma once

#include "ui/fonts/files/FontReader.h"

// The plain tables of an OpenType file, with the field names of the standard. Each is read from a reader at its start.

namespace Pravix {

struct TableDirectory {
    struct TableData {
        FontTag tag;
        uint32_t checksum, offset, length;
    };

    explicit TableDirectory(FontReader reader);

    uint32_t scalarType;
    uint16_t numTables, searchRange, entrySelector, rangeShift;
    std::vector<TableData> tables;
};

/// "head": the font's header.
struct HeadTable {
    explicit HeadTable(FontReader reader);

    uint16_t majorVersion, minorVersion;
    double fontRevision;
    uint32_t checksumAdjustment, magicNumber;
    uint16_t flags, unitsPerEm;
    uint64_t created, modified;
    int16_t xMin, yMin, xMax, yMax;
    uint16_t macStyle, lowestRecPPEM;
    int16_t fontDirectionHint, indexToLocFormat, glyphDataFormat;
};

/// "maxp": how many glyphs there are, and the limits of their programs.
struct MaxpTable {
    explicit MaxpTable(FontReader reader);

    double version;
    uint16_t numGlyphs, maxPoints, maxContours, maxCompositePoints, maxCompositeContours, maxZones, maxTwilightPoints;
    uint16_t maxStorage, maxFunctionDefs, maxInstructionDefs, maxStackElements, maxSizeOfInstructions;
    uint16_t maxComponentElements, maxComponentDepth;
};

/// "hhea": the measures of a line.
struct HheaTable {
    explicit HheaTable(FontReader reader);

    uint16_t majorVersion, minorVersion;
    int16_t ascent, descent, lineGap;
    uint16_t advanceWidthMax;
    int16_t minLeftSideBearing, minRightSideBearing, xMaxExtent, caretSlopeRise, caretSlopeRun, caretOffset;
    uint16_t metricDataFormat, numOfLongHorMetrics;
};

/// "hmtx": the advance and left side bearing of each glyph.
struct HmtxTable {
    struct LongHorMetric {
        uint16_t advanceWidth;
        int16_t lsb;
    };

    HmtxTable(FontReader reader, const HheaTable& hhea, const MaxpTable& maxp);

    /// Glyphs past the long records share the advance of the last one.
    uint16_t GetAdvanceWidth(uint16_t glyphIndex) const;
    /// 0, with an error, for a glyph that the font lacks.
    int16_t GetLeftSideBearing(uint16_t glyphIndex) const;

    std::vector<LongHorMetric> hMetrics;
    std::vector<int16_t> leftSideBearings;
};

/// "loca": where each glyph starts in "glyf", and where the last one ends.
struct LocaTable {
    LocaTable(FontReader reader, const HeadTable& head, const MaxpTable& maxp);

    std::vector<uint32_t> offsets;
};

/// "OS/2": classification and further metrics. Fields that its version lacks are 0.
struct OS2Table {
    explicit OS2Table(FontReader reader);

    uint16_t version;
    int16_t xAvgCharWidth;
    uint16_t usWeightClass, usWidthClass, fsType;
    int16_t ySubscriptXSize, ySubscriptYSize, ySubscriptXOffset, ySubscriptYOffset;
    int16_t ySuperscriptXSize, ySuperscriptYSize, ySuperscriptXOffset, ySuperscriptYOffset;
    int16_t yStrikeoutSize, yStrikeoutPosition, sFamilyClass;
    std::array<uint8_t, 10> panose;
    uint32_t ulUnicodeRange1, ulUnicodeRange2, ulUnicodeRange3, ulUnicodeRange4;
    FontTag achVendID;
    uint16_t fsSelection, usFirstCharIndex, usLastCharIndex;
    int16_t sTypoAscender, sTypoDescender, sTypoLineGap;
    uint16_t usWinAscent, usWinDescent;
    uint32_t ulCodePageRange1 = 0, ulCodePageRange2 = 0;
    int16_t sxHeight = 0, sCapHeight = 0;
    uint16_t usDefaultChar = 0, usBreakChar = 0, usMaxContext = 0;
    uint16_t usLowerOpticalPointSize = 0, usUpperOpticalPointSize = 0;
};

enum class PlatformID : uint16_t { Unicode, Macintosh, ISO, Windows, Custom };

/// "name": the texts that describe the font.
struct NamingTable {
    struct NameRecord {
        /// What the text is for. Empty for an id that the standard does not define.
        std::string_view GetDescription() const;

        PlatformID platformID;
        uint16_t encodingID, languageID, nameID, length, stringOffset;
    };

    explicit NamingTable(FontReader reader);

    /// The text of the first record with that id.
    std::optional<std::string> GetString(int nameId) const;
    /// Empty for a platform whose encoding is unknown.
    std::string GetString(const NameRecord& record) const;
    ByteSpan GetBytes(const NameRecord& record) const;

    uint16_t version, count, storageOffset;
    std::vector<NameRecord> nameRecords;
    FontReader storageReader;
};

/// A table that is recognised but not interpreted: "GPOS", "GSUB", "vhea", "vmtx" or "SVG". Making one reports that.
struct UnreadTable {
    explicit UnreadTable(FontReader reader);
};

}  // namespace Pravix
