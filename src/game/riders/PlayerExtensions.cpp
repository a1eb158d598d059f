/*
 * Reads, moves, switches and casts from a rider through the components of its body entity, keeping
 * no state between calls. The setters, `GetPosition` and `GetCenterOfMass` work on
 * `LocalTransform`, while `GetRotation` and the starting points of casts come from `LocalToWorld`.
 * A new pose therefore reaches the casts only once `LocalToWorld` has been brought up to date.
 * Each cast returns its start, its end and an optional hit, and the length of its direction is its
 * reach.
 */
#include "game/riders/PlayerExtensions.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsSystems.h"
#include "engine/physics/colliders/ConvexColliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/physics/PhysicsUtils.h"
#include "game/riders/GameplayInstanceTag.h"
#include "game/riders/PlayerUtils.h"

namespace Scrimlands::PlayerExtensions {

namespace {

/// Of velocity casts that are drawn.
constexpr float4 WHITE{1, 1, 1, 1};
// The reach of the velocity cast that returns a `Raycast`; `FAR_AHEAD` is that of the overload
// that reports a distance.
constexpr float AHEAD = 10;
constexpr float FAR_AHEAD = 100;

engine::EntityManager& Entities() {
    return Ecs::Entities();
}

engine::PhysicsWorld& Physics() {
    return engine::GetPhysicsWorld(Ecs::World());
}

float3 WorldPosition(const IPlayer& player) {
    return Entities().Get<engine::LocalToWorld>(player.PlayerEntity()).Position();
}

float3 LinearVelocity(const IPlayer& player) {
    return Entities().Get<engine::PhysicsVelocity>(player.PlayerEntity()).linear;
}

// The body may have no reference to a rig, or the rig may already be gone. Both cases are skipped,
// so `Enable` and `Disable` still work on the body.
void SetRigActive(const IPlayer& player, bool active) {
    if (const auto* reference = Entities().TryGet<Tolvex::GameObjectReference>(player.PlayerEntity())) {
        if (engine::SceneObject* rig = reference->gameObject.Get()) rig->SetActive(active);
    }
}

Scrimlands::ColliderCast CastShape(std::optional<engine::CastHit> hit, float3 start, float3 direction) {
    return {start, start + direction, hit};
}

/// A rider at rest has no direction to look in; the cast then has no length and hits nothing.
Raycast AlongVelocity(const IPlayer& player, float3 offset, float length) {
    // `NormalizeSafe` gives a zero vector where a plain division by the length would give NaN,
    // which is why the exact comparison below is enough.
    const float3 direction = engine::NormalizeSafe(LinearVelocity(player));
    if (direction == float3(0)) {
        const float3 start = WorldPosition(player) + offset;
        return {start, start, std::nullopt};
    }
    // The unit direction is scaled to the reach: a velocity of (3, 4, 0) with a length of 10 casts
    // along (6, 8, 0), whatever the speed.
    return PlayerExtensions::RayCast(player, offset, direction * length);
}

}  // namespace

// The offset turns with the body. For a body at (5, 1, 0) whose rotation takes +x to +y, an offset
// of (1, 0, 0) gives (5, 2, 0). The casts add their offset unturned.
float3 GetPosition(const IPlayer& player, float3 offset) {
    const auto& transform = Entities().Get<engine::LocalTransform>(player.PlayerEntity());
    return transform.position + transform.rotation * offset;
}

// Reads another component than `SetRotation` writes, so a rotation set just before does not show
// here by itself.
quaternion GetRotation(const IPlayer& player) {
    return Entities().Get<engine::LocalToWorld>(player.PlayerEntity()).Rotation();
}

float3 GetCenterOfMass(const IPlayer& player) {
    const auto& transform = Entities().Get<engine::LocalTransform>(player.PlayerEntity());
    // The centre of mass is stored in the body's space, so it is rotated and then moved to the
    // body's position.
    return transform.position +
           transform.rotation * Entities().Get<engine::PhysicsMass>(player.PlayerEntity()).centerOfMass;
}

float GetSpeed(const IPlayer& player) {
    return glm::length(LinearVelocity(player));
}

void SetPosition(const IPlayer& player, float3 position) {
    Entities().Get<engine::LocalTransform>(player.PlayerEntity()).position = position;
}

void SetRotation(const IPlayer& player, quaternion rotation) {
    Entities().Get<engine::LocalTransform>(player.PlayerEntity()).rotation = rotation;
}

void DisablePhysics(const IPlayer& player) {
    PhysicsUtils::SetKinematic(Entities(), player.PlayerEntity(), engine::CollisionResponse::NONE);
}

// Also undoes the narrower filter that `ColliderCastVelocity` leaves behind. Linked entities are
// included, since the rider is made of several.
void EnablePlayerColliders(const IPlayer& player) {
    PhysicsUtils::SetCollisionFilterToLinked(Entities(), player.PlayerEntity(),
                                             PlayerUtils::PLAYER_ENABLED_COLLISION_FILTER);
}

void DisablePlayerColliders(const IPlayer& player) {
    PhysicsUtils::SetCollisionFilterToLinked(Entities(), player.PlayerEntity(),
                                             PlayerUtils::PLAYER_DISABLED_COLLISION_FILTER);
}

void Enable(const IPlayer& player) {
    Entities().Remove<engine::Disabled>(player.PlayerEntity());
    SetRigActive(player, true);
}

void Disable(const IPlayer& player) {
    // Adds the component only if it is missing, so disabling a disabled rider is allowed.
    Entities().GetOrAdd<engine::Disabled>(player.PlayerEntity());
    SetRigActive(player, false);
}

void AddGameplayInstanceTag(const IPlayer& player) {
    AddComponent<GameplayInstanceTag>(player);
}

Raycast RayCast(const IPlayer& player, float3 offset, float3 direction) {
    const float3 start = WorldPosition(player) + offset;
    return Raycast::Cast(start, start + direction, PlayerUtils::PLAYER_CAST_COLLISION_FILTER);
}

Raycast RayCastVelocityNormal(const IPlayer& player, float3 offset) {
    return AlongVelocity(player, offset, AHEAD);
}

bool RayCastVelocityNormal(const IPlayer& player, float3 offset, float& distance) {
    // Set before the cast, so the caller's variable has a defined value on every way out.
    distance = 0;
    const Raycast cast = AlongVelocity(player, offset, FAR_AHEAD);
    if (!cast.result) return false;
    distance = cast.HitDistance();
    cast.DebugDraw(WHITE);
    return true;
}

Scrimlands::ColliderCast SphereCast(const IPlayer& player, float radius, float3 offset, float3 direction) {
    const float3 start = WorldPosition(player) + offset;
    return CastShape(Physics().CastSphere(radius, start, start + direction, PlayerUtils::PLAYER_CAST_COLLISION_FILTER),
                     start, direction);
}

Scrimlands::ColliderCast BoxCast(const IPlayer& player, float halfExtent, float3 offset, float3 direction) {
    const float3 start = WorldPosition(player) + offset;
    // The geometry takes full edge lengths: a half extent of 0.5 makes a box of 1 by 1 by 1. The
    // filter travels in the collider, as this cast takes none of its own.
    const auto box = std::make_shared<engine::BoxCollider>(engine::BoxGeometry{.size = float3(2 * halfExtent)},
                                                           PlayerUtils::PLAYER_CAST_COLLISION_FILTER);
    return CastShape(Physics().CastCollider(*box, {}, start, start + direction), start, direction);
}

Scrimlands::ColliderCast ColliderCast(const IPlayer& player, float3 direction) {
    const float3 start = WorldPosition(player);
    return CastShape(Physics().CastCollider(player.PhysicsCollider(), GetRotation(player), start, start + direction),
                     start, direction);
}

Scrimlands::ColliderCast SolidColliderCast(const IPlayer& player, float3 direction) {
    const float3 start = WorldPosition(player);
    // The filter passed here applies to this query alone. The rider's own filter stays unchanged,
    // unlike in `ColliderCastVelocity`.
    return CastShape(Physics().CastCollider(player.PhysicsCollider(), GetRotation(player), start, start + direction,
                                            PlayerUtils::PLAYER_CAST_COLLISION_FILTER),
                     start, direction);
}

bool ColliderCastVelocity(const IPlayer& player) {
    // Must come before the cast, because `ColliderCast` uses whatever filter the collider has at
    // that moment.
    PhysicsUtils::SetCollisionFilterToLinked(Entities(), player.PlayerEntity(),
                                             PlayerUtils::PLAYER_CAST_COLLISION_FILTER);
    const float step = engine::Engine::Current().Time().FixedDeltaTime();
    // Sweeps exactly the way of one fixed step: at a speed of 10 and a step of 0.02 seconds, that
    // is 0.2.
    return ColliderCast(player, LinearVelocity(player) * step).result;
}

}  // namespace Scrimlands::PlayerExtensions
