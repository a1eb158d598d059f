/*
 * Finds the distance from a point to the nearest edges, for one channel or for three. `Reset`
 * moves a selector to a new point, `AddSegment` then offers it an edge with its two neighbours,
 * and the distance is read after that. What was found at the last point is loosened by the way
 * moved instead of being dropped. Together with the `EdgeCache` of an edge, this lets edges that
 * are too far away be skipped without measuring them.
 */
#include "ui/fonts/msdf/EdgeSelectors.h"

namespace Pravix::MSDF {

namespace {

// A distance to an edge changes by no more than the point moves. The small surplus keeps rounding
// from making that limit too tight.
constexpr float DISTANCE_DELTA_FACTOR = 1.001f;

/// The most by which any distance can differ between two points.
float Delta(Float2 from, Float2 to) {
    return DISTANCE_DELTA_FACTOR * Float2::Distance(from, to);
}

void Loosen(SignedDistance& bound, float delta) {
    // Moves the distance away from 0 and keeps its sign: with a delta of 1, -3 becomes -4.
    bound.distance += bound.distance < 0 ? -delta : delta;
}

/// The distance to the ray that goes on from an edge's end, if the point lies beside it and that is nearer.
std::optional<float> GetPseudoDistance(float distance, Float2 fromEnd, Float2 ray) {
    // `ray` must have length one for the cross product to be a distance.
    const float pseudo = Float2::Cross(fromEnd, ray);
    if (Float2::Dot(fromEnd, ray) > 0 && std::abs(pseudo) < std::abs(distance)) return pseudo;
    return std::nullopt;
}

/// The distances from a point to an edge and to its two extensions.
class Measurement {
public:
    Measurement(Float2 point, EdgeCache& cache, const EdgeSegment& previous, const EdgeSegment& segment,
                const EdgeSegment& next)
        : m_segment(segment) {
        m_distance = segment.GetSignedDistance(point, m_param);
        const float distance = m_distance.distance;
        const Float2 fromStart = point - segment.GetPoint(0);
        const Float2 fromEnd = point - segment.GetPoint(1);
        const Float2 startDirection = segment.GetDirection(0).Normalized();
        const Float2 endDirection = segment.GetDirection(1).Normalized();

        cache.point = point;
        cache.absDistance = std::abs(distance);
        // How far the point lies on this edge's side of a line through the corner, set at right
        // angles to the mean of the two directions. That line divides the space at the corner, so
        // that the extension of an edge counts on its own side.
        cache.aDomainDistance =
            Float2::Dot(fromStart, (previous.GetDirection(1).Normalized() + startDirection).Normalized());
        cache.bDomainDistance = -Float2::Dot(fromEnd, (endDirection + next.GetDirection(0).Normalized()).Normalized());
        if (cache.aDomainDistance > 0) {
            // The ray runs backward from the start, which flips the sign of the cross product, so
            // it is flipped back. With an edge going up from (0, 0) after one going right, the
            // point (2, -1) has the true distance 2.24 and the pseudo distance 2.
            if (const auto backward = GetPseudoDistance(distance, fromStart, -startDirection))
                m_startPseudo = -*backward;
            cache.aPseudoDistance = m_startPseudo.value_or(distance);
        }
        // On the far side the cached pseudo distance keeps its old value, which `IsEdgeRelevant`
        // does not read while the domain distance is not positive.
        if (cache.bDomainDistance > 0) {
            m_endPseudo = GetPseudoDistance(distance, fromEnd, endDirection);
            cache.bPseudoDistance = m_endPseudo.value_or(distance);
        }
    }

    void AddTo(PseudoDistanceSelectorBase& channel) const {
        // The channel keeps the address of the edge itself, not of this object, so the edge must
        // live until the distance has been computed.
        channel.AddEdgeTrueDistance(&m_segment, m_distance, m_param);
        if (m_startPseudo) channel.AddEdgePseudoDistance(*m_startPseudo);
        if (m_endPseudo) channel.AddEdgePseudoDistance(*m_endPseudo);
    }

private:
    const EdgeSegment& m_segment;
    SignedDistance m_distance;
    float m_param = 0;
    std::optional<float> m_startPseudo;
    std::optional<float> m_endPseudo;
};

}  // namespace

void TrueDistanceSelector::Reset(Float2 point) {
    // The old minimum plus the way moved is still an upper limit for the distance at the new
    // point, and can rule out edges before one has been measured there.
    Loosen(m_minDistance, Delta(std::exchange(m_point, point), point));
}

void TrueDistanceSelector::AddSegment(EdgeCache& cache, const EdgeSegment&, const EdgeSegment& segment,
                                      const EdgeSegment&) {
    // The edge cannot be nearer than its cached distance less the way moved since. With 10 in the
    // cache and a delta of 2 it is at least 8 away, and is skipped if the minimum is 7.5. The
    // cache then keeps its old point, from which the next delta is measured.
    if (cache.absDistance - Delta(cache.point, m_point) > std::abs(m_minDistance.distance)) return;
    float param = 0;
    const SignedDistance distance = segment.GetSignedDistance(m_point, param);
    m_minDistance = std::min(m_minDistance, distance);
    cache.point = m_point;
    cache.absDistance = std::abs(distance.distance);
}

void TrueDistanceSelector::Merge(const IEdgeSelector& other) {
    // The cast throws `std::bad_cast` for a selector of another kind.
    m_minDistance = std::min(m_minDistance, dynamic_cast<const TrueDistanceSelector&>(other).m_minDistance);
}

void PseudoDistanceSelectorBase::Reset(float delta) {
    Loosen(m_minTrueDistance, delta);
    // A pseudo distance counts only if it is nearer than the true one, so the loosened true
    // distance is a limit for both signs.
    m_minPositivePseudoDistance = std::abs(m_minTrueDistance.distance);
    m_minNegativePseudoDistance = -m_minPositivePseudoDistance;
    m_nearEdge = nullptr;
    m_nearEdgeParam = 0;
}

bool PseudoDistanceSelectorBase::IsEdgeRelevant(const EdgeCache& cache, Float2 point) const {
    const float delta = Delta(cache.point, point);
    const auto isEndRelevant = [&](float domain, float pseudo) {
        // So close to the dividing line, the point may have changed sides since the edge was
        // measured, so the cached side cannot be relied on.
        if (std::abs(domain) < delta) return true;
        // Each sign has its own minimum, and the cached value is moved toward 0 by `delta` before
        // it is compared with it.
        return domain > 0 && (pseudo < 0 ? pseudo + delta >= m_minNegativePseudoDistance
                                         : pseudo - delta <= m_minPositivePseudoDistance);
    };
    return cache.absDistance - delta <= std::abs(m_minTrueDistance.distance) ||
           isEndRelevant(cache.aDomainDistance, cache.aPseudoDistance) ||
           isEndRelevant(cache.bDomainDistance, cache.bPseudoDistance);
}

void PseudoDistanceSelectorBase::AddEdgeTrueDistance(const EdgeSegment* edge, SignedDistance distance, float param) {
    // At equal distances the tie-breaker decides, and if that is equal too, the earlier edge
    // stays.
    if (!(distance < m_minTrueDistance)) return;
    m_minTrueDistance = distance;
    m_nearEdge = edge;
    m_nearEdgeParam = param;
}

void PseudoDistanceSelectorBase::AddEdgePseudoDistance(float distance) {
    // A distance of 0 counts for both signs.
    if (distance <= 0) m_minNegativePseudoDistance = std::max(m_minNegativePseudoDistance, distance);
    if (distance >= 0) m_minPositivePseudoDistance = std::min(m_minPositivePseudoDistance, distance);
}

void PseudoDistanceSelectorBase::Merge(const PseudoDistanceSelectorBase& other) {
    AddEdgeTrueDistance(other.m_nearEdge, other.m_minTrueDistance, other.m_nearEdgeParam);
    m_minNegativePseudoDistance = std::max(m_minNegativePseudoDistance, other.m_minNegativePseudoDistance);
    m_minPositivePseudoDistance = std::min(m_minPositivePseudoDistance, other.m_minPositivePseudoDistance);
}

float PseudoDistanceSelectorBase::ComputeDistance(Float2 point) const {
    // The nearest edge decides the side, and the minimum of the other sign is ignored: with a true
    // distance of -2 and minima of -1.5 and 0.3, the result starts from -1.5.
    const float nearest = m_minTrueDistance.distance < 0 ? m_minNegativePseudoDistance : m_minPositivePseudoDistance;
    if (!m_nearEdge) return nearest;
    // The nearest edge's own extension is tried without regard to the dividing lines at its
    // corners.
    const float extended = m_nearEdge->DistanceToPseudoDistance(m_minTrueDistance, point, m_nearEdgeParam).distance;
    return std::abs(extended) < std::abs(nearest) ? extended : nearest;
}

void PseudoDistanceSelector::Reset(Float2 point) {
    // `std::exchange` stores the new point and returns the old one, so both ends of the move are
    // at hand in one expression.
    m_channel.Reset(Delta(std::exchange(m_point, point), point));
}

void PseudoDistanceSelector::AddSegment(EdgeCache& cache, const EdgeSegment& previous, const EdgeSegment& segment,
                                        const EdgeSegment& next) {
    if (m_channel.IsEdgeRelevant(cache, m_point)) Measurement(m_point, cache, previous, segment, next).AddTo(m_channel);
}

void PseudoDistanceSelector::Merge(const IEdgeSelector& other) {
    m_channel.Merge(dynamic_cast<const PseudoDistanceSelector&>(other).m_channel);
}

void MultiDistanceSelector::Reset(Float2 point) {
    const float delta = Delta(std::exchange(m_point, point), point);
    for (PseudoDistanceSelectorBase& channel : m_channels) channel.Reset(delta);
}

void MultiDistanceSelector::AddSegment(EdgeCache& cache, const EdgeSegment& previous, const EdgeSegment& segment,
                                       const EdgeSegment& next) {
    // The channels share one cache per edge, so as soon as one of them needs the edge, it is
    // measured once and passed to all the channels of its colour. A black edge feeds none and is
    // skipped.
    bool relevant = false;
    for (int i = 0; i < COLOR_CHANNELS && !relevant; ++i)
        relevant = HasChannel(segment.color, i) && m_channels[i].IsEdgeRelevant(cache, m_point);
    if (!relevant) return;

    const Measurement measurement(m_point, cache, previous, segment, next);
    for (int i = 0; i < COLOR_CHANNELS; ++i) {
        if (HasChannel(segment.color, i)) measurement.AddTo(m_channels[i]);
    }
}

Distances MultiDistanceSelector::Distance() const {
    Distances distances{};
    for (int i = 0; i < COLOR_CHANNELS; ++i) distances[i] = m_channels[i].ComputeDistance(m_point);
    return distances;
}

void MultiDistanceSelector::Merge(const IEdgeSelector& other) {
    const auto& otherChannels = dynamic_cast<const MultiDistanceSelector&>(other).m_channels;
    for (int i = 0; i < COLOR_CHANNELS; ++i) m_channels[i].Merge(otherChannels[i]);
}

SignedDistance MultiDistanceSelector::TrueDistance() const {
    // The nearest edge of any channel, with ties settled as between edges.
    return std::min({m_channels[0].TrueDistance(), m_channels[1].TrueDistance(), m_channels[2].TrueDistance()});
}

Distances MultiAndTrueDistanceSelector::Distance() const {
    Distances distances = MultiDistanceSelector::Distance();
    // The last slot takes the plain signed distance to the nearest edge, without extensions.
    distances.back() = TrueDistance().distance;
    return distances;
}

}  // namespace Pravix::MSDF
