/*
 * Turns a glyph's outline into rows of pixels, each knowing the segments near it and where the
 * outline crosses it, so that distances can be asked row by row. Construction does all the work:
 * it takes one block of memory, lets the config send its contours through AddSegment and
 * EndContour, merges contours that cross, and then sorts the remaining segments into the rows
 * within range. Rows hold indices into the outline's shared segments, so a row means something
 * only together with the outline that filled it.
 */
#include "ui/fonts/scanline/SDFOutline.h"

#include "ui/core/diagnostics/D.h"

namespace Pravix {

namespace {

/// The length, in rows, of the segments that curves are cut into.
constexpr double TARGET_SEGMENT_ROWS = 1.5;
constexpr int MAX_CONTOURS = 1024;
constexpr int MAX_ROWS = 16384;
/// Pairs of segments that merging may test for a crossing. Every pair of contours is tested, so a damaged glyph of
/// many long contours took half a minute; the most intricate glyphs of real typefaces take well under a million.
constexpr int64_t MAX_CROSSING_TESTS = 16 << 20;

}  // namespace

void SDFScanline::AddSegment(int segmentIndex) {
    if (m_segmentCount == MAX_SEGMENT_COUNT) {
        throw std::out_of_range(
            fmt::format("Scanline has exceeded the max segment count! Max count: {}", MAX_SEGMENT_COUNT));
    }
    m_segments[m_segmentCount++] = segmentIndex;
}

void SDFScanline::AddIntersection(const SDFSegment& segment) {
    const double x = segment.p0.x + segment.direction.x * ((m_y - segment.p0.y) / segment.direction.y);
    // Negated so that NaN, which fails both comparisons, is dropped along with negative and
    // infinite values.
    if (!(x >= 0 && x < std::numeric_limits<double>::max())) {
        D::E("INVALID INTERSECTION DISCARDED! Value", x);
        return;
    }
    if (m_intersectionCount == MAX_INTERSECTION_COUNT) {
        throw std::out_of_range(
            fmt::format("Scanline has exceeded the max intersection count! Max count: {}", MAX_INTERSECTION_COUNT));
    }
    size_t place = m_intersectionCount++;
    // Shifts larger values up by one to keep the row ascending: 3 put into 1, 4 moves the 4 and
    // lands between them. Equal crossings are both kept.
    for (; place > 0 && m_intersections[place - 1] > x; --place) m_intersections[place] = m_intersections[place - 1];
    m_intersections[place] = x;
}

SDFOutline::SDFOutline(const ISDFConfig& config)
    : m_range(config.Range()), m_scanlineHeight(config.PixelToGlyphScale().y) {
    Allocate(config.ContourCount(), config.TotalHeight());
    // Needs the block, since the config's points land in it at once, and must come before merging
    // and scanning, which read them.
    m_isComplete = config.BuildOutline(*this);
    ProcessContours();
    for (const SDFContour& contour : m_contours) {
        if (!contour.IsValid()) continue;
        for (const SDFSegment& segment : contour.Segments()) {
            if (segment.sqrLength != 0) Scan(segment);
        }
    }
}

void SDFOutline::Allocate(int contourCount, int rowCount) {
    constexpr int RUN = SDFContour::SEGMENT_BUFFER_SIZE;
    if (contourCount < 0 || contourCount > MAX_CONTOURS || rowCount < 1 || rowCount > MAX_ROWS)
        throw std::out_of_range(fmt::format("No room for {} contours in {} rows", contourCount, rowCount));

    const int segmentsAt = contourCount * int{sizeof(SDFContour)};
    const int scanlinesAt = segmentsAt + contourCount * RUN * int{sizeof(SDFSegment)};
    m_memory = NativeMemory<>(scanlinesAt + rowCount * int{sizeof(SDFScanline)});
    m_contours = {reinterpret_cast<SDFContour*>(m_memory.Ptr()), size_t(contourCount)};
    // Each contour owns a fixed run of this span, so a segment's distance from its start is an
    // index valid for the whole outline, as Scan stores it.
    m_segments = {reinterpret_cast<SDFSegment*>(m_memory.Ptr() + segmentsAt), size_t(contourCount) * RUN};
    m_scanlines = {reinterpret_cast<SDFScanline*>(m_memory.Ptr() + scanlinesAt), size_t(rowCount)};

    for (int i = 0; i < contourCount; ++i)
        std::construct_at(&m_contours[i], m_segments.subspan(i * RUN).first<RUN>(), m_range);
    for (int i = 0; i < rowCount; ++i) std::construct_at(&m_scanlines[i], m_scanlineHeight * i);
}

void SDFOutline::AddSegment(std::span<const Double2> points) {
    if (m_currentContour >= m_contours.size())
        throw std::out_of_range(fmt::format("The outline has more than its {} contours", m_contours.size()));
    m_contours[m_currentContour].AddSegment(points, TARGET_SEGMENT_ROWS * m_scanlineHeight);
}

void SDFOutline::ProcessContours() {
    for (SDFContour& contour : m_contours) contour.Validate();
    const int last = static_cast<int>(m_contours.size()) - 1;
    int64_t tests = 0;
    for (int a = last - 1; a >= 0; --a) {
        for (int b = last; b > a; --b) {
            if (!m_contours[a].IsValid() || !m_contours[b].IsValid()) continue;
            // Counted before the test is made, so too large an outline throws before the work:
            // pairs of 100 by 100 segments add 10000 each, and the 1678th throws.
            tests += std::ssize(m_contours[a].Segments()) * std::ssize(m_contours[b].Segments());
            if (tests > MAX_CROSSING_TESTS)
                throw std::out_of_range("The outline's contours are too many to merge where they cross");
            m_hasIntersectingContours |= SDFContour::CombineIfIntersecting(m_contours[a], m_contours[b]);
        }
    }
}

void SDFOutline::Scan(const SDFSegment& segment) {
    const auto [minY, maxY] = std::minmax(segment.p0.y, segment.p1.y);
    // With rows 2 apart and a range of 3, a segment from y 5 to 8 enters rows 1 to 5. Rows stay
    // doubles until clamped to the grid, so a far-off segment overflows no integer; one wholly
    // outside gives an empty loop.
    const double firstRow = std::max(std::ceil((minY - m_range) / m_scanlineHeight), 0.0);
    const double lastRow = std::min(std::floor((maxY + m_range) / m_scanlineHeight), m_scanlines.size() - 1.0);
    for (double row = firstRow; row <= lastRow; ++row) {
        SDFScanline& scanline = m_scanlines[static_cast<size_t>(row)];
        scanline.AddSegment(static_cast<int>(&segment - m_segments.data()));
        // The upper end is left out, so a corner where two rising segments meet counts once. A
        // level segment has no crossing, which also keeps AddIntersection from dividing by zero.
        if (minY <= scanline.Y() && scanline.Y() < maxY) scanline.AddIntersection(segment);
    }
}

const SDFScanline& SDFOutline::GetScanline(int index) const {
    if (index < 0 || index >= std::ssize(m_scanlines))
        throw std::out_of_range(fmt::format("Scanline count: {} Index: {}", m_scanlines.size(), index));
    return m_scanlines[index];
}

double SDFOutline::GetSqrDistance(Double2 point, const SDFScanline& scanline) const {
    double nearest = std::numeric_limits<double>::max();
    for (const int index : scanline.Segments()) {
        const SDFSegment& segment = m_segments[index];
        if (segment.xMin < point.x && point.x < segment.xMax)
            nearest = std::min(nearest, segment.GetSqrDistance(point));
    }
    return nearest;
}

}  // namespace Pravix
