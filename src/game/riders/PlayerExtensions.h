#pragma once

#include "framework/app/entities/Ecs.h"
#include "game/riders/IPlayer.h"
#include "game/riders/physics/Casts.h"

/// What can be done with any rider.
namespace Scrimlands::PlayerExtensions {

/// `offset` is in the body's space.
float3 GetPosition(const IPlayer& player, float3 offset = {});
quaternion GetRotation(const IPlayer& player);
float3 GetCenterOfMass(const IPlayer& player);
float GetSpeed(const IPlayer& player);
void SetPosition(const IPlayer& player, float3 position);
void SetRotation(const IPlayer& player, quaternion rotation);

/// Leaves the body kinematic and without any collision, as a ghost's is.
void DisablePhysics(const IPlayer& player);
void EnablePlayerColliders(const IPlayer& player);
void DisablePlayerColliders(const IPlayer& player);

/// Switch the body and the rig on and off together.
void Enable(const IPlayer& player);
void Disable(const IPlayer& player);

/// Tags every entity of the rider.
template <class Tag>
void AddComponent(const IPlayer& player) {
    AddComponentToLinked<Tag>(Ecs::Entities(), player.RootEntity());
}
void AddGameplayInstanceTag(const IPlayer& player);

// Casts from the body's world position plus an unrotated `offset`, as far as `direction` is long.

Raycast RayCast(const IPlayer& player, float3 offset, float3 direction);
/// Along the velocity, as far as 10. A rider at rest hits nothing.
Raycast RayCastVelocityNormal(const IPlayer& player, float3 offset = {});
/// Along the velocity, as far as 100. False, with a distance of 0, when nothing is hit or the rider is at rest.
bool RayCastVelocityNormal(const IPlayer& player, float3 offset, float& distance);
Scrimlands::ColliderCast SphereCast(const IPlayer& player, float radius, float3 offset, float3 direction);
Scrimlands::ColliderCast BoxCast(const IPlayer& player, float halfExtent, float3 offset, float3 direction);
/// The rider's own collider, with the filter that it has now.
Scrimlands::ColliderCast ColliderCast(const IPlayer& player, float3 direction);
/// The rider's own collider, seeing only solid things, as the other casts do: not the spot, fail and tutorial volumes
/// that the rider's body meets, and in which a cast would start and stop at once.
Scrimlands::ColliderCast SolidColliderCast(const IPlayer& player, float3 direction);
/// Whether the rider would hit something solid in the next step. It is blind to trigger volumes from here until
/// `EnablePlayerColliders`.
bool ColliderCastVelocity(const IPlayer& player);

}  // namespace Scrimlands::PlayerExtensions
