#pragma once

#include "ui/fonts/files/CmapTable.h"
#include "ui/fonts/files/GlyphOutline.h"

namespace Pravix {

/// The normalized measures of a glyph.
struct GlyphMetrics {
    uint32_t index = 0;
    float width = 0;
    float height = 0;
    float advanceWidth = 0;
    float advanceHeight = 0;
    Float2 horizontalBearings;  ///< From the pen to the left and top edges.
    Float2 verticalBearings;
};

/// An OpenType file with TrueType outlines. Normalized measures are fractions of its height from descent to ascent.
///
/// Damage throws `FormatError`: from the constructor, or for a glyph when that glyph is first asked for.
class FontData final : public Object {
public:
    /// Each is empty when the file lacks it, but for `hhea`, which it must have.
    struct Tables {
        std::optional<HeadTable> head;
        std::optional<MaxpTable> maxp;
        std::optional<HheaTable> hhea;
        std::optional<HmtxTable> hmtx;
        std::optional<LocaTable> loca;
        std::optional<CmapTable> cmap;
        std::optional<OS2Table> os2;
        std::optional<NamingTable> name;
        std::optional<UnreadTable> gpos, gsub;
    };

    FontData(std::string fontName, Bytes bytes);

    const std::string& FontName() const { return m_fontName; }
    int GlyphCount() const { return static_cast<int>(m_outlines.size()); }
    /// Turns font units into normalized measures.
    float NormalizeMultiplier() const { return m_normalizeMultiplier; }
    float Ascent() const { return m_tables.hhea->ascent * m_normalizeMultiplier; }
    float Descent() const { return m_tables.hhea->descent * m_normalizeMultiplier; }
    float LineGap() const { return m_tables.hhea->lineGap * m_normalizeMultiplier; }
    float LineHeight() const;
    std::optional<std::string> GetNameString(int nameId) const;

    /// 0 is the missing glyph.
    uint16_t GetGlyphIndex(char16_t unicode) const;
    /// Good for the life of the font. Null for a glyph that it lacks; a space has an outline without contours.
    const GlyphOutline* GetGlyphOutline(char16_t unicode) const { return LoadOutline(GetGlyphIndex(unicode), 0); }
    const GlyphOutline* GetGlyphOutlineByIndex(uint16_t index) const { return LoadOutline(index, 0); }
    GlyphMetrics GetGlyphMetricsByIndex(uint16_t index) const;

    const Tables& GetTables() const { return m_tables; }
    std::optional<uint32_t> GetTableOffset(FontTag tag) const;
    bool HasTable(FontTag tag) const { return GetTableOffset(tag).has_value(); }
    FontReader GetReader(uint32_t offset) const;

    /// Reads a table anew, if the file has it: `ParseTable<KernTable>("kern")`.
    template <class Table, class... Context>
    std::optional<Table> ParseTable(std::string_view tag, const Context&... context) const {
        const std::optional<uint32_t> offset = GetTableOffset(FontTag(tag));
        if (!offset) return std::nullopt;
        return Table(GetReader(*offset), context...);
    }

private:
    friend class CompositeGlyph;

    void ParseTables();
    const GlyphOutline* LoadOutline(uint16_t index, int depth) const;

    std::string m_fontName;
    Bytes m_bytes;
    TableDirectory m_tableDirectory;
    Tables m_tables;
    uint32_t m_glyfOffset = 0;
    mutable std::vector<std::unique_ptr<GlyphOutline>> m_outlines;
    float m_normalizeMultiplier = 0;
};

}  // namespace Pravix
