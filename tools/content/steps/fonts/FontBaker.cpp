/*
 * Turns typefaces into a single sheet of distance fields, with the measures needed to set text
 * from it. BakeFont picks a typeface for each character, and Render draws the glyph into a field
 * of its own, with a margin around it. FillSheet then sorts the glyphs, copies their fields into
 * the sheet and notes where each one lies. Sizes follow from one fixed number of pixels per em, so
 * glyphs from different typefaces match in scale.
 */
#include "FontBaker.h"

#include "ui/fonts/files/FontData.h"
#include "ui/fonts/scanline/SDFGenerator.h"

namespace Content {

using namespace Pravix;

namespace {

/// Pixels per em of the typeface: enough for sharp corners at twice this size.
constexpr float POINT_SIZE = 70;
/// The field's range. Outlines and underlays are measured in it, and the layouts are made for a tenth of an em.
constexpr int PADDING = 7;
constexpr int SHEET_WIDTH = 2048;

// Font units to pixels: a typeface with 1000 units per em gives 70 / 1000 = 0.07.
double PixelsPerUnit(const FontData& typeface) {
    return POINT_SIZE / typeface.GetTables().head.value().unitsPerEm;
}

/// Turns the typeface's normalized measures into pixels of the sheet.
float PixelHeight(const FontData& typeface) {
    // Dividing by the multiplier turns a normalized measure back into font units before it is
    // scaled. With 1000 units per em and a multiplier of 0.001, the result is 70 pixels.
    return static_cast<float>(PixelsPerUnit(typeface) / typeface.NormalizeMultiplier());
}

/// A glyph at its true size in the middle of its pixels, sampled at their centres, as a text draws it.
class CentredGlyph final : public ISDFConfig {
public:
    CentredGlyph(const GlyphOutline& outline, double scale) : m_outline(outline), m_scale(scale) {}

    double Range() const override { return PADDING; }
    int PixelRange() const override { return PADDING; }
    int TotalWidth() const override { return Padded(m_outline.GetBounds().Width()); }
    int TotalHeight() const override { return Padded(m_outline.GetBounds().Height()); }
    Double2 PixelToGlyphScale() const override { return Double2::One; }
    int ContourCount() const override { return m_outline.ContourCount(); }

    bool BuildOutline(IOutline& output) const override {
        // Samples lie at whole coordinates from 0 to size - 1, so the middle of 5 pixels is 2 and
        // not 2.5. The offset below moves the centre of the scaled bounds onto this point.
        const Double2 middle = Double2(TotalWidth() - 1, TotalHeight() - 1) / 2;
        return m_outline.BuildOutline(output, Double2(m_scale),
                                      middle - Double2(m_outline.GetBounds().Center()) * m_scale,
                                      ContourStart::ANYWHERE);
    }

private:
    // Rounds up so that no part of the glyph is cut off, then adds the margin on both sides: 610
    // units at 0.07 are 42.7, which gives 43 + 14 = 57 pixels.
    int Padded(float units) const { return static_cast<int>(std::ceil(units * m_scale)) + 2 * PADDING; }

    // Only a reference, so the typeface that owns the outline has to outlive this object.
    const GlyphOutline& m_outline;
    double m_scale;
};

struct RenderedGlyph {
    BakedFont::GlyphEntry entry;
    Int2 size;
    Bytes field;
};

RenderedGlyph Render(const FontData& typeface, char16_t character) {
    const GlyphOutline* outline = typeface.GetGlyphOutline(character);
    if (!outline) throw FormatError(fmt::format("U+{:04X} has no outline", int{character}));
    const CentredGlyph config(*outline, PixelsPerUnit(typeface));
    const Int2 size(config.TotalWidth(), config.TotalHeight());
    Bytes field(size.x * size.y);
    // The width is tested before the field is generated. FillSheet relies on it, as a wider glyph
    // would not fit even into an empty row.
    if (size.x > SHEET_WIDTH || !SDFGenerator::Generate(field, config))
        throw FormatError(fmt::format("U+{:04X} cannot be rendered", int{character}));

    const GlyphMetrics metrics = typeface.GetGlyphMetricsByIndex(typeface.GetGlyphIndex(character));
    const float scale = PixelHeight(typeface);
    // The character's code serves as the glyph's index, because the typefaces' own indices could
    // clash within one font. The rectangle leaves out the margin; its position stays open until
    // FillSheet.
    return {{.index = character,
             .rectWidth = size.x - 2 * PADDING,
             .rectHeight = size.y - 2 * PADDING,
             .width = metrics.width * scale,
             .height = metrics.height * scale,
             .advance = metrics.advanceWidth * scale,
             .bearingX = metrics.horizontalBearings.x * scale,
             .bearingY = metrics.horizontalBearings.y * scale},
            size,
            std::move(field)};
}

// Takes the heights of capitals and small letters from the tops of 'H' and 'x', and the tab width
// from the space.
BakedFont::Face FaceOf(const FontData& typeface) {
    constexpr float SCRIPT_SIZE = 0.5f;
    const float scale = PixelHeight(typeface);
    const auto metricsOf = [&](char16_t code) { return typeface.GetGlyphMetricsByIndex(typeface.GetGlyphIndex(code)); };
    return {.pointSize = POINT_SIZE,
            .ascentLine = typeface.Ascent() * scale,
            .descentLine = typeface.Descent() * scale,
            .lineHeight = typeface.LineHeight() * scale,
            .capLine = metricsOf('H').horizontalBearings.y * scale,
            .meanLine = metricsOf('x').horizontalBearings.y * scale,
            .superscriptOffset = typeface.Ascent() * scale,
            .superscriptSize = SCRIPT_SIZE,
            .subscriptOffset = typeface.Descent() * scale,
            .subscriptSize = SCRIPT_SIZE,
            .tabWidth = metricsOf(' ').advanceWidth * scale};
}

/// Lays the glyphs out in rows, the tallest first.
void FillSheet(BakedFont& font, std::vector<RenderedGlyph> glyphs) {
    // A stable sort keeps glyphs of equal height in the order of their characters, so the same
    // input gives the same sheet.
    std::ranges::stable_sort(glyphs, std::greater(), [](const RenderedGlyph& glyph) { return glyph.size.y; });
    font.atlasWidth = SHEET_WIDTH;
    Int2 cursor;
    for (auto& [entry, size, field] : glyphs) {
        // A new row starts below everything placed so far. Widths of 900, 800 and 700 put two
        // glyphs in the first row, since 1700 fits into 2048 and 2400 does not.
        if (cursor.x + size.x > SHEET_WIDTH) cursor = {0, font.atlasHeight};
        font.atlasHeight = std::max(font.atlasHeight, cursor.y + size.y);
        // The width is fixed, so a larger size only appends rows, and the pixels already copied
        // keep their places.
        font.atlas.resize(SHEET_WIDTH * font.atlasHeight);
        for (int row = 0; row < size.y; ++row)
            std::copy_n(&field[row * size.x], size.x, &font.atlas[(cursor.y + row) * SHEET_WIDTH + cursor.x]);

        // Points past the margin to the glyph itself, in line with the rectangle's size from
        // Render.
        entry.x = cursor.x + PADDING;
        entry.y = cursor.y + PADDING;
        font.glyphs.push_back(entry);
        cursor.x += size.x;
    }
}

}  // namespace

// `typefaces` must not be empty, because the first one is read without a test; PlanFace refuses a
// face that has none.
BakedFont BakeFont(std::string name, std::span<const Ptr<FontData>> typefaces, const std::set<char16_t>& characters) {
    BakedFont font{.name = std::move(name), .face = FaceOf(*typefaces.front()), .atlasPadding = PADDING};
    std::vector<RenderedGlyph> glyphs;
    for (const char16_t character : characters) {
        // The order of the typefaces is their priority. Index 0 is the glyph that font files keep
        // for missing characters, so it counts as not found.
        const auto typeface = std::ranges::find_if(
            typefaces, [&](const Ptr<FontData>& candidate) { return candidate->GetGlyphIndex(character) != 0; });
        if (typeface == typefaces.end()) continue;
        glyphs.push_back(Render(**typeface, character));
        font.characters.push_back({character, glyphs.back().entry.index});
    }
    FillSheet(font, std::move(glyphs));
    return font;
}

}  // namespace Content
