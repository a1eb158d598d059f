/*
 * Reads a font's character map and finds the glyph for a 16-bit code. The constructor walks the
 * encoding records and resolves the format 4 subtables they point to into hash maps. A lookup then
 * only picks the first Unicode record and asks its encoder.
 */
#include "ui/fonts/files/CmapTable.h"

namespace Pravix {

namespace {

/// Far more than any font has. Each can resolve 65,536 codes, so a damaged count must not be followed.
constexpr int MAX_SUBTABLES = 256;
/// Of those, the ones that are read into maps: records that share a subtable share its map.
constexpr size_t MAX_RESOLVED_SUBTABLES = 16;

}  // namespace

CmapTable::Format4::Format4(FontReader reader) {
    reader.Fields(length, language, segCountX2, searchRange, entrySelector, rangeShift);
    const int segmentCount = segCountX2 / 2;
    endCode = reader.Array<uint16_t>(segmentCount);
    reader.Move(sizeof(uint16_t));
    startCode = reader.Array<uint16_t>(segmentCount);
    idDelta = reader.Array<int16_t>(segmentCount);
    // Range offsets count from the place of their own entry, so the array's start is noted before
    // reading it.
    const uint64_t rangeOffsetsStart = reader.GetPosition();
    idRangeOffset = reader.Array<uint16_t>(segmentCount);

    const auto glyphOf = [&](int segment, int code) {
        if (idRangeOffset[segment] == 0) return code + idDelta[segment];
        // For segment 2, a range offset of 6 and the fourth code of the segment, this is 4 + 6 + 6
        // = 16 bytes behind the array's start.
        reader.SetPosition(rangeOffsetsStart + 2 * segment + idRangeOffset[segment] + 2 * (code - startCode[segment]));
        const uint16_t glyph = reader.Uint16();
        // A stored 0 stays the missing glyph; adding the delta would turn it into a real one.
        return glyph == 0 ? 0 : glyph + idDelta[segment];
    };
    // The last segment only ends the list.
    for (int segment = 0; segment < segmentCount - 1; ++segment) {
        // The counter is an int so that it can pass an end code of 65,535; a 16-bit one would wrap
        // to 0 and never finish.
        for (int code = startCode[segment]; code <= endCode[segment]; ++code) {
            // The cast wraps the sum to 16 bits: code 10 with a delta of -20 gives 65,526.
            // Refusing repeated codes also limits the map to 65,536 entries, however the segments
            // overlap.
            if (!glyphIndices.emplace(code, static_cast<uint16_t>(glyphOf(segment, code))).second)
                throw FormatError(fmt::format("The font maps the character {} twice", code));
        }
    }
}

uint16_t CmapTable::Format4::Encode(char16_t codepoint) const {
    const auto found = glyphIndices.find(codepoint);
    return found == glyphIndices.end() ? 0 : found->second;
}

uint16_t CmapTable::ReadOnlyFormat::Encode(char16_t) const {
    throw NotSupportedError("Only character maps of format 4 can be looked up");
}

CmapTable::Format14::Format14(FontReader reader) {
    reader.Fields(length, numVarSelectorRecords);
    varSelector = reader.Records(numVarSelectorRecords, [&] {
        // Braces guarantee that the reads run from left to right, in the order of the fields.
        return VariationSelector{reader.Uint24(), reader.Offset32(), reader.Offset32()};
    });
}

bool CmapTable::EncodingRecord::IsUnicode() const {
    if (platformID == PlatformID::Windows) return encodingID <= 1 || encodingID == 10;
    return platformID == PlatformID::Unicode && encodingID <= 4;
}

CmapTable::CmapTable(FontReader reader, std::string_view fontName) {
    // Subtable offsets count from here, so the position is taken before the first read.
    const uint64_t tableOffset = reader.GetPosition();
    if (const uint16_t version = reader.Uint16(); version != 0)
        throw FontNotSupportedException(fontName, fmt::format("cmap version is {}", version));
    const uint16_t numTables = reader.Uint16();
    if (numTables > MAX_SUBTABLES) throw FormatError("The font has too many character maps");

    m_encodingRecords = reader.Records(numTables, [&] {
        return EncodingRecord{PlatformID{reader.Uint16()}, reader.Uint16(), reader.Offset32()};
    });
    std::map<uint32_t, std::shared_ptr<const IEncoder>> resolved;
    for (EncodingRecord& record : m_encodingRecords) {
        reader.SetPosition(tableOffset + record.subtableOffset);
        record.format = reader.Uint16();
        if (record.format != 4) continue;
        // The lookup adds an empty entry before the size is checked, so sixteen different offsets
        // pass and the seventeenth throws. A repeated offset finds its finished map.
        std::shared_ptr<const IEncoder>& encoder = resolved[record.subtableOffset];
        if (!encoder) {
            if (resolved.size() > MAX_RESOLVED_SUBTABLES) throw FormatError("The font has too many character maps");
            encoder = std::make_shared<Format4>(reader);
        }
        record.encoder = encoder;
    }
}

uint16_t CmapTable::UnicodeToGlyphIndex(char16_t unicode) const {
    const auto record = std::ranges::find_if(m_encodingRecords, &EncodingRecord::IsUnicode);
    if (record == m_encodingRecords.end())
        throw FormatError("The font doesn't contain any recognized platform and encoding.");
    // Without an encoder, as for a format other than 4, each character gets the missing glyph.
    return record->encoder ? record->encoder->Encode(unicode) : 0;
}

}  // namespace Pravix
