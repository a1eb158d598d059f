/*
 * Decodes the plain font tables into structs and looks up metrics and names in them. Each
 * constructor takes a reader at its table's start and consumes the fields in file order, so the
 * argument order of the Fields calls is the file layout. Some tables need others first: hmtx takes
 * its counts from hhea and maxp, loca its entry width from head and its length from maxp. Name
 * texts stay in the font's bytes and are decoded on request.
 */
#include "ui/fonts/files/FontTables.h"

#include "foundation/text/TextEncoding.h"
#include "ui/core/diagnostics/D.h"

namespace Pravix {

TableDirectory::TableDirectory(FontReader reader) {
    reader.Fields(scalarType, numTables, searchRange, entrySelector, rangeShift);
    tables = reader.Records(numTables, [&] {
        // Braces evaluate their reads from left to right; as function arguments the four reads
        // could run in any order.
        return TableData{reader.Tag(), reader.Uint32(), reader.Offset32(), reader.Uint32()};
    });
}

HeadTable::HeadTable(FontReader reader) {
    // Fields takes each width from the member's type, so changing a type in the header shifts
    // everything read after it.
    reader.Fields(majorVersion, minorVersion);
    // A fixed-point number held as a double cannot go through Fields, which splits the list in
    // two.
    fontRevision = reader.Fixed();
    reader.Fields(checksumAdjustment, magicNumber, flags, unitsPerEm, created, modified, xMin, yMin, xMax, yMax,
                  macStyle, lowestRecPPEM, fontDirectionHint, indexToLocFormat, glyphDataFormat);
}

MaxpTable::MaxpTable(FontReader reader) : version(reader.Fixed()) {
    reader.Fields(numGlyphs, maxPoints, maxContours, maxCompositePoints, maxCompositeContours, maxZones,
                  maxTwilightPoints, maxStorage, maxFunctionDefs, maxInstructionDefs, maxStackElements,
                  maxSizeOfInstructions, maxComponentElements, maxComponentDepth);
}

HheaTable::HheaTable(FontReader reader) {
    constexpr int RESERVED_BYTES = 8;
    reader.Fields(majorVersion, minorVersion, ascent, descent, lineGap, advanceWidthMax, minLeftSideBearing,
                  minRightSideBearing, xMaxExtent, caretSlopeRise, caretSlopeRun, caretOffset);
    // Without this skip the last two fields, and with them the count that HmtxTable relies on,
    // would come from the reserved bytes.
    reader.Move(RESERVED_BYTES);
    reader.Fields(metricDataFormat, numOfLongHorMetrics);
}

HmtxTable::HmtxTable(FontReader reader, const HheaTable& hhea, const MaxpTable& maxp) {
    // Zero records would make size() - 1 wrap in GetAdvanceWidth, and more records than glyphs
    // would make the bearing count below negative.
    if (hhea.numOfLongHorMetrics == 0 || hhea.numOfLongHorMetrics > maxp.numGlyphs)
        throw FormatError("The font's count of horizontal metrics does not fit its glyphs");
    hMetrics = reader.Records(hhea.numOfLongHorMetrics, [&] { return LongHorMetric{reader.UFWord(), reader.FWord()}; });
    // With 100 glyphs and 40 long records, the other 60 glyphs have only a bearing here.
    leftSideBearings = reader.Array<int16_t>(maxp.numGlyphs - hhea.numOfLongHorMetrics);
}

uint16_t HmtxTable::GetAdvanceWidth(uint16_t glyphIndex) const {
    // With 40 long records, glyph 70 uses record 39.
    return hMetrics[std::min<size_t>(glyphIndex, hMetrics.size() - 1)].advanceWidth;
}

int16_t HmtxTable::GetLeftSideBearing(uint16_t glyphIndex) const {
    if (glyphIndex < hMetrics.size()) return hMetrics[glyphIndex].lsb;
    // With 40 long records and 60 bearings, glyph 70 reads bearing 30, while glyph 100 gives 60
    // and falls through to the error. The test above has taken the smaller indices, so the
    // subtraction cannot wrap.
    if (const size_t index = glyphIndex - hMetrics.size(); index < leftSideBearings.size())
        return leftSideBearings[index];
    D::E(fmt::format("Could not find Left Side Bearing for index: {}", glyphIndex));
    return 0;
}

// One entry more than there are glyphs lets FontData::LoadOutline take offsets[index + 1] as the
// end of the last glyph too. The short format stores half the byte offset, so 150 means 300; both
// formats end up as bytes from the start of glyf.
LocaTable::LocaTable(FontReader reader, const HeadTable& head, const MaxpTable& maxp)
    : offsets(reader.Records(maxp.numGlyphs + 1,
                             [&] { return head.indexToLocFormat == 0 ? reader.Offset16() * 2u : reader.Offset32(); })) {
}

OS2Table::OS2Table(FontReader reader) {
    reader.Fields(version, xAvgCharWidth, usWeightClass, usWidthClass, fsType, ySubscriptXSize, ySubscriptYSize,
                  ySubscriptXOffset, ySubscriptYOffset, ySuperscriptXSize, ySuperscriptYSize, ySuperscriptXOffset,
                  ySuperscriptYOffset, yStrikeoutSize, yStrikeoutPosition, sFamilyClass);
    std::ranges::copy(reader.Read(panose.size()), panose.begin());
    reader.Fields(ulUnicodeRange1, ulUnicodeRange2, ulUnicodeRange3, ulUnicodeRange4);
    achVendID = reader.Tag();
    reader.Fields(fsSelection, usFirstCharIndex, usLastCharIndex, sTypoAscender, sTypoDescender, sTypoLineGap,
                  usWinAscent, usWinDescent);
    // Each version adds to the end of the table, so the tests build on one another: version 3
    // reads the first two groups and leaves the optical sizes at 0. Reading further than the
    // version allows would take bytes that are not this table's.
    if (version >= 1) reader.Fields(ulCodePageRange1, ulCodePageRange2);
    if (version >= 2) reader.Fields(sxHeight, sCapHeight, usDefaultChar, usBreakChar, usMaxContext);
    if (version >= 5) reader.Fields(usLowerOpticalPointSize, usUpperOpticalPointSize);
}

std::string_view NamingTable::NameRecord::GetDescription() const {
    // The position in the array is the name id, so an entry may not be dropped or moved. Id 1
    // gives "Font Family name"; ids from 26 on give an empty text.
    static constexpr std::string_view DESCRIPTIONS[] = {"Copyright notice",
                                                        "Font Family name",
                                                        "Font Subfamily name",
                                                        "Unique font identifier",
                                                        "Full font name",
                                                        "Version string",
                                                        "PostScript name",
                                                        "Trademark",
                                                        "Manufacturer Name",
                                                        "Designer name",
                                                        "Description",
                                                        "URL Vendor",
                                                        "URL Designer",
                                                        "License Description",
                                                        "License Info URL",
                                                        "Reserved",
                                                        "Typographic Family name",
                                                        "Typographic Subfamily name",
                                                        "Compatible Full",
                                                        "Sample text",
                                                        "PostScript CID findfont name;",
                                                        "WWS Family Name",
                                                        "WWS Subfamily Name",
                                                        "Light Background Palette",
                                                        "Dark Background Palette",
                                                        "Variations PostScript Name Prefix"};
    return nameID < std::size(DESCRIPTIONS) ? DESCRIPTIONS[nameID] : "";
}

// The storage offset counts from the start of the table, so storageReader is copied before reader
// moves on. It must be in place before the records are read, because GetBytes uses it for each of
// them.
NamingTable::NamingTable(FontReader reader) : storageReader(reader) {
    reader.Fields(version, count, storageOffset);
    storageReader.Move(storageOffset);
    nameRecords = reader.Records(count, [&] {
        NameRecord record{.platformID = PlatformID{reader.Uint16()}};
        reader.Fields(record.encodingID, record.languageID, record.nameID, record.length, record.stringOffset);
        GetBytes(record);  // a text outside the file fails now, not when it is asked for
        return record;
    });
}

std::optional<std::string> NamingTable::GetString(int nameId) const {
    // Several records may share an id, and the first wins whatever its platform or language. If
    // that platform is not decoded below, the result is an empty string, not nullopt.
    const auto record = std::ranges::find(nameRecords, nameId, &NameRecord::nameID);
    if (record == nameRecords.end()) return std::nullopt;
    return GetString(*record);
}

std::string NamingTable::GetString(const NameRecord& record) const {
    switch (record.platformID) {
        case PlatformID::Unicode:
        case PlatformID::Windows: return DecodeText(GetBytes(record), TextEncoding::Utf16BigEndian);
        case PlatformID::Macintosh: return DecodeText(GetBytes(record), TextEncoding::Utf8);
        default: return {};
    }
}

ByteSpan NamingTable::GetBytes(const NameRecord& record) const {
    // Working on a copy keeps storageReader at the start of the storage, from which every record's
    // offset counts.
    FontReader reader = storageReader;
    reader.Move(record.stringOffset);
    return reader.Read(record.length);
}

// The reader is ignored, but ParseTable still returns a filled optional, which tells a present
// table from an absent one.
UnreadTable::UnreadTable(FontReader) {
    D::Todo();
}

}  // namespace Pravix
