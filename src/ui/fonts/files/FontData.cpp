/*
 * Opens a font from its bytes, parses its tables once, then answers queries about glyphs and
 * measures. The constructor reads the table directory, ParseTables fills m_tables, and hhea yields
 * the multiplier behind the normalized measures. Outlines load lazily: LoadOutline finds a glyph's
 * bytes through loca, builds the outline and keeps it in m_outlines, and composite glyphs call
 * back into it for their components.
 */
#include "ui/fonts/files/FontData.h"

namespace Pravix {

namespace {

template <class Table>
const Table& Need(const std::optional<Table>& table, std::string_view tag) {
    if (!table) throw FormatError(fmt::format("The font has no {} table", tag));
    return *table;
}

}  // namespace

FontData::FontData(std::string fontName, Bytes bytes)
    : m_fontName(std::move(fontName)), m_bytes(std::move(bytes)), m_tableDirectory(FontReader(m_bytes)) {
    ParseTables();
    const HheaTable& hhea = Need(m_tables.hhea, "hhea");
    // With an ascent of 1900 and a descent of -500 the height is 2400, so 1200 units become 0.5.
    const int height = std::abs(hhea.ascent) + std::abs(hhea.descent);
    // Every normalized measure would be infinite.
    if (height == 0) throw FormatError("The font has no height");
    m_normalizeMultiplier = 1.0f / static_cast<float>(height);
}

void FontData::ParseTables() {
    auto& [head, maxp, hhea, hmtx, loca, cmap, os2, name, gpos, gsub] = m_tables;
    head = ParseTable<HeadTable>("head");
    maxp = ParseTable<MaxpTable>("maxp");
    hhea = ParseTable<HheaTable>("hhea");
    if (HasTable(FontTag("hmtx"))) hmtx = ParseTable<HmtxTable>("hmtx", Need(hhea, "hhea"), Need(maxp, "maxp"));
    // Need runs before ParseTable can find loca absent; without the HasTable test, a font lacking
    // both loca and head would be refused.
    if (HasTable(FontTag("loca"))) loca = ParseTable<LocaTable>("loca", Need(head, "head"), Need(maxp, "maxp"));
    // Without glyf, m_outlines stays empty and LoadOutline returns null for every index.
    if (const std::optional<uint32_t> offset = GetTableOffset(FontTag("glyf"))) {
        m_glyfOffset = *offset;
        m_outlines.resize(Need(maxp, "maxp").numGlyphs);
    }
    cmap = ParseTable<CmapTable>("cmap", m_fontName);
    os2 = ParseTable<OS2Table>("OS/2");
    name = ParseTable<NamingTable>("name");
    gpos = ParseTable<UnreadTable>("GPOS");
    gsub = ParseTable<UnreadTable>("GSUB");
}

float FontData::LineHeight() const {
    const HheaTable& hhea = *m_tables.hhea;
    return static_cast<float>(hhea.ascent - hhea.descent + hhea.lineGap) * m_normalizeMultiplier;
}

std::optional<std::string> FontData::GetNameString(int nameId) const {
    return m_tables.name ? m_tables.name->GetString(nameId) : std::nullopt;
}

uint16_t FontData::GetGlyphIndex(char16_t unicode) const {
    return Need(m_tables.cmap, "cmap").UnicodeToGlyphIndex(unicode);
}

GlyphMetrics FontData::GetGlyphMetricsByIndex(uint16_t index) const {
    const GlyphOutline* outline = GetGlyphOutlineByIndex(index);
    const Bounds bounds = outline ? outline->GetNormalizedBounds() : Bounds::Zero;
    const HmtxTable& hmtx = Need(m_tables.hmtx, "hmtx");
    return {.index = index,
            .width = bounds.Width(),
            .height = bounds.Height(),
            .advanceWidth = hmtx.GetAdvanceWidth(index) * m_normalizeMultiplier,
            .horizontalBearings = {hmtx.GetLeftSideBearing(index) * m_normalizeMultiplier, bounds.top}};
}

std::optional<uint32_t> FontData::GetTableOffset(FontTag tag) const {
    const auto table = std::ranges::find(m_tableDirectory.tables, tag, &TableDirectory::TableData::tag);
    if (table == m_tableDirectory.tables.end()) return std::nullopt;
    return table->offset;
}

FontReader FontData::GetReader(uint32_t offset) const {
    FontReader reader(m_bytes);
    reader.SetPosition(offset);
    return reader;
}

const GlyphOutline* FontData::LoadOutline(uint16_t index, int depth) const {
    if (index >= m_outlines.size()) return nullptr;
    if (!m_outlines[index]) {
        const std::vector<uint32_t>& offsets = Need(m_tables.loca, "loca").offsets;
        // The unsigned subtraction below would wrap: 400 - 500 would ask for 4294967196 bytes.
        if (offsets[index + 1] < offsets[index]) throw FormatError("A glyph ends before it starts");
        FontReader reader = GetReader(m_glyfOffset);
        // Move may stop at the very end of the file, which SetPosition refuses, so an empty last
        // glyph still loads.
        reader.Move(offsets[index]);
        // The slot stays empty until the outline is complete. A glyph that contains itself
        // therefore recurses through here until the depth limit throws, and a damaged glyph throws
        // again at each request.
        m_outlines[index] =
            std::make_unique<GlyphOutline>(reader.Read(offsets[index + 1] - offsets[index]), *this, index, depth);
    }
    return m_outlines[index].get();
}

}  // namespace Pravix
