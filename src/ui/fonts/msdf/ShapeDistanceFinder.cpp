/*
 * Measures a point against a shape by showing each edge, with its two neighbours, to the selector
 * the combiner names for its contour. The edge caches outlive the call, so a later point can
 * profit from an earlier one.
 */
#include "ui/fonts/msdf/ShapeDistanceFinder.h"

#include "foundation/math/M.h"

namespace Pravix::MSDF {

namespace {

constexpr const char* NO_OVERLAPS = "Overlapping contours are not supported";

}  // namespace

OverlappingContourCombiner::OverlappingContourCombiner(const ShapeMSDF&) {
    throw NotSupportedError(NO_OVERLAPS);
}

void OverlappingContourCombiner::InitDistance(std::span<float> values) {
    std::ranges::fill(values, SignedDistance().distance);
    // The fourth value is a true distance, which ResolveDistance leaves out of the median.
    if (values.size() == COLOR_CHANNELS + 1) values.back() = 0;
}

float OverlappingContourCombiner::ResolveDistance(std::span<const float> values) {
    return values.size() == 1 ? values[0] : M::Median(values[0], values[1], values[2]);
}

void OverlappingContourCombiner::Reset(Float2 point) {
    for (const auto& selector : m_edgeSelectors) selector->Reset(point);
}

Distances OverlappingContourCombiner::Distance() const {
    throw NotSupportedError(NO_OVERLAPS);
}

ShapeDistanceFinder::ShapeDistanceFinder(const ShapeMSDF& shape, std::unique_ptr<IContourCombiner> contourCombiner)
    : m_shape(shape), m_contourCombiner(std::move(contourCombiner)), m_edgeCache(shape.GetEdgeCount()) {}

Distances ShapeDistanceFinder::FindDistance(Float2 origin) {
    m_contourCombiner->Reset(origin);
    auto cache = m_edgeCache.begin();
    for (int index = 0; index < m_shape.ContourCount(); ++index) {
        const ContourMSDF& contour = m_shape.Contours()[index];
        // An empty contour has no last edge to start from, and it uses up no cache entries.
        if (contour.Segments().empty()) continue;
        IEdgeSelector& selector = m_contourCombiner->EdgeSelector(index);
        // Starting at the last edge closes the loop: edges 0, 1, 2 are measured in the order 2, 0,
        // 1. That order is the same for every point, so each cache entry stays with its edge.
        const EdgeSegment* previous = &*contour.Around(contour.SegmentCount() - 2);
        const EdgeSegment* current = &*contour.Segments().back();
        for (const Edge& next : contour.Segments()) {
            selector.AddSegment(*cache++, *previous, *current, *next);
            previous = std::exchange(current, &*next);
        }
    }
    return m_contourCombiner->Distance();
}

}  // namespace Pravix::MSDF
