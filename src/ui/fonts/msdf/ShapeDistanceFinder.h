#pragma once

#include "ui/fonts/msdf/EdgeSelectors.h"
#include "ui/fonts/msdf/ShapeMSDF.h"

namespace Pravix::MSDF {

/// Decides which selector sees each contour, and makes one result of theirs.
class IContourCombiner {
public:
    virtual ~IContourCombiner() = default;

    virtual void Reset(Float2 point) = 0;
    virtual IEdgeSelector& EdgeSelector(int contourIndex) = 0;
    virtual Distances Distance() const = 0;
};

/// One selector for all contours, which is right as long as none overlap.
class SimpleContourCombiner final : public IContourCombiner {
public:
    explicit SimpleContourCombiner(std::unique_ptr<IEdgeSelector> selector) : m_edgeSelector(std::move(selector)) {}

    void Reset(Float2 point) override { m_edgeSelector->Reset(point); }
    IEdgeSelector& EdgeSelector(int) override { return *m_edgeSelector; }
    Distances Distance() const override { return m_edgeSelector->Distance(); }

private:
    std::unique_ptr<IEdgeSelector> m_edgeSelector;
};

/// A selector for each contour. Overlapping contours are not supported: making one throws `NotSupportedError`.
class OverlappingContourCombiner final : public IContourCombiner {
public:
    explicit OverlappingContourCombiner(const ShapeMSDF& shape);

    /// Makes the distances as far outside as can be; a fourth one becomes 0.
    static void InitDistance(std::span<float> values);
    /// The only distance, or the median of the first three.
    static float ResolveDistance(std::span<const float> values);

    void Reset(Float2 point) override;
    IEdgeSelector& EdgeSelector(int contourIndex) override { return *m_edgeSelectors.at(contourIndex); }
    Distances Distance() const override;

private:
    std::vector<std::unique_ptr<IEdgeSelector>> m_edgeSelectors;
};

/// Measures a shape, which must not change meanwhile. It is fastest when each point lies near the previous one.
class ShapeDistanceFinder {
public:
    ShapeDistanceFinder(const ShapeMSDF& shape, std::unique_ptr<IContourCombiner> contourCombiner);

    Distances FindDistance(Float2 origin);

private:
    const ShapeMSDF& m_shape;
    std::unique_ptr<IContourCombiner> m_contourCombiner;
    std::vector<EdgeCache> m_edgeCache;
};

}  // namespace Pravix::MSDF
