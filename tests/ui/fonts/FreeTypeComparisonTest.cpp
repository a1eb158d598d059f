/*
 * Checks the font reader and two distance field generators against FreeType, once for each
 * typeface. The fixture opens the same file with both. One test compares glyph indices, advances
 * and points in font units; the others turn a field into inside or outside, pixel by pixel, and
 * compare that with FreeType's own raster. FreeType keeps one loaded glyph in the face, so a call
 * of Load replaces what the last one returned.
 */
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "support/engine/LogCapture.h"
#include "support/ui/Typefaces.h"
#include "ui/fonts/msdf/Artifacts.h"
#include "ui/fonts/msdf/MSDFGenerator.h"
#include "ui/fonts/scanline/SDFGenerator.h"

namespace Pravix {
namespace {

using namespace Testing;

struct AgainstFreeType : testing::TestWithParam<std::string> {
    AgainstFreeType() {
        FT_Init_FreeType(&library);
        FT_New_Face(library, GetParam().c_str(), 0, &face);
    }
    // FT_Done_FreeType also frees the faces opened from the library, so `face` needs no call of
    // its own.
    ~AgainstFreeType() override { FT_Done_FreeType(library); }

    /// Unscaled, and where the file has it: FreeType moves a glyph so that its box starts at its bearing.
    FT_Outline& Load(uint16_t index) {
        EXPECT_EQ(FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE), 0);
        const auto left = static_cast<int>(font->GetGlyphOutlineByIndex(index)->GetBounds().left);
        // With a box that starts at 50 and a bearing of 40, FreeType has put the outline at 40,
        // and this moves it by 10, back to 50.
        FT_Outline_Translate(&face->glyph->outline, left - font->GetTables().hmtx->GetLeftSideBearing(index), 0);
        return face->glyph->outline;
    }

    /// The share of pixels on which `isInside` agrees with a raster of the glyph, scaled and moved into pixels.
    double Agreement(char16_t code, Int2 size, Double2 scale, Double2 offset, auto isInside) {
        FT_Outline& outline = Load(font->GetGlyphIndex(code));
        for (FT_Vector& point : std::span(outline.points, outline.n_points)) {
            // FreeType rasters in 26.6 fixed point, 64 units to the pixel, so 2.5 pixels become
            // 160.
            const Double2 placed = (Double2(point.x, point.y) * scale + offset) * 64;
            point = {std::lround(placed.x), std::lround(placed.y)};
        }
        Bytes raster(size.x * size.y);
        // The negative pitch makes the first row in memory the bottom one, so the row i / size.x
        // counts upwards, like the y of the fields.
        const FT_Bitmap target{unsigned(size.y), unsigned(size.x), -size.x, raster.data(), 256, FT_PIXEL_MODE_GRAY};
        EXPECT_EQ(FT_Outline_Get_Bitmap(library, &outline, &target), 0);
        int same = 0;
        for (int i = 0; i < size.x * size.y; ++i) {
            const bool agrees = isInside(i % size.x, i / size.x) == (raster[i] >= 128);
            // A disagreement is tolerated just where FreeType reports partial cover, at the
            // outline itself; a pixel that is fully in or out must match.
            EXPECT_TRUE(agrees || (raster[i] > 0 && raster[i] < 255)) << char(code) << " differs away from its edge";
            same += agrees;
        }
        return double(same) / raster.size();
    }

    LogCapture log;
    Ptr<FontData> font = LoadTypeface(GetParam());
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

TEST_P(AgainstFreeType, IndicesAdvancesAndPointsAgree) {
    ASSERT_EQ(font->GlyphCount(), face->num_glyphs);
    EXPECT_TRUE(font->GetNameString(1)->starts_with(face->family_name));
    EXPECT_FLOAT_EQ(font->Ascent(), float(face->ascender) / (face->ascender - face->descender));
    for (int code = 0; code < 0xFFFF; ++code)
        ASSERT_EQ(font->GetGlyphIndex(code), FT_Get_Char_Index(face, code)) << code;

    for (int index = 0; index < font->GlyphCount(); ++index) {
        SCOPED_TRACE(index);
        const GlyphOutline& ours = *font->GetGlyphOutlineByIndex(index);
        // Load comes before the advance is read below, because face->glyph describes the glyph
        // loaded last.
        const FT_Outline& theirs = Load(index);
        ASSERT_EQ(font->GetTables().hmtx->GetAdvanceWidth(index), face->glyph->advance.x);
        ASSERT_EQ(ours.PointCount(), theirs.n_points);
        ASSERT_EQ(ours.ContourCount(), theirs.n_contours);

        RecordedOutline built;
        ASSERT_TRUE(ours.BuildOutline(built, Double2::One, {}, ContourStart::ANYWHERE));
        auto contour = built.contours.begin();
        // FreeType stores the last point of each contour: ends 3 and 7 mean points 0 to 3 and 4 to
        // 7.
        for (int first = 0; const int last : std::span(theirs.contours, theirs.n_contours)) {
            const std::span points(theirs.points + first, theirs.points + last + 1);
            first = last + 1;
            if (points.size() < 3) continue;
            std::vector<Double2> sent;
            for (const auto& piece : *contour++) sent.insert(sent.end(), piece.begin(), piece.end());
            // Looks for each FreeType point among ours but not the reverse, and ignores order: the
            // pieces may start anywhere and add points between control points.
            for (const FT_Vector point : points) {
                // FreeType rounds the points of scaled components.
                const double tolerance = ours.Composite() ? 2 : 0;
                const auto matches = [&](Double2 p) {
                    // The distance is squared, so 2 allows one unit off on both axes (1 + 1).
                    return Double2::SqrDistance(p, Double2(point.x, point.y)) <= tolerance;
                };
                ASSERT_TRUE(std::any_of(sent.begin(), sent.end(), matches)) << point.x << ", " << point.y;
            }
        }
    }
}

TEST_P(AgainstFreeType, ScanlineFieldsMatchTheRaster) {
    constexpr int SIZE = 70;
    double worst = 1;
    for (char16_t code = '!'; code <= '~'; ++code) {
        const GlyphOutline& outline = *font->GetGlyphOutline(code);
        const SDFGlyphConfig config(outline, SIZE, 6);
        const Int2 size(config.TotalWidth(), config.TotalHeight());
        Bytes field(size.x * size.y);
        ASSERT_TRUE(SDFGenerator::Generate(field, config)) << char(code);

        const Bounds box = outline.GetBounds();
        // 12 is the margin of 6 on both sides. Taking the scale from the field's whole-pixel size
        // keeps its rounding, which can differ per axis.
        const Double2 snapped = Double2(size.x - 12, size.y - 12) / SIZE;
        const Double2 scale = snapped / Double2(box.Size()) / config.PixelToGlyphScale();
        // Solved so that the box's position lands at the range, in pixels, plus half a pixel.
        const Double2 offset =
            Double2(config.Range()) / config.PixelToGlyphScale() - Double2(box.Position()) * scale + 0.5;
        const double share =
            Agreement(code, size, scale, offset, [&](int x, int y) { return field[y * size.x + x] > 127; });
        EXPECT_GE(share, 0.98) << char(code);
        worst = std::min(worst, share);
    }
    RecordProperty("worst", std::to_string(worst));
}

TEST_P(AgainstFreeType, MultiChannelFieldsMatchTheRaster) {
    using namespace MSDF;
    constexpr double SCALE = 70.0 / 2048;
    double worst = 1;
    for (char16_t code = '!'; code <= '~'; ++code) {
        const GlyphOutline& outline = *font->GetGlyphOutline(code);
        // Puts the box's position at pixel 3.25. The shape is built with this scale and offset, so
        // Agreement has to get the same two.
        const Double2 offset = Double2(3.25) - Double2(outline.GetBounds().Position()) * SCALE;
        RecordedOutline recorded;
        outline.BuildOutline(recorded, Double2(SCALE), offset, ContourStart::ANYWHERE);
        ShapeMSDF shape;
        for (const auto& pieces : recorded.contours) {
            ContourMSDF contour;
            for (const auto& p : pieces) {
                if (p.size() == 3) contour.AddEdge(p[0].ToFloat2(), p[1].ToFloat2(), p[2].ToFloat2());
                if (p.size() == 2 && p[0] != p[1]) contour.AddEdge(p[0].ToFloat2(), p[1].ToFloat2());
            }
            shape.AddContour(contour);
        }
        ASSERT_TRUE(shape.IsValid()) << char(code);
        shape.Normalize();
        shape.OrientContours();

        // The field starts at pixel zero, not at the left of the shape, so right and top alone
        // give its size.
        const Int2 size(shape.GetBounds(4).right, shape.GetBounds(4).top);
        for (const SDFType type : {SDFType::SDF, SDFType::PSDF, SDFType::SDF4}) {
            BitmapF field(ChannelCount(type), size.x, size.y);
            MSDFGenerator::GenerateCPU(field, shape, {.type = type, .range = 4});
            const double share = Agreement(code, size, Double2(SCALE), offset, [&](int x, int y) {
                // Brings the channels of a pixel down to a single value; above one half counts as
                // inside.
                return OverlappingContourCombiner::ResolveDistance(field.Pixel(x, y)) > 0.5f;
            });
            EXPECT_GE(share, 0.98) << char(code) << int(type);
            worst = std::min(worst, share);
        }
    }
    RecordProperty("worst", std::to_string(worst));
}

INSTANTIATE_TEST_SUITE_P(Typefaces, AgainstFreeType, testing::Values(REGULAR_TYPEFACE, CONDENSED_TYPEFACE));

}  // namespace
}  // namespace Pravix
