#pragma once

#include "engine/entities/Entity.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/PhysicsMaterial.h"
#include "game/riders/physics/Casts.h"
#include "game/riders/physics/PhysicsLayers.h"

/// The filters, colliders and ragdolls of riders.
namespace Scrimlands::PlayerUtils {

/// Rider bodies in normal riding: they touch the world and pass through the spot, fail and tutorial volumes.
inline constexpr engine::CollisionFilter PLAYER_ENABLED_COLLISION_FILTER =
    LayerFilter(PhysicsLayers::PLAYER, PhysicsLayers::STATIC | PhysicsLayers::DYNAMIC | PhysicsLayers::SPOT_TRIGGER |
                                           PhysicsLayers::FAIL_TRIGGER | PhysicsLayers::FTUE_TRIGGER);
/// Rider bodies that touch nothing.
inline constexpr engine::CollisionFilter PLAYER_DISABLED_COLLISION_FILTER =
    LayerFilter(PhysicsLayers::NONE, PhysicsLayers::NONE);
/// Casts from a rider, which see only solid things.
inline constexpr engine::CollisionFilter PLAYER_CAST_COLLISION_FILTER =
    LayerFilter(PhysicsLayers::PLAYER, PhysicsLayers::STATIC | PhysicsLayers::DYNAMIC);
/// Ragdolls that follow their rig and only count what they overlap.
inline constexpr engine::CollisionFilter RAGDOLL_KINEMATIC_COLLISION_FILTER =
    LayerFilter(PhysicsLayers::RAGDOLL, PhysicsLayers::STATIC | PhysicsLayers::DYNAMIC);
/// Ragdolls after a bail. Bodies that share a negative group never touch each other.
inline constexpr engine::CollisionFilter RAGDOLL_DYNAMIC_COLLISION_FILTER =
    LayerFilter(PhysicsLayers::RAGDOLL, PhysicsLayers::STATIC | PhysicsLayers::DYNAMIC | PhysicsLayers::RAGDOLL);

/// The surface of rider colliders: no friction, no bounce.
engine::PhysicsMaterial PlayerMaterial(engine::CollisionResponse response);

/// A capsule between two points of the body.
engine::ColliderPtr CreateCapsuleCollider(float radius, float3 vertex0, float3 vertex1, bool isTrigger);
/// A sphere about the origin.
engine::ColliderPtr CreateWheelCollider(float radius);

/// Makes a ragdoll of the entity template at `resourcePath`, turned by Euler degrees (z, then x, then y). It follows
/// whatever it is linked to and counts its overlaps on its root's `SimpleTriggerCounter`. Null when the template is
/// missing.
engine::Entity CreateRagdoll(const std::string& resourcePath, float3 position, float3 rotation);
/// Lets the ragdoll fall from now on, every body at `velocity`, its bones following it.
void EnableRagdoll(engine::Entity ragdoll, float3 velocity, int32_t groupIndex);

/// A sphere from a world position along `direction`, as far as it is long.
ColliderCast SphereCast(float radius, float3 position, float3 direction);

}  // namespace Scrimlands::PlayerUtils

namespace Scrimlands {

/// A plain colliding surface. Nothing in the game reads it.
struct PhysicsMaterials {
    static const engine::PhysicsMaterial Default;
};

}  // namespace Scrimlands
