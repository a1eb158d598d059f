#pragma once

#include "ui/fonts/msdf/EdgeSegment.h"

// A selector is shown every edge for one point after another, and keeps the nearest by its own measure. What it knew
// of the previous point lets it skip the edges that cannot be the nearest.

namespace Pravix::MSDF {

/// One distance for each channel of a field; the rest are 0.
using Distances = std::array<float, 4>;

/// What was found when an edge was last measured. "a" is its start and "b" its end.
struct EdgeCache {
    Float2 point;
    float absDistance = 0;
    float aDomainDistance = 0;  ///< How far `point` lay beyond that end.
    float bDomainDistance = 0;
    float aPseudoDistance = 0;
    float bPseudoDistance = 0;
};

class IEdgeSelector {
public:
    virtual ~IEdgeSelector() = default;

    virtual void Reset(Float2 point) = 0;
    virtual void AddSegment(EdgeCache& cache, const EdgeSegment& previous, const EdgeSegment& segment,
                            const EdgeSegment& next) = 0;
    virtual Distances Distance() const = 0;
    /// Takes in the edges that another selector of the same kind has seen for the same point.
    virtual void Merge(const IEdgeSelector& other) = 0;
};

/// The distance to the nearest point of the shape.
class TrueDistanceSelector final : public IEdgeSelector {
public:
    void Reset(Float2 point) override;
    void AddSegment(EdgeCache& cache, const EdgeSegment&, const EdgeSegment& segment, const EdgeSegment&) override;
    Distances Distance() const override { return {m_minDistance.distance}; }
    void Merge(const IEdgeSelector& other) override;

private:
    Float2 m_point;
    SignedDistance m_minDistance;
};

/// One channel of pseudo-distance, which goes on straight past the ends of an edge and so keeps corners sharp.
class PseudoDistanceSelectorBase {
public:
    /// The point has moved by at most `delta`.
    void Reset(float delta);
    bool IsEdgeRelevant(const EdgeCache& cache, Float2 point) const;
    void AddEdgeTrueDistance(const EdgeSegment* edge, SignedDistance distance, float param);
    void AddEdgePseudoDistance(float distance);
    void Merge(const PseudoDistanceSelectorBase& other);
    float ComputeDistance(Float2 point) const;
    SignedDistance TrueDistance() const { return m_minTrueDistance; }

private:
    SignedDistance m_minTrueDistance;
    float m_minNegativePseudoDistance = std::numeric_limits<float>::lowest();
    float m_minPositivePseudoDistance = std::numeric_limits<float>::max();
    const EdgeSegment* m_nearEdge = nullptr;
    float m_nearEdgeParam = 0;
};

/// The pseudo-distance to all edges, whatever their colours.
class PseudoDistanceSelector final : public IEdgeSelector {
public:
    void Reset(Float2 point) override;
    void AddSegment(EdgeCache& cache, const EdgeSegment& previous, const EdgeSegment& segment,
                    const EdgeSegment& next) override;
    Distances Distance() const override { return {m_channel.ComputeDistance(m_point)}; }
    void Merge(const IEdgeSelector& other) override;

private:
    Float2 m_point;
    PseudoDistanceSelectorBase m_channel;
};

/// For red, green and blue, the pseudo-distance to the edges that have that channel.
class MultiDistanceSelector : public IEdgeSelector {
public:
    void Reset(Float2 point) override;
    void AddSegment(EdgeCache& cache, const EdgeSegment& previous, const EdgeSegment& segment,
                    const EdgeSegment& next) override;
    Distances Distance() const override;
    void Merge(const IEdgeSelector& other) override;
    SignedDistance TrueDistance() const;

private:
    Float2 m_point;
    std::array<PseudoDistanceSelectorBase, COLOR_CHANNELS> m_channels;
};

/// Adds the true distance as a fourth channel.
class MultiAndTrueDistanceSelector final : public MultiDistanceSelector {
public:
    Distances Distance() const override;
};

}  // namespace Pravix::MSDF
