/*
 * Covers the scanline generator and the font that renders through it. Polygons plays the part of a
 * glyph: Generate hands it to SDFGenerator, which reads its sizes and outline and fills its field.
 * The generator tests check field values and that oversized input ends in a refusal; the font
 * tests write a typeface into a temporary content folder first, since SDFFont finds it there by
 * name.
 */
#include <numbers>

#include "support/engine/LogCapture.h"
#include "support/ui/Typefaces.h"
#include "support/ui/UITestContext.h"
#include "ui/core/engine/ITexture.h"
#include "ui/fonts/scanline/SDFContour.h"
#include "ui/fonts/scanline/SDFFont.h"
#include "ui/fonts/scanline/SDFGenerator.h"

namespace Pravix {
namespace {

using Polygon = std::vector<Double2>;

/// Polygons on 20 by 20 pixels, with a range of 2.
struct Polygons final : ISDFConfig {
    // The count is read from the member because the parameter has been moved from by then; this
    // needs polygons to be declared before declared.
    explicit Polygons(std::vector<Polygon> all) : polygons(std::move(all)), declared(int(polygons.size())) {}

    double Range() const override { return 2; }
    int PixelRange() const override { return 2; }
    int TotalHeight() const override { return 20; }
    int TotalWidth() const override { return 20; }
    Double2 PixelToGlyphScale() const override { return Double2::One; }
    int ContourCount() const override { return declared; }
    bool BuildOutline(IOutline& output) const override {
        for (const Polygon& p : polygons) {
            // The modulo joins the last point to the first, so a polygon of n points gives n
            // segments.
            for (size_t i = 0; i < p.size(); ++i) output.AddSegment(std::array{p[i], p[(i + 1) % p.size()]});
            output.EndContour();
        }
        return true;
    }

    bool Generate() { return SDFGenerator::Generate(field, *this); }
    int At(int x, int y) const { return field[y * 20 + x]; }

    std::vector<Polygon> polygons;
    // Starts as the true number of contours; a test lowers it to announce fewer than BuildOutline
    // delivers.
    int declared;
    Bytes field = Bytes(400);
};

Polygon Square(double from, double to) {
    return {{from, from}, {from, to}, {to, to}, {to, from}};
}

TEST(SDFGenerator, OverlappingContoursGiveTheFieldOfTheirUnion) {
    Polygons shape({Square(3, 13), Square(7, 17)});
    ASSERT_TRUE(shape.Generate());
    // An outline lies at 127 and the field runs 2 pixels to either side: 1 inside is 191, 1
    // outside is 63. The sides at 7 and 13 lie within the other square and must leave no dip in
    // the 255s.
    const std::array expected{0, 63, 127, 191, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 191, 127, 63};
    for (int x = 1; x < 19; ++x) EXPECT_EQ(shape.At(x, 10), expected[x - 1]) << x;
}

TEST(SDFGenerator, NeverOutgrowsItsBuffers) {
    const Testing::LogCapture log;
    Polygons beyondTheRows({{{5, -100}, {5, 100}, {15, 100}, {15, -100}}});
    EXPECT_TRUE(beyondTheRows.Generate());
    EXPECT_EQ(beyondTheRows.At(10, 18), 255);

    Polygons undeclared({Square(3, 6), Square(9, 12)});
    undeclared.declared = 1;
    EXPECT_FALSE(undeclared.Generate());

    // Each tooth adds a segment that crosses the middle rows. 300 are few enough segments but too
    // many crossings for a row, 512 just fit the segment limit and fail later, and 513 exceed it.
    for (const auto& [teeth, error] : {std::pair(300, "max intersection count! Max count: 255"),
                                       {512, "Scanline has exceeded"},
                                       {513, "max segment count: 512"}}) {
        Polygon comb;
        for (int i = 0; i < teeth; ++i) comb.push_back({2 + i * 0.01, i % 2 ? 5.0 : 15.0});
        // The log gathers messages over the whole test, so the difference is what counts.
        const int before = log.Count(error);
        EXPECT_FALSE(Polygons({comb}).Generate());
        EXPECT_EQ(log.Count(error), before + 1) << teeth;
    }

    std::array<SDFSegment, SDFContour::SEGMENT_BUFFER_SIZE> buffer;
    SDFContour full(buffer, 1);
    for (int i = 0; i < SDFContour::SEGMENT_BUFFER_SIZE; ++i)
        full.AddSegment(std::array{Double2(i), Double2(i + 1)}, 1);
    EXPECT_THROW(full.AddSegment(std::array{Double2(0), Double2(0)}, 1), std::out_of_range)
        << "even a piece of nothing";

    // Every contour is tested against every other for crossings: a glyph of many long ones took half a minute.
    std::vector<Polygon> dots;
    for (int i = 0; i < 200; ++i) {
        Polygon& dot = dots.emplace_back();
        for (int corner = 0; corner < 30; ++corner) {
            const double angle = corner * 2 * std::numbers::pi / 30;
            // Dots of radius 0.3 stand at least 0.8 apart and never touch, so the refusal is due
            // to their number, 200 contours with 6000 segments, and not to real crossings.
            dot.push_back({2 + i % 20 * 0.8 + 0.3 * std::cos(angle), 2 + i / 20 * 1.5 + 0.3 * std::sin(angle)});
        }
    }
    EXPECT_FALSE(Polygons(dots).Generate());
    EXPECT_TRUE(log.Contains("too many to merge where they cross"));
}

TEST(SDFFont, RendersEachCharacterOnceWithItsMeasures) {
    const Testing::LogCapture log;
    const Testing::TempFolder content;
    engine::WriteFile(content.Path() / "resources/fonts/typeface.ttf", engine::ReadFile(Testing::CONDENSED_TYPEFACE));
    Testing::UITestContext ui({.contentFolder = content.Path()});
    const auto font = New<SDFFont>("fonts/typeface");
    ASSERT_GT(font->GlyphCount(), 0);
    EXPECT_FLOAT_EQ(font->Ascent() - font->Descent(), 70);

    const Glyph& glyph = *font->GetGlyph('H');
    // The same address shows that the second request is served from the kept glyph.
    EXPECT_EQ(&glyph, font->GetGlyph('H'));
    EXPECT_GT(glyph.advanceWidth, glyph.width);
    ITexture& texture = *font->GetTexture('H');
    EXPECT_EQ(font->GetTexture('H'), &texture);
    EXPECT_EQ(texture.Width(), std::lround(glyph.width) + 12);
    EXPECT_GT(texture.GetWriteBuffer()[texture.Width() * 20 + 9], 127) << "inside the left stem";
    EXPECT_GT(font->GetGlyph(' ')->advanceWidth, 0);
    const Ptr<ITexture> byIndex = font->GetTextureByIndex(glyph.id);
    ASSERT_TRUE(byIndex);
    EXPECT_NE(byIndex.Get(), &texture) << "made anew, not the kept one";
    // Indices start at 0, so the count itself is the first one out of range.
    EXPECT_FALSE(font->GetTextureByIndex(font->GlyphCount()));
    font->Dispose();

    EXPECT_FALSE(New<SDFFont>("missing")->GetGlyph('H'));
}

TEST(SDFFont, RefusesAGlyphTooLargeForATexture) {
    // A typeface 20 units high whose "@" claims the whole range of a glyph's box: 229,000 pixels a side.
    const Testing::LogCapture log;
    Bytes file = engine::ReadFile(Testing::CONDENSED_TYPEFACE);
    const auto whole = New<FontData>("whole", file);
    // Font files store 16-bit words with the high byte first, so -10 becomes FF F6. The checked
    // at() throws if an offset leads outside the file.
    const auto writeWords = [&](uint32_t at, std::initializer_list<int> words) {
        for (const int word : words) {
            file.at(at++) = uint8_t(word >> 8);
            file.at(at++) = uint8_t(word);
        }
    };
    // The ascender and descender follow the table's 4-byte version. With 70 pixels for 20 units, a
    // unit becomes 3.5 pixels, and 65535 units about 229,000.
    writeWords(*whole->GetTableOffset(FontTag("hhea")) + 4, {10, -10});
    // Skips the glyph's 2-byte contour count to reach its box: the least x and y, then the
    // greatest.
    writeWords(
        *whole->GetTableOffset(FontTag("glyf")) + whole->GetTables().loca->offsets[whole->GetGlyphIndex('@')] + 2,
        {-32768, -32768, 32767, 32767});
    const Testing::TempFolder content;
    engine::WriteFile(content.Path() / "resources/fonts/typeface.ttf", file);
    Testing::UITestContext ui({.contentFolder = content.Path()});
    const auto font = New<SDFFont>("fonts/typeface");

    EXPECT_FALSE(font->GetGlyph('@'));
    EXPECT_FALSE(font->GetTextureByIndex(whole->GetGlyphIndex('@')));
    // One message for each of the two requests above, by character and by index.
    EXPECT_EQ(log.Count("The glyph is too large"), 2);
    ASSERT_TRUE(font->GetGlyph('.')) << "a glyph of a fitting size still renders";
    EXPECT_LT(font->GetTexture('.')->Width(), 2048);
    font->Dispose();
}

}  // namespace
}  // namespace Pravix
