/*
 * Declares the solids that are one convex piece, whose bounds and leaves all come from one virtual
 * call, `ShapeAt`. A new kind of solid supplies that, its type, its mass and its clone; the base
 * does the rest in overrides that are final. Geometry is kept in the collider's own space and
 * placed anew at each call.
 */
#pragma once

#include "engine/physics/colliders/Collider.h"

namespace engine {

/// A collider that is its own only leaf.
class ConvexCollider : public SimpleCollider {
public:
    // Called anew for each query, so it must follow the geometry of the moment. The shape of a box
    // or hull borrows the collider's hull and is good only while that lives.
    virtual ConvexShape ShapeAt(const Placement& placement) const = 0;

    // The default placement leaves the box in the collider's own space.
    Aabb Bounds() const final { return ShapeAt({}).Bounds(); }
    std::optional<ColliderLeaf> FindLeaf(ColliderKey key, const Placement& placement = {}) final;
    void CollectLeaves(const Placement& placement, const SweptBox& region, std::vector<ColliderLeaf>& leaves) final;
    // One leaf needs no telling apart, so it spends no bits of a key.
    int KeyBits() const final { return 0; }

protected:
    using SimpleCollider::SimpleCollider;
};

struct SphereGeometry {
    float3 center;
    float radius = 0.5f;
};

class SphereCollider final : public ConvexCollider {
public:
    explicit SphereCollider(const SphereGeometry& geometry, const CollisionFilter& filter = {},
                            const PhysicsMaterial& material = {});

    const SphereGeometry& Geometry() const { return m_geometry; }

    ColliderType Type() const override { return ColliderType::SPHERE; }
    ConvexShape ShapeAt(const Placement& placement) const override;
    MassProperties GetMassProperties() const override;
    ColliderPtr Clone() const override;

private:
    SphereGeometry m_geometry;
};

struct CapsuleGeometry {
    /// The centres of the two round ends.
    float3 vertex0;
    float3 vertex1;
    // Reaches past both centres: with centres 1 apart and a radius of 0.5, the capsule is 2 long.
    float radius = 0.5f;
};

class CapsuleCollider final : public ConvexCollider {
public:
    explicit CapsuleCollider(const CapsuleGeometry& geometry, const CollisionFilter& filter = {},
                             const PhysicsMaterial& material = {});

    const CapsuleGeometry& Geometry() const { return m_geometry; }
    /// May be called while the collider is in use.
    void SetGeometry(const CapsuleGeometry& geometry) { m_geometry = geometry; }

    ColliderType Type() const override { return ColliderType::CAPSULE; }
    ConvexShape ShapeAt(const Placement& placement) const override;
    MassProperties GetMassProperties() const override;
    ColliderPtr Clone() const override;

private:
    CapsuleGeometry m_geometry;
};

struct BoxGeometry {
    float3 center;
    quaternion orientation;
    // Full edge lengths, not halves. The sign doesn't matter, as both the hull and the mass take
    // the absolute value.
    float3 size{1};
};

class BoxCollider final : public ConvexCollider {
public:
    explicit BoxCollider(const BoxGeometry& geometry, const CollisionFilter& filter = {},
                         const PhysicsMaterial& material = {});

    const BoxGeometry& Geometry() const { return m_geometry; }

    ColliderType Type() const override { return ColliderType::BOX; }
    ConvexShape ShapeAt(const Placement& placement) const override;
    MassProperties GetMassProperties() const override;
    ColliderPtr Clone() const override;

private:
    BoxGeometry m_geometry;
    // Made from `m_geometry` in the constructor. The two must stay in step, because the shape is
    // read from the hull but the mass from the geometry.
    std::shared_ptr<const ConvexHull> m_hull;
};

/// The smallest convex solid around some points. Its mass is spread as in the box around them.
class HullCollider final : public ConvexCollider {
public:
    /// Throws `std::invalid_argument` when the points enclose no volume.
    explicit HullCollider(std::span<const float3> points, const CollisionFilter& filter = {},
                          const PhysicsMaterial& material = {});

    ColliderType Type() const override { return ColliderType::CONVEX; }
    ConvexShape ShapeAt(const Placement& placement) const override;
    MassProperties GetMassProperties() const override;
    ColliderPtr Clone() const override;

private:
    // The points themselves are not kept: shape, bounds and mass all come from this.
    std::shared_ptr<const ConvexHull> m_hull;
};

}  // namespace engine
