#pragma once

#include "foundation/memory/NativeMemory.h"
#include "ui/fonts/scanline/SDFConfig.h"
#include "ui/fonts/scanline/SDFContour.h"

namespace Pravix {

/// One row of pixels: the segments within range of it, and where the outline crosses it. A full row throws
/// `std::out_of_range`.
class SDFScanline {
public:
    static constexpr int MAX_INTERSECTION_COUNT = 255;
    static constexpr int MAX_SEGMENT_COUNT = 511;

    explicit SDFScanline(double y) : m_y(y) {}

    double Y() const { return m_y; }
    /// Ascending.
    std::span<const double> Intersections() const { return {m_intersections, m_intersectionCount}; }
    /// Indices into the segments of the whole outline.
    std::span<const int> Segments() const { return {m_segments, m_segmentCount}; }

    void AddSegment(int segmentIndex);
    /// A crossing left of the grid is dropped, with an error.
    void AddIntersection(const SDFSegment& segment);

private:
    double m_y;
    size_t m_intersectionCount = 0;
    size_t m_segmentCount = 0;
    double m_intersections[MAX_INTERSECTION_COUNT];
    int m_segments[MAX_SEGMENT_COUNT];
};

/// An outline flattened, with overlapping contours merged, and sorted into rows, all in one block of memory.
class SDFOutline final : private IOutline {
public:
    /// Throws `std::out_of_range` for an outline that outgrows its block.
    explicit SDFOutline(const ISDFConfig& config);

    /// False when the config could send only a part of its outline.
    bool IsComplete() const { return m_isComplete; }
    bool HasIntersectingContours() const { return m_hasIntersectingContours; }
    const SDFScanline& GetScanline(int index) const;
    /// To the nearest segment of the row. Very large when none is within range.
    double GetSqrDistance(Double2 point, const SDFScanline& scanline) const;

private:
    void AddSegment(std::span<const Double2> points) override;
    void EndContour() override { ++m_currentContour; }

    void Allocate(int contourCount, int rowCount);
    void ProcessContours();
    void Scan(const SDFSegment& segment);

    double m_range;
    double m_scanlineHeight;
    NativeMemory<> m_memory;
    std::span<SDFContour> m_contours;
    std::span<SDFSegment> m_segments;
    std::span<SDFScanline> m_scanlines;
    size_t m_currentContour = 0;
    bool m_isComplete = false;
    bool m_hasIntersectingContours = false;
};

}  // namespace Pravix
