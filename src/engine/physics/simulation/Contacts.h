#pragma once

#include "engine/entities/Entity.h"
#include "engine/physics/colliders/ColliderKey.h"
#include "engine/physics/colliders/PhysicsMaterial.h"

namespace engine {

/// One side of a contact or an overlap: a leaf of a body.
struct BodyLeaf {
    /// The index in `PhysicsWorld::Bodies`.
    int body = 0;
    Entity entity;
    ColliderKey key;
};

struct ContactPoint {
    /// On A's surface, in world space.
    float3 position;
    /// How far A may still move against the normal there; negative when it is in too deep.
    float distance = 0;
};

/// Two leaves that touch, or will within this step. A is always dynamic.
struct ContactManifold {
    static constexpr size_t MAX_POINTS = 8;

    BodyLeaf a;
    BodyLeaf b;
    /// Points out of B, toward A.
    float3 normal;
    std::array<ContactPoint, MAX_POINTS> points;
    /// At least one; the first is the nearest.
    size_t pointCount = 0;
    /// Of the two leaves together.
    PhysicsMaterial material;
    bool isOnTriangle = false;
    /// The solver ignores a disabled manifold, and it raises no event.
    bool disabled = false;

    std::span<const ContactPoint> Points() const { return {points.data(), pointCount}; }
};

/// Two leaves touched in the last step, and one of them asks for events. A mesh counts as one leaf: the triangle that
/// pushed hardest speaks for it.
struct CollisionEvent {
    BodyLeaf a;
    BodyLeaf b;
    /// Points out of B, toward A.
    float3 normal;
    float3 averageContactPoint;
    float impulse = 0;
};

/// Two bodies overlapped at the start of the last step, in a leaf that is a trigger. A is one that moves.
struct TriggerEvent {
    BodyLeaf a;
    BodyLeaf b;
};

}  // namespace engine
