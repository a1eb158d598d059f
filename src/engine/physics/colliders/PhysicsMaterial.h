#pragma once

namespace engine {

class Archive;

/// What happens when a collider meets another. Where the two differ, the later of this list holds.
enum class CollisionResponse { COLLIDE, COLLIDE_RAISE_COLLISION_EVENTS, RAISE_TRIGGER_EVENTS, NONE };

/// How the values of two materials make one. Where the two differ, the later of this list holds.
enum class CombinePolicy { GEOMETRIC_MEAN, MINIMUM, MAXIMUM, ARITHMETIC_MEAN };

struct PhysicsMaterial {
    CollisionResponse collisionResponse = CollisionResponse::COLLIDE;
    float friction = 0.5f;
    float restitution = 0;
    CombinePolicy frictionCombine = CombinePolicy::GEOMETRIC_MEAN;
    CombinePolicy restitutionCombine = CombinePolicy::GEOMETRIC_MEAN;
    /// For the game's own use: hits report it.
    uint8_t customTags = 0;

    /// The material of a contact between this one and another.
    PhysicsMaterial CombinedWith(const PhysicsMaterial& other) const;

    void Serialize(Archive& archive);
    bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace engine
