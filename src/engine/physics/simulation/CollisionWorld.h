#pragma once

#include "engine/physics/simulation/RigidBody.h"

namespace engine {

/// What a cast met first.
struct CastHit {
    /// How much of the way comes before it, from 0 to 1.
    float fraction = 0;
    /// On the surface that was hit.
    float3 position;
    float3 surfaceNormal;
    int bodyIndex = -1;
    Entity entity;
    ColliderKey colliderKey;
    /// The leaf of the cast collider that hit.
    ColliderKey queryColliderKey;
    PhysicsMaterial material;
};

/// Bodies, and the questions that can be asked about where they are.
///
/// A cast meets whatever its filter lets it, triggers included. One that starts inside something hits it at a fraction
/// of zero; one that starts resting on something hits it only by moving into it.
class CollisionWorld {
public:
    /// The first `movingCount` are those that move.
    void SetBodies(std::vector<RigidBody> bodies, size_t movingCount);

    std::span<RigidBody> Bodies() { return m_bodies; }
    std::span<const RigidBody> Bodies() const { return m_bodies; }
    size_t MovingCount() const { return m_movingCount; }
    std::optional<int> IndexOf(Entity entity) const;

    std::optional<CastHit> CastRay(float3 start, float3 end, const CollisionFilter& filter = {}) const;
    std::optional<CastHit> CastSphere(float radius, float3 start, float3 end, const CollisionFilter& filter = {}) const;
    /// Each leaf of the collider meets what its own filter lets it.
    std::optional<CastHit> CastCollider(Collider& collider, quaternion orientation, float3 start, float3 end) const;
    /// The collider's shape, meeting what `filter` lets it, whatever its own filters.
    std::optional<CastHit> CastCollider(Collider& collider, quaternion orientation, float3 start, float3 end,
                                        const CollisionFilter& filter) const;

    /// Appends the indices of the static bodies that may be within `region`.
    void FindStaticBodies(const SweptBox& region, std::vector<int>& found) const;

private:
    template <class Test>
    std::optional<CastHit> Cast(const SweptBox& region, const CollisionFilter& filter, Test test) const;
    std::optional<CastHit> CastShape(const ConvexShape& shape, float3 motion, const CollisionFilter& filter) const;
    /// With the filter that `filterOf` gives each leaf.
    template <class FilterOf>
    std::optional<CastHit> CastLeaves(Collider& collider, quaternion orientation, float3 start, float3 end,
                                      FilterOf filterOf) const;

    std::vector<RigidBody> m_bodies;
    size_t m_movingCount = 0;
    std::vector<Aabb> m_staticBounds;
    BoundsTree m_staticTree;
};

/// The box around a body's collider; empty when it has none.
Aabb BoundsInWorld(const RigidBody& body);

}  // namespace engine
