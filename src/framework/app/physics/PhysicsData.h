#pragma once

#include "engine/physics/simulation/RigidBody.h"

namespace Tolvex {

/// Keeps a body's dynamic mass while it is kinematic.
struct StoredDynamicMass {
    float inverseMass = 0;
    float3 inverseInertia;

    StoredDynamicMass() = default;
    explicit StoredDynamicMass(const engine::PhysicsMass& mass)
        : inverseMass(mass.inverseMass), inverseInertia(mass.inverseInertia) {}
};

/// An element of the buffer of a body's contacts in the last physics step.
struct CollisionData {
    /// The body's own leaf that touched. It is there to be compared with the colliders that the body was made of.
    const engine::Collider* collider = nullptr;
    /// The other body.
    engine::Entity entity;
    /// The top bits of the other body's collider key.
    uint32_t tringleIndex = 0;
    float3 position;
    /// As the contact has it: out of the ground, for a body that touches the ground.
    float3 normal;
};

/// Gravity toward a point. No system applies it.
struct PlanetGravity {
    float3 GravitationalCenter;
    float GravitationalMass = 0;
    float GravitationalConstant = 0;
    float EventHorizonDistance = 0;
    float RotationMultiplier = 0;

    bool operator==(const PlanetGravity&) const = default;
};

}  // namespace Tolvex
