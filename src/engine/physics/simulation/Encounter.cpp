#include "engine/physics/simulation/Encounter.h"

namespace engine {

namespace {

/// Shapes this near are in contact, whichever way they move.
constexpr float NEAR = 0.01f;
/// Pieces of ground whose heights differ by less than this are one surface.
constexpr float SEAM_HEIGHT = 0.005f;
/// A contact whose normal is at least this near to a face's, as a cosine, is with that face.
constexpr float FACE_COSINE = 0.999f;
constexpr float SAME_DIRECTION_COSINE = 0.99999f;
/// The end of a capsule lies along an edge when its own normal is at least this near to the contact's.
constexpr float ALONG_EDGE_COSINE = 0.99f;
/// Points that are this much farther off than the nearest one are left out of a manifold.
constexpr float POINT_RANGE = 0.25f;

/// Ground that a leaf has been found to rest on: it stays in front of this plane.
struct Support {
    float3 point;
    float3 normal;

    float HeightOf(float3 other) const { return glm::dot(other - point, normal); }

    /// Contacts in the same direction do not hide each other: a long body lies on all of them.
    bool Hides(const Separation& other) const {
        return HeightOf(other.point) <= SEAM_HEIGHT && glm::dot(normal, other.normal) < SAME_DIRECTION_COSINE;
    }
};

bool LooksAlong(const Facet& facet, float3 direction) {
    return facet.IsPolygon() && glm::dot(facet.normal, direction) >= FACE_COSINE;
}

/// Gathers the points of one manifold. They are found with the moving shape at its impact, and then taken back to
/// where it is now.
class ManifoldBuilder {
public:
    ManifoldBuilder(const ConvexShape& moving, const Encounter& encounter, float3 normal)
        : m_travel(encounter.shift * encounter.impact.fraction),
          m_moving(moving.Moved(m_travel)),
          m_target(encounter.target),
          m_nearest(encounter.impact.separation),
          m_manifold{.a = encounter.a,
                     .b = encounter.b,
                     .normal = normal,
                     .material = encounter.material,
                     .isOnTriangle = encounter.target.IsTriangle()} {}

    ContactManifold Build() {
        if (m_moving.Corners().size() != 1) AddSpreadPoints();
        if (m_manifold.pointCount == 0) AddNearestPoint();

        const std::span<ContactPoint> points(m_manifold.points.data(), m_manifold.pointCount);
        std::ranges::sort(points, {}, &ContactPoint::distance);
        while (points[m_manifold.pointCount - 1].distance > points.front().distance + POINT_RANGE) {
            --m_manifold.pointCount;
        }
        return m_manifold;
    }

private:
    void AddSpreadPoints() {
        const float3 normal = m_manifold.normal;
        Facet own = m_moving.FacetToward(-normal);
        Facet other = m_target.FacetToward(normal);
        if (LooksAlong(other, normal)) {
            own.ClipTo(other);
            for (const float3& corner : own.Corners()) Add(corner, other.corners[0]);
        } else if (LooksAlong(own, -normal)) {
            other.ClipTo(own);
            for (const float3& corner : other.Corners()) {
                const float gap = glm::dot(own.corners[0] - corner, own.normal) / glm::dot(normal, own.normal);
                Add(corner + normal * gap, corner);
            }
        } else {
            AddNearestPoint();
            if (m_moving.IsRound()) AddEndsAlongEdge();
        }
    }

    void AddEndsAlongEdge() {
        for (const float3& end : m_moving.Corners()) {
            const Separation separation = Separate(ConvexShape::Sphere(end, m_moving.Radius()), m_target);
            if (glm::dot(separation.normal, m_manifold.normal) < ALONG_EDGE_COSINE) continue;
            Add(end, separation.point - separation.normal * m_target.Radius());
        }
    }

    void AddNearestPoint() {
        Add(m_nearest.point + m_nearest.normal * (m_nearest.distance + m_moving.Radius()),
            m_nearest.point - m_nearest.normal * m_target.Radius());
    }

    /// Takes a point of each core. A full manifold keeps its nearest points.
    void Add(float3 own, float3 other) {
        const float3 position = own - m_travel - m_manifold.normal * m_moving.Radius();
        const ContactPoint point{position, glm::dot(position - other, m_manifold.normal) - m_target.Radius()};
        if (m_manifold.pointCount < ContactManifold::MAX_POINTS) {
            m_manifold.points[m_manifold.pointCount++] = point;
            return;
        }
        ContactPoint& farthest = *std::ranges::max_element(m_manifold.points, {}, &ContactPoint::distance);
        if (point.distance < farthest.distance) farthest = point;
    }

    float3 m_travel;
    ConvexShape m_moving;
    const ConvexShape& m_target;
    Separation m_nearest;
    ContactManifold m_manifold;
};

/// Whether a hidden target's face comes up out of the ground ahead of the moving shape, as a ramp does at its foot.
bool RisesAhead(const Facet& face, const Support& ground, const ConvexShape& moving, const Encounter& encounter) {
    if (!face.IsPolygon()) return false;
    const float3 skin = face.normal * encounter.target.Radius();
    const bool rises = std::ranges::any_of(face.Corners(),
                                           [&](float3 corner) { return ground.HeightOf(corner + skin) > SEAM_HEIGHT; });
    const float gap = glm::dot(moving.Support(-face.normal) - face.corners[0] - skin, face.normal) - moving.Radius();
    return rises && gap >= std::min(encounter.impact.separation.distance, 0.0f) - SEAM_HEIGHT;
}

}  // namespace

std::optional<Impact> Foresee(const ConvexShape& moving, const LeafMotion& motion, const ConvexShape& target) {
    const Separation now = Separate(moving, target);
    if (now.distance <= NEAR + motion.swing) return Impact{0, now};
    if (now.distance <= -glm::dot(motion.shift, now.normal)) {
        if (const std::optional<Impact> impact = Sweep(moving, motion.shift, target)) return impact;
    }
    // Another contact may yet turn the shape toward a face close by. An edge that it would pass is left alone.
    if (now.distance <= Encounter::RANGE && LooksAlong(target.FacetToward(now.normal), now.normal)) {
        return Impact{0, now};
    }
    return std::nullopt;
}

void ResolveEncounters(const ConvexShape& moving, std::span<Encounter> encounters,
                       std::vector<ContactManifold>& contacts) {
    // What touches comes first, the deepest in front; then what is hit on the way; then what is only close by.
    std::ranges::stable_sort(encounters, {}, [](const Encounter& encounter) {
        const float distance = encounter.impact.separation.distance;
        return std::tuple(distance > NEAR, encounter.impact.fraction, distance);
    });

    std::vector<Support> supports;
    for (const Encounter& encounter : encounters) {
        Separation meeting = encounter.impact.separation;
        const Facet face = encounter.target.FacetToward(meeting.normal);
        if (LooksAlong(face, meeting.normal)) meeting.normal = face.normal;

        if (encounter.isGround) {
            const auto ground = std::ranges::find_if(supports, [&](const Support& s) { return s.Hides(meeting); });
            if (ground == supports.end()) {
                supports.push_back({meeting.point, meeting.normal});
            } else if (RisesAhead(face, *ground, moving, encounter)) {
                meeting.normal = face.normal;
            } else {
                continue;
            }
        }
        contacts.push_back(ManifoldBuilder(moving, encounter, meeting.normal).Build());
    }
}

}  // namespace engine
