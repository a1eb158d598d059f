#pragma once

#include "foundation/math/Int2.h"
#include "foundation/outline/IOutline.h"
#include "ui/fonts/files/FontReader.h"

namespace Pravix {

class FontData;
class GlyphOutline;

/// Where a contour may start. Some typefaces draw their dots with control points alone, which takes `ANYWHERE`.
enum class ContourStart { ON_CURVE_POINT, ANYWHERE };

/// Contours of points on and off the curve.
class SimpleGlyph {
public:
    /// A glyph without ink, such as a space.
    SimpleGlyph() = default;
    SimpleGlyph(FontReader reader, int contourCount);

    int PointCount() const { return static_cast<int>(m_points.size()); }
    int ContourCount() const { return static_cast<int>(m_endPtsOfContours.size()); }
    ByteSpan Instructions() const { return m_instructions; }
    std::optional<Int2> GetCoordinates(int pointIndex) const;
    bool BuildOutline(IOutline& output, Double2 scale, Double2 offset, ContourStart start) const;

private:
    struct Point {
        uint8_t flags = 0;
        int16_t x = 0;
        int16_t y = 0;
    };

    void ReadFlags(FontReader& reader, size_t pointCount);
    void ReadAxis(FontReader& reader, int16_t Point::*axis, uint8_t shortFlag, uint8_t sameOrPositiveFlag);
    static bool BuildContour(std::span<const Point> points, IOutline& output, Double2 scale, Double2 offset,
                             ContourStart start);

    std::vector<uint16_t> m_endPtsOfContours;
    ByteSpan m_instructions;
    std::vector<Point> m_points;
};

/// Other glyphs, moved and scaled.
class CompositeGlyph {
public:
    enum Flag : uint16_t {
        ARG_1_AND_2_ARE_WORDS = 1,
        ARGS_ARE_XY_VALUES = 2,
        ROUND_XY_TO_GRID = 4,
        WE_HAVE_A_SCALE = 8,
        RESERVED = 16,
        MORE_COMPONENTS = 32,
        WE_HAVE_AN_X_AND_Y_SCALE = 64,
        WE_HAVE_A_TWO_BY_TWO = 128,
        WE_HAVE_INSTRUCTIONS = 256,
        USE_MY_METRICS = 512,
        OVERLAP_COMPOUND = 1024,
        SCALED_COMPONENT_OFFSET = 2048,
        UNSCALED_COMPONENT_OFFSET = 4096,
    };

    struct Component {
        explicit Component(FontReader& reader);

        bool Has(Flag flag) const { return flags & flag; }
        /// A scale along the axes. Outlines are built without the terms of a full matrix.
        bool HasScale() const { return Has(WE_HAVE_A_SCALE) || Has(WE_HAVE_AN_X_AND_Y_SCALE); }
        /// A point through the whole matrix and the offset.
        Double2 Transform(float x, float y) const;

        uint16_t flags, glyphIndex;
        int xOffset = 0, yOffset = 0;
        int compositePoint = 0, componentPoint = 0;
        double xScale = 1, yScale = 1, scale01 = 0, scale10 = 0;
        const GlyphOutline* outline = nullptr;
    };

    /// Reads the components' glyphs too. `depth` counts the composites that are being read around this one.
    CompositeGlyph(FontReader reader, const FontData& font, int depth);

    int PointCount() const { return m_pointCount; }
    int ContourCount() const { return m_contourCount; }
    std::span<const Component> Components() const { return m_components; }
    bool OverlapCompound() const { return m_components.front().Has(OVERLAP_COMPOUND); }
    ByteSpan Instructions() const { return m_instructions; }
    std::optional<Int2> GetCoordinates(int pointIndex) const;
    bool BuildOutline(IOutline& output, Double2 scale, Double2 offset, ContourStart start) const;

private:
    void Add(Component component, const FontData& font, int depth);

    std::vector<Component> m_components;
    ByteSpan m_instructions;
    int m_pointCount = 0;
    int m_contourCount = 0;
    int m_nestedComponentCount = 0;
};

/// The box and the contours of one glyph. It belongs to its `FontData`.
class GlyphOutline final : public IOutlineBuilder {
public:
    /// From the glyph's record in "glyf", which is empty for a glyph without ink.
    GlyphOutline(ByteSpan record, const FontData& font, int index, int depth);

    int PointCount() const;
    int ContourCount() const;
    /// Null for a simple glyph.
    const CompositeGlyph* Composite() const { return std::get_if<CompositeGlyph>(&m_data); }
    /// A point as it is stored, without the placement of the component that has it.
    std::optional<Int2> GetCoordinates(int pointIndex) const;

    /// In font units.
    Bounds GetBounds() const { return m_bounds; }
    float NormalizeMultiplier() const;
    Bounds GetNormalizedBounds() const { return m_bounds * NormalizeMultiplier(); }
    double OutlineWidth() const override { return m_bounds.Width() * NormalizeMultiplier(); }
    double OutlineHeight() const override { return m_bounds.Height() * NormalizeMultiplier(); }
    Bounds OutlineBounds() const override { return GetNormalizedBounds(); }

    /// Sends lines and quadratic curves, each point as font units times `scale` plus `offset`. False, with an error,
    /// for a contour that has nowhere to start; what was sent before it stays sent.
    bool BuildOutline(IOutline& output, Double2 scale, Double2 offset,
                      ContourStart start = ContourStart::ON_CURVE_POINT) const;

private:
    const FontData& m_font;
    int m_index;
    Bounds m_bounds;
    std::variant<SimpleGlyph, CompositeGlyph> m_data;
};

}  // namespace Pravix
