/*
 * Turns a glyph's record into points or components and draws them as line and quadratic segments.
 * GlyphOutline reads the header and stores either a SimpleGlyph or a CompositeGlyph in m_data, to
 * which its queries are dispatched. A composite fetches its components through
 * FontData::LoadOutline, passing a growing depth, so loading recurses between the two classes.
 * Drawing goes down the same tree, with scale and offset combined at each level, and failures come
 * back up as false.
 */
#include "ui/fonts/files/GlyphOutline.h"

#include "ui/core/diagnostics/D.h"
#include "ui/fonts/files/FontData.h"

namespace Pravix {

namespace {

enum PointFlag : uint8_t {
    ON_CURVE = 1,
    X_IS_BYTE = 2,
    Y_IS_BYTE = 4,
    REPEAT = 8,
    // Its meaning depends on X_IS_BYTE: with a byte it is the sign, without one it says that x
    // does not change. The y flags work alike.
    X_SAME_OR_POSITIVE = 16,
    Y_SAME_OR_POSITIVE = 32,
};

// A damaged composite can contain itself, or multiply at every level.
constexpr int MAX_COMPOSITE_DEPTH = 16;
// Counts components at all levels. Ten components of ten simple glyphs each make 10 * (1 + 10) =
// 110; a third component of that size would reach 333 and throw.
constexpr int MAX_NESTED_COMPONENTS = 256;
// As many points as one simple glyph can have, whose last point index is at most 65535.
constexpr int MAX_COMPOSITE_POINTS = 65536;

}  // namespace

SimpleGlyph::SimpleGlyph(FontReader reader, int contourCount)
    : m_endPtsOfContours(reader.Array<uint16_t>(contourCount)), m_instructions(reader.Read(reader.Uint16())) {
    // The last end must be the largest, since it gives the number of points. Equal neighbours pass
    // and make a contour of no points, which BuildOutline skips.
    if (m_endPtsOfContours.empty() || !std::ranges::is_sorted(m_endPtsOfContours))
        throw FormatError("A glyph's contours are missing or out of order");
    // The record holds all flags, then all x, then all y. ReadFlags also creates the points that
    // the two ReadAxis calls fill, so it must come first.
    ReadFlags(reader, m_endPtsOfContours.back() + 1);
    ReadAxis(reader, &Point::x, X_IS_BYTE, X_SAME_OR_POSITIVE);
    ReadAxis(reader, &Point::y, Y_IS_BYTE, Y_SAME_OR_POSITIVE);
}

void SimpleGlyph::ReadFlags(FontReader& reader, size_t pointCount) {
    while (m_points.size() < pointCount) {
        const uint8_t flags = reader.Uint8();
        // A repeat byte of 3 stands for three further points, four in all.
        const size_t count = flags & REPEAT ? 1 + reader.Uint8() : 1;
        m_points.insert(m_points.end(), count, Point{flags});
    }
    // A repeat can overshoot: with 7 points expected and 5 read, a run of four makes 9.
    if (m_points.size() > pointCount) throw FormatError("A glyph's flags repeat past its last point");
}

void SimpleGlyph::ReadAxis(FontReader& reader, int16_t Point::*axis, uint8_t shortFlag, uint8_t sameOrPositiveFlag) {
    int16_t position = 0;
    for (Point& point : m_points) {
        const bool sameOrPositive = point.flags & sameOrPositiveFlag;
        if (point.flags & shortFlag) {
            // Coordinates are stored as steps from the previous point. From 100, a byte of 30
            // leads to 130 with the flag set and to 70 without it; if neither branch applies, no
            // bytes are read and the position repeats.
            position += sameOrPositive ? reader.Uint8() : -reader.Uint8();
        } else if (!sameOrPositive) {
            position += reader.Int16();
        }
        point.*axis = position;
    }
}

std::optional<Int2> SimpleGlyph::GetCoordinates(int pointIndex) const {
    if (pointIndex < 0 || pointIndex >= PointCount()) return std::nullopt;
    return Int2(m_points[pointIndex].x, m_points[pointIndex].y);
}

bool SimpleGlyph::BuildOutline(IOutline& output, Double2 scale, Double2 offset, ContourStart start) const {
    for (int contour = 0; contour < ContourCount(); ++contour) {
        // Ends of 3 and 6 give the contours 0 to 3 and 4 to 6, so the second starts at 4 and has 3
        // points.
        const int first = contour == 0 ? 0 : m_endPtsOfContours[contour - 1] + 1;
        const int count = m_endPtsOfContours[contour] + 1 - first;
        if (count < 3) {
            D::E("POINTS ON CONTOUR", count);
            continue;
        }
        const bool built = BuildContour(std::span(m_points).subspan(first, count), output, scale, offset, start);
        // The contour is ended even when it failed, before the return below gives up the remaining
        // ones.
        output.EndContour();
        if (!built) {
            D::E(fmt::format("Could not find start point! Contour index: {}", contour));
            return false;
        }
    }
    return true;
}

bool SimpleGlyph::BuildContour(std::span<const Point> points, IOutline& output, Double2 scale, Double2 offset,
                               ContourStart start) {
    const auto isOnCurve = [](const Point& point) { return (point.flags & ON_CURVE) != 0; };
    const auto place = [&](const Point& point) { return Double2(point.x, point.y) * scale + offset; };
    // If no point is on the curve, first equals the size, and the modulo below picks point 0.
    const size_t first = std::ranges::find_if(points, isOnCurve) - points.begin();
    Double2 pen = place(points[first % points.size()]);
    std::optional<Double2> control;
    if (first == points.size()) {
        if (start == ContourStart::ON_CURVE_POINT) return false;
        control = pen;
        // A contour of control points only starts halfway between its last and first points. The
        // loop's final step reaches the same midpoint, which closes the contour.
        pen = (place(points.back()) + pen) * 0.5;
    }

    // Starts after the first point and ends on it, so the closing segment needs no extra code. For
    // an on-curve (0,0) and the control points (10,0) and (10,10), the segments end at (10,5) and
    // (0,0).
    for (size_t step = 1; step <= points.size(); ++step) {
        const Point& point = points[(first + step) % points.size()];
        const Double2 position = place(point);
        if (control) {
            // Two control points in a row imply a point on the curve halfway between them.
            const Double2 end = isOnCurve(point) ? position : (*control + position) * 0.5;
            output.AddSegment(std::array{std::exchange(pen, end), *control, end});
        } else if (isOnCurve(point)) {
            output.AddSegment(std::array{std::exchange(pen, position), position});
        }
        control = isOnCurve(point) ? std::nullopt : std::optional(position);
    }
    return true;
}

CompositeGlyph::Component::Component(FontReader& reader) {
    reader.Fields(flags, glyphIndex);
    const bool words = Has(ARG_1_AND_2_ARE_WORDS);
    if (Has(ARGS_ARE_XY_VALUES)) {
        // Offsets are signed, whereas the point numbers in the other branch are unsigned.
        xOffset = words ? reader.Int16() : reader.Int8();
        yOffset = words ? reader.Int16() : reader.Int8();
    } else {
        compositePoint = words ? reader.Uint16() : reader.Uint8();
        componentPoint = words ? reader.Uint16() : reader.Uint8();
        D::E("compositePoint", compositePoint);
        D::E("componentPoint", componentPoint);
    }

    if (HasScale()) {
        xScale = reader.F2Dot14();
        // A single scale serves both axes; otherwise a second number follows for y.
        yScale = Has(WE_HAVE_A_SCALE) ? xScale : reader.F2Dot14();
    } else if (Has(WE_HAVE_A_TWO_BY_TWO)) {
        for (double* term : {&xScale, &scale01, &scale10, &yScale}) *term = reader.F2Dot14();
        D::E("WE_HAVE_A_TWO_BY_TWO", xScale);
    }
}

Double2 CompositeGlyph::Component::Transform(float x, float y) const {
    constexpr double TOLERANCE = 33.0 / 65536;
    const double a = std::abs(xScale), b = std::abs(scale01), c = std::abs(scale10), d = std::abs(yScale);
    // The offset is multiplied by the larger term of its pair, doubled when the two compared terms
    // nearly match. Without scaling the factor is 1; when all four terms are 0.7071, as in a turn
    // by 45 degrees, it is about 1.414.
    const double m = std::max(a, b) * (std::abs(a - c) <= TOLERANCE ? 2 : 1);
    const double n = std::max(c, d) * (std::abs(b - d) <= TOLERANCE ? 2 : 1);
    return {xScale * x + scale10 * y + m * xOffset, scale01 * x + yScale * y + n * yOffset};
}

CompositeGlyph::CompositeGlyph(FontReader reader, const FontData& font, int depth) {
    // The glyph asked for has depth 0 and each level of components adds 1, so sixteen levels of
    // composites can be loading at once.
    if (depth >= MAX_COMPOSITE_DEPTH) throw FormatError("A composite glyph is nested too deeply, or contains itself");
    // The flag that announces another component sits in the component before it, so at least one
    // is always read. Component takes the reader by reference and leaves it at the next one.
    do {
        Add(Component(reader), font, depth);
    } while (m_components.back().Has(MORE_COMPONENTS));
    // The instructions follow the last component, whose flags announce them.
    if (m_components.back().Has(WE_HAVE_INSTRUCTIONS)) m_instructions = reader.Read(reader.Uint16());
}

void CompositeGlyph::Add(Component component, const FontData& font, int depth) {
    component.outline = font.LoadOutline(component.glyphIndex, depth + 1);
    if (!component.outline) throw FormatError("A composite glyph refers to a glyph that the font lacks");
    m_components.push_back(component);

    const CompositeGlyph* nested = component.outline->Composite();
    m_nestedComponentCount += 1 + (nested ? nested->m_nestedComponentCount : 0);
    m_pointCount += component.outline->PointCount();
    m_contourCount += component.outline->ContourCount();
    // Checked after each component, so the sums stop soon after a limit is crossed and cannot
    // overflow.
    if (m_nestedComponentCount > MAX_NESTED_COMPONENTS || m_pointCount > MAX_COMPOSITE_POINTS)
        throw FormatError("A composite glyph is too large");
}

std::optional<Int2> CompositeGlyph::GetCoordinates(int pointIndex) const {
    for (const Component& component : m_components) {
        if (pointIndex < component.outline->PointCount()) return component.outline->GetCoordinates(pointIndex);
        // With components of 4 and 3 points, index 5 becomes 1 in the second. The coordinates are
        // the component's own, before its scale and offset.
        pointIndex -= component.outline->PointCount();
    }
    return std::nullopt;
}

bool CompositeGlyph::BuildOutline(IOutline& output, Double2 scale, Double2 offset, ContourStart start) const {
    bool built = true;
    for (const Component& component : m_components) {
        if (!component.Has(ARGS_ARE_XY_VALUES)) D::E("VERIFY IF CORRECT!");
        const Double2 ownScale = component.HasScale() ? Double2(component.xScale, component.yScale) : Double2::One;
        const Double2 ownOffset(component.xOffset, component.yOffset);
        // The parent's scale applies to the component's offset, but the component's own scale does
        // not. With parent scale 2 and offset 10, and own scale 0.5 and offset 100, x = 40 lands
        // at 40 * 1 + 210 = 250. The &= lets the other components be drawn after one fails.
        built &= component.outline->BuildOutline(output, scale * ownScale, offset + scale * ownOffset, start);
    }
    return built;
}

GlyphOutline::GlyphOutline(ByteSpan record, const FontData& font, int index, int depth) : m_font(font), m_index(index) {
    // A space has no bytes, not even a header; it keeps the default bounds and data.
    if (record.empty()) return;
    FontReader reader(record);
    int16_t numberOfContours, xMin, yMin, xMax, yMax;
    reader.Fields(numberOfContours, xMin, yMin, xMax, yMax);
    if (xMin > xMax || yMin > yMax) throw FormatError("A glyph's box is inside out");
    m_bounds = Lbrt(xMin, yMin, xMax, yMax);
    // Any negative count marks a composite. A count of 0 goes to SimpleGlyph, which throws because
    // it has no contours.
    if (numberOfContours < 0) {
        m_data = CompositeGlyph(reader, font, depth);
    } else {
        m_data = SimpleGlyph(reader, numberOfContours);
    }
}

int GlyphOutline::PointCount() const {
    return std::visit([](const auto& data) { return data.PointCount(); }, m_data);
}

int GlyphOutline::ContourCount() const {
    return std::visit([](const auto& data) { return data.ContourCount(); }, m_data);
}

std::optional<Int2> GlyphOutline::GetCoordinates(int pointIndex) const {
    return std::visit([&](const auto& data) { return data.GetCoordinates(pointIndex); }, m_data);
}

float GlyphOutline::NormalizeMultiplier() const {
    return m_font.NormalizeMultiplier();
}

bool GlyphOutline::BuildOutline(IOutline& output, Double2 scale, Double2 offset, ContourStart start) const {
    if (std::visit([&](const auto& data) { return data.BuildOutline(output, scale, offset, start); }, m_data))
        return true;
    // Each level reports on its own, so a failing component is logged first and then the
    // composites around it.
    D::E(fmt::format("FAILED TO BUILD OUTLINE! Font: {} Glyph Index: {}", m_font.FontName(), m_index));
    return false;
}

}  // namespace Pravix
