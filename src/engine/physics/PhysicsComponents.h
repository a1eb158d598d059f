#pragma once

#include "engine/physics/simulation/PhysicsJoint.h"
#include "engine/physics/simulation/RigidBody.h"

// What makes an entity a body. `PhysicsVelocity`, `PhysicsMass`, `PhysicsDamping` and `PhysicsJoint` are components
// too.
//
//     static      PhysicsWorldIndex, PhysicsCollider, and a LocalTransform or a LocalToWorld
//     kinematic   PhysicsWorldIndex, PhysicsVelocity, a LocalTransform and no Parent; usually a PhysicsCollider
//     dynamic     the same, and a PhysicsMass
//     joint       PhysicsWorldIndex, PhysicsJoint, PhysicsConstrainedBodyPair

namespace engine {

/// Only bodies and joints of world 0 are simulated.
struct PhysicsWorldIndex {
    uint32_t value = 0;
};

/// The copies of an entity share its collider until one of them asks for its `Own`.
struct PhysicsCollider {
    ColliderPtr value;
    /// The entity that may change the collider in place. Instantiation leaves it as it is.
    Entity owner;

    /// The collider, for `entity` to change without changing any other's. Null when there is none.
    Collider* Own(Entity entity) {
        if (value && std::exchange(owner, entity) != entity) value = value->Clone();
        return value.get();
    }
};

struct PhysicsGravityFactor {
    float value = 1;
};

/// The bodies that a joint connects; the null entity is the world.
struct PhysicsConstrainedBodyPair {
    Entity entityA;
    Entity entityB;
    bool enableCollision = false;

    void RemapEntities(const EntityRemap& remap) {
        remap(entityA);
        remap(entityB);
    }
};

/// An element of a buffer beside a baked compound collider: which entity each of its children came from.
struct PhysicsColliderKeyEntityPair {
    ColliderKey key;
    Entity entity;

    void RemapEntities(const EntityRemap& remap) { remap(entity); }
};

/// Gives a body its new world matrix at the start of the transform group, so that what follows it does not lag.
struct PhysicsGraphicalSmoothing {};

}  // namespace engine
