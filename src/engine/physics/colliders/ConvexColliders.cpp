/*
 * Turns spheres, capsules, boxes and hulls into a `ConvexShape` at a given placement, on which the
 * leaf queries and the bounds rest. Spheres and capsules work their shape out of a few numbers at
 * each call, while boxes and hulls build a `ConvexHull` once in the constructor and only place it
 * afterwards. Such a shape points into that hull, so it must not outlive the colliders that share
 * it.
 */
#include "engine/physics/colliders/ConvexColliders.h"

#include "engine/physics/geometry/ConvexHull.h"

namespace engine {

// The key is ignored, since nothing lies below this collider to choose from, so a leaf always
// comes back.
std::optional<ColliderLeaf> ConvexCollider::FindLeaf(ColliderKey, const Placement& placement) {
    return ColliderLeaf{ShapeAt(placement), this};
}

void ConvexCollider::CollectLeaves(const Placement& placement, const SweptBox& region,
                                   std::vector<ColliderLeaf>& leaves) {
    const ConvexShape shape = ShapeAt(placement);
    // Only the shape's box is tested, so a leaf may be listed though the region misses the shape
    // itself.
    if (region.Touches(shape.Bounds())) leaves.push_back({shape, this});
}

SphereCollider::SphereCollider(const SphereGeometry& geometry, const CollisionFilter& filter,
                               const PhysicsMaterial& material)
    : ConvexCollider(filter, material), m_geometry(geometry) {}

// The shape is in world space, so the radius has to be scaled along with the centre: 0.5 at a
// scale of 2 becomes 1.
ConvexShape SphereCollider::ShapeAt(const Placement& placement) const {
    return ConvexShape::Sphere(placement.ToWorld(m_geometry.center), m_geometry.radius * placement.scale);
}

MassProperties SphereCollider::GetMassProperties() const {
    return MassProperties::OfSphere(m_geometry.center, m_geometry.radius);
}

ColliderPtr SphereCollider::Clone() const {
    return std::make_shared<SphereCollider>(*this);
}

CapsuleCollider::CapsuleCollider(const CapsuleGeometry& geometry, const CollisionFilter& filter,
                                 const PhysicsMaterial& material)
    : ConvexCollider(filter, material), m_geometry(geometry) {}

ConvexShape CapsuleCollider::ShapeAt(const Placement& placement) const {
    return ConvexShape::Capsule(placement.ToWorld(m_geometry.vertex0), placement.ToWorld(m_geometry.vertex1),
                                m_geometry.radius * placement.scale);
}

MassProperties CapsuleCollider::GetMassProperties() const {
    return MassProperties::OfCapsule(m_geometry.vertex0, m_geometry.vertex1, m_geometry.radius);
}

ColliderPtr CapsuleCollider::Clone() const {
    return std::make_shared<CapsuleCollider>(*this);
}

BoxCollider::BoxCollider(const BoxGeometry& geometry, const CollisionFilter& filter, const PhysicsMaterial& material)
    : ConvexCollider(filter, material),
      m_geometry(geometry),
      m_hull(std::make_shared<ConvexHull>(ConvexHull::Box(geometry.center, geometry.orientation, geometry.size))) {}

ConvexShape BoxCollider::ShapeAt(const Placement& placement) const {
    return ConvexShape::Hull(*m_hull, placement);
}

MassProperties BoxCollider::GetMassProperties() const {
    return MassProperties::OfBox(m_geometry.center, m_geometry.orientation, m_geometry.size);
}

// The copy shares the hull, which is const, so neither collider can change it for the other.
ColliderPtr BoxCollider::Clone() const {
    return std::make_shared<BoxCollider>(*this);
}

HullCollider::HullCollider(std::span<const float3> points, const CollisionFilter& filter,
                           const PhysicsMaterial& material)
    : ConvexCollider(filter, material), m_hull(std::make_shared<ConvexHull>(ConvexHull::Around(points))) {}

ConvexShape HullCollider::ShapeAt(const Placement& placement) const {
    return ConvexShape::Hull(*m_hull, placement);
}

// The bounds include the hull's skin. The box lies along the collider's own axes, so the same
// points turned another way can give a different inertia.
MassProperties HullCollider::GetMassProperties() const {
    const Aabb bounds = Bounds();
    return MassProperties::OfBox(bounds.Center(), {}, bounds.Size());
}

ColliderPtr HullCollider::Clone() const {
    return std::make_shared<HullCollider>(*this);
}

}  // namespace engine
