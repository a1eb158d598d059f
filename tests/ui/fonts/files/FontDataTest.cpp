/*
 * Feeds the font reader files and tables with chosen or damaged bytes and checks that they are
 * read as intended or refused with an error. Some tests overwrite parts of a real typeface, others
 * spell out whole tables as lists of 16-bit words, which one helper turns into bytes. Offsets and
 * lengths in those lists count bytes, so adding or removing a word means adjusting them too.
 */
#include <random>

#include "support/engine/LogCapture.h"
#include "support/ui/Typefaces.h"
#include "ui/fonts/files/KernTable.h"
#include "ui/fonts/scanline/SDFGenerator.h"

namespace Pravix {
namespace {

using namespace Testing;

// Big-endian, as font files are, and negative words come out in two's complement: -30 gives FF E2.
Bytes Words(const std::vector<int>& words) {
    Bytes bytes;
    for (const int word : words) bytes.insert(bytes.end(), {uint8_t(word >> 8), uint8_t(word)});
    return bytes;
}

/// A real font in which the record of "@" starts with other words.
Ptr<FontData> WithGlyph(const std::function<std::vector<int>(const FontData&)>& record) {
    Bytes file = engine::ReadFile(CONDENSED_TYPEFACE);
    const auto font = New<FontData>("whole", file);
    // The record is found through the unchanged font and overwritten in place, so the file keeps
    // its length and offsets; a record longer than the old one runs into the bytes that follow.
    const uint32_t at =
        *font->GetTableOffset(FontTag("glyf")) + font->GetTables().loca->offsets[font->GetGlyphIndex('@')];
    std::ranges::copy(Words(record(*font)), file.begin() + at);
    return New<FontData>("changed", file);
}

TEST(FontData, DamagedFilesGiveErrorsOrStillRender) {
    const LogCapture log;
    const Bytes whole = engine::ReadFile(CONDENSED_TYPEFACE);
    const auto original = New<FontData>("whole", whole);
    const auto use = [](Bytes file) {
        const auto font = New<FontData>("damaged", std::move(file));
        for (const char16_t code : std::u16string_view(u" !&Bé")) {
            const GlyphOutline* outline = font->GetGlyphOutline(code);
            // A damaged box could ask for an enormous field, so such glyphs are loaded but not
            // rendered.
            if (!outline || outline->OutlineWidth() + outline->OutlineHeight() > 20) continue;
            const SDFGlyphConfig config(*outline, 16, 2);
            Bytes field(config.TotalWidth() * config.TotalHeight());
            SDFGenerator::Generate(field, config);
        }
    };
    for (size_t length = 0; length < whole.size() / 2; length = length * 2 + 1)
        EXPECT_THROW(use(Bytes(whole.begin(), whole.begin() + length)), FormatError) << length;

    std::vector<uint32_t> targets{0};
    for (const char* tag : {"head", "maxp", "hhea", "loca", "cmap", "name"})
        targets.push_back(*original->GetTableOffset(FontTag(tag)));
    for (const char16_t code : {u'&', u'B', u'é'}) {
        targets.push_back(*original->GetTableOffset(FontTag("glyf")) +
                          original->GetTables().loca->offsets[original->GetGlyphIndex(code)]);
    }
    std::mt19937 random(1);
    int refused = 0;
    for (int round = 0; round < 200; ++round) {
        Bytes file = whole;
        // Ten targets over 200 rounds get 20 rounds each, with three writes into the 80 bytes from
        // the target on. The fixed seed repeats the same damage in each run.
        for (int i = 0; i < 3; ++i) file.at(targets[round % targets.size()] + random() % 80) = uint8_t(random());
        try {
            use(std::move(file));
        } catch (const FormatError&) {
            // An exception of another type escapes and fails the test.
            ++refused;
        }
    }
    EXPECT_GT(refused, 20);
    EXPECT_LT(refused, 200);
}

TEST(FontData, RefusesAGlyphThatContainsItself) {
    // -1 marks a composite; flag 2 says that the two argument bytes, here zero, are an offset. The
    // single component is the glyph of '@' itself.
    const auto font =
        WithGlyph([](const FontData& f) { return std::vector{-1, 0, 0, 9, 9, 2, +f.GetGlyphIndex('@'), 0}; });
    EXPECT_THROW(font->GetGlyphOutline('@'), FormatError);
    EXPECT_EQ(font->GetGlyphOutline(' ')->ContourCount(), 0);
    EXPECT_FALSE(font->GetGlyphOutlineByIndex(font->GlyphCount()));
}

TEST(FontData, PlacesAScaledComponent) {
    const auto font = WithGlyph([](const FontData& f) {
        return std::vector{-1, 0, 0, 9, 9, 1 | 2 | 8, +f.GetGlyphIndex('I'), 100, -20, 0x2000};
    });
    const GlyphOutline& outline = *font->GetGlyphOutline('@');
    RecordedOutline built;
    ASSERT_TRUE(outline.BuildOutline(built, Double2(2), {1, 1}));
    const Int2 stored = *outline.GetCoordinates(0);
    // 0x2000 is 0.5 in 2.14 fixed point, and the component moves by 100 and -20. With the build's
    // scale of 2 and offset of 1, x becomes (0.5x + 100) * 2 + 1 = x + 201, and y becomes y - 39.
    EXPECT_EQ(built.contours[0][0][0], Double2(stored.x + 201, stored.y - 39));
    EXPECT_FALSE(outline.GetCoordinates(outline.PointCount()));
    EXPECT_EQ(outline.Composite()->Components()[0].Transform(10, 10), Double2(55, -5));
}

TEST(FontData, AContourOfControlPointsNeedsLeaveToStartAnywhere) {
    const LogCapture log;
    // 0x0802 is a flag without the on-curve bit, repeated twice more, so the deltas give three
    // control points: (0, 0), (4, 8) and (8, 0).
    const auto font =
        WithGlyph([](const FontData&) { return std::vector{1, 0, 0, 8, 8, 2, 0, 0x0802, 0, 4, 4, 0, 8, -8}; });
    const GlyphOutline& outline = *font->GetGlyphOutline('@');
    const SDFGlyphConfig config(outline, 70, 6);
    Bytes field(config.TotalWidth() * config.TotalHeight());
    EXPECT_FALSE(SDFGenerator::Generate(field, config));
    EXPECT_TRUE(log.Contains("Could not find start point! Contour index: 0"));

    RecordedOutline built;
    ASSERT_TRUE(outline.BuildOutline(built, Double2::One, {}, ContourStart::ANYWHERE));
    // Starts halfway between the last and first control points, (8, 0) and (0, 0), hence (4, 0).
    EXPECT_EQ(built.contours[0], (std::vector<RecordedOutline::Piece>{
                                     {{4, 0}, {0, 0}, {2, 4}}, {{2, 4}, {4, 8}, {6, 4}}, {{6, 4}, {8, 0}, {4, 0}}}));
}

TEST(CmapTable, TheFirstUnicodeSubtableDecides) {
    const auto lookUp = [](int platform, int firstOffset, char16_t code) {
        const Bytes table =
            Words({0,  2, platform, 1, 0, firstOffset, 2, 0,   0,      20,  // two records
                   4,  0, 0,        4, 0, 0,           0, 'B', 0xFFFF, 0,  'A', 0xFFFF, 5, 1, 4, 0, 7, 0,  // format 4
                   12, 0});
        return CmapTable(FontReader(table), "test").UnicodeToGlyphIndex(code);
    };
    // The subtable at 20 leads 'A' through its range offset of 4 to the glyph word 7, and the
    // delta 5 makes it 12. 'B' finds the word 0, which stays 0 without the delta.
    EXPECT_EQ(lookUp(3, 20, 'A'), 12);
    EXPECT_EQ(lookUp(3, 20, 'B'), 0);
    EXPECT_EQ(lookUp(0, 56, 'A'), 0);
    EXPECT_THROW(lookUp(1, 20, 'A'), FormatError);
    EXPECT_THROW(CmapTable(FontReader(Words({1, 0})), "test"), FontNotSupportedException);

    const CmapTable::Format12 groups(FontReader(Words({0, 0, 28, 0, 0, 0, 1, 1, 0, 1, 9, 0, 3})));
    // Two words make one 32-bit value, so the end 1, 9 is 0x10009.
    EXPECT_EQ(groups.groups.at(0).endCharCode, 0x10009u);
    EXPECT_THROW(groups.Encode('A'), NotSupportedError);
    EXPECT_EQ(
        CmapTable::Format14(FontReader(Words({0, 21, 0, 1, 0xFE, 0x0F00, 0, 0, 0, 0}))).varSelector.at(0).varSelector,
        0xFE0Fu);
}

TEST(CmapTable, ReadsEachSubtableOnce) {
    // Every record read its subtable into a map of its own, so many records on one subtable took memory for all.
    const auto table = [](int records, bool distinct) {
        const std::vector<int> subtable{4, 32, 0, 4, 0, 0, 0, 'Z', 0xFFFF, 0, 'A', 0xFFFF, 1, 1, 0, 0};
        std::vector<int> words{0, records};
        for (int i = 0; i < records; ++i) {
            // Two header words and four per record come first; with 16 distinct subtables they
            // start at 132, 164 and so on.
            const int offset = 4 + 8 * records + (distinct ? i * 32 : 0);
            words.insert(words.end(), {0, 3, offset >> 16, offset & 0xFFFF});
        }
        for (int i = 0; i < (distinct ? records : 1); ++i) words.insert(words.end(), subtable.begin(), subtable.end());
        return Words(words);
    };
    const CmapTable shared(FontReader(table(200, false)), "test");
    EXPECT_EQ(shared.EncodingRecords().front().encoder, shared.EncodingRecords().back().encoder);
    EXPECT_EQ(shared.UnicodeToGlyphIndex('A'), 'B');
    EXPECT_EQ(CmapTable(FontReader(table(16, true)), "test").UnicodeToGlyphIndex('Z'), '[');
    // The limit counts subtables, not records: 200 records on one subtable pass above, 17
    // subtables don't.
    EXPECT_THROW(CmapTable(FontReader(table(17, true)), "test"), FormatError);
}

TEST(KernTable, SubtablesAddLimitAndOverride) {
    const auto adjust = [](int coverage, int left = 1, bool horizontal = true) {
        const Bytes table =
            Words({0, 2, 0, 26, 1, 2, 0, 0, 0, 1, 1, 99, 1, 2, -30, 0, 20, coverage, 1, 0, 0, 0, 1, 2, -10});
        return KernTable(FontReader(table)).GetAdjustment(left, 2, horizontal);
    };
    // The first subtable gives the pair -30, the second -10. In the coverage, 1 is horizontal, 2
    // makes the value a minimum, so -10 wins, 4 moves it to the other axis, and 8 replaces the
    // sum. The high byte is the format, and 2 is passed over.
    EXPECT_EQ(adjust(1), Int2(-40, 0));
    EXPECT_EQ(adjust(1 | 2), Int2(-10, 0));
    EXPECT_EQ(adjust(1 | 4), Int2(-30, -10));
    EXPECT_EQ(adjust(1 | 8), Int2(-10, 0));
    EXPECT_EQ(adjust(0x201), Int2(-30, 0));
    EXPECT_EQ(adjust(0, 1, false), Int2(0, -10));
    EXPECT_EQ(adjust(1, 3), Int2(0, 0));
    EXPECT_EQ(KernTable(FontReader(Words({0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 2, -7}))).GetAdjustment(1, 2, true),
              Int2(-7, 0))
        << "a subtable that gives no length is still read";
    EXPECT_EQ(KernTable(FontReader(Words({0, 1, 0, 0xFFFF, 1, 1, 0, 0, 0, 1, 2, -7}))).GetAdjustment(1, 2, true),
              Int2(-7, 0))
        << "the length of the last subtable only places a next one";
    // With two subtables announced, the length has to lead to the second, and 0xFFFF bytes on is
    // past the end.
    EXPECT_THROW(KernTable(FontReader(Words({0, 2, 0, 0xFFFF, 1, 1, 0, 0, 0, 1, 2, -7}))), FormatError);
}

}  // namespace
}  // namespace Pravix
