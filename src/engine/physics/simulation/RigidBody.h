#pragma once

#include "engine/entities/Entity.h"
#include "engine/physics/colliders/Collider.h"

namespace engine {

/// Makes a body one that moves. Without a `PhysicsMass` it is kinematic.
struct PhysicsVelocity {
    /// Of the centre of mass.
    float3 linear;
    /// Radians per second about the body's axes of inertia.
    float3 angular;
};

/// How a body answers to forces. With an inverse mass of zero it is kinematic: it moves by its velocity alone.
struct PhysicsMass {
    /// In the body's space. It may be moved at any time; the body stays where it is.
    float3 centerOfMass;
    quaternion inertiaOrientation;
    float inverseMass = 0;
    float3 inverseInertia;

    static PhysicsMass CreateDynamic(const MassProperties& properties, float mass) {
        return {properties.transform.position, properties.transform.rotation, 1 / mass,
                1.0f / (properties.inertia * mass)};
    }
};

/// The share of its velocities that a body loses in a second.
struct PhysicsDamping {
    float linear = 0;
    float angular = 0;
};

/// A body as a `PhysicsWorld` holds it for one step.
struct RigidBody {
    Entity entity;
    /// May be null.
    ColliderPtr collider;
    Placement placement;
    PhysicsVelocity velocity;
    PhysicsMass mass;
    PhysicsDamping damping;
    float gravityFactor = 1;

    bool IsDynamic() const { return mass.inverseMass > 0; }

    // All of these are in world space.

    float3 CenterOfMass() const { return placement.ToWorld(mass.centerOfMass); }
    quaternion InertiaAxes() const { return placement.rotation * mass.inertiaOrientation; }
    float3 AngularVelocity() const { return InertiaAxes() * velocity.angular; }
    float3x3 InverseInertia() const;
    float3 VelocityAt(float3 point) const;

    /// Does nothing to a body that is not dynamic.
    void ApplyImpulse(float3 impulse, float3 point);
    /// The mass that a push at a point feels; zero for a body that is not dynamic or a direction without length.
    float EffectiveMass(float3 direction, float3 point) const;
};

}  // namespace engine
