#include "game/riders/PlayerUtils.h"

#include "engine/physics/PhysicsSystems.h"
#include "engine/physics/colliders/ConvexColliders.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/app/physics/PhysicsUtils.h"
#include "game/riders/RiderSurroundings.h"
#include "game/riders/physics/Triggers.h"

namespace Scrimlands {

const engine::PhysicsMaterial PhysicsMaterials::Default{
    engine::CollisionResponse::COLLIDE,    0.5f, 0.5f, engine::CombinePolicy::GEOMETRIC_MEAN,
    engine::CombinePolicy::GEOMETRIC_MEAN, 0};

namespace PlayerUtils {

namespace {

/// `rotation` with only its turn about the lane's axis (z) from `facing` kept: the body lies in the lane, turned in it
/// as far as it was.
quaternion InLane(quaternion rotation, quaternion facing) {
    // The turn about z of the rotation from the facing: its vector part's z with its scalar part.
    const quaternion turn = rotation * glm::inverse(facing);
    const float length = std::sqrt(turn.w * turn.w + turn.z * turn.z);
    const quaternion twist = length > 1e-6f ? quaternion(turn.w / length, 0, 0, turn.z / length) : quaternion();
    return glm::normalize(twist * facing);
}

}  // namespace

engine::PhysicsMaterial PlayerMaterial(engine::CollisionResponse response) {
    return {response, 0, 0, engine::CombinePolicy::MINIMUM, engine::CombinePolicy::MINIMUM, 0};
}

engine::ColliderPtr CreateCapsuleCollider(float radius, float3 vertex0, float3 vertex1, bool isTrigger) {
    // A capsule that is a trigger only reports overlaps; otherwise it collides and reports its contacts.
    const auto response = isTrigger ? engine::CollisionResponse::RAISE_TRIGGER_EVENTS
                                    : engine::CollisionResponse::COLLIDE_RAISE_COLLISION_EVENTS;
    return std::make_shared<engine::CapsuleCollider>(engine::CapsuleGeometry{vertex0, vertex1, radius},
                                                     PLAYER_ENABLED_COLLISION_FILTER, PlayerMaterial(response));
}

engine::ColliderPtr CreateWheelCollider(float radius) {
    return std::make_shared<engine::SphereCollider>(
        engine::SphereGeometry{.radius = radius}, PLAYER_ENABLED_COLLISION_FILTER,
        PlayerMaterial(engine::CollisionResponse::COLLIDE_RAISE_COLLISION_EVENTS));
}

engine::Entity CreateRagdoll(const std::string& resourcePath, float3 position, float3 rotation) {
    engine::EntityManager& entities = Ecs::Entities();
    const engine::Entity root =
        RiderSurroundings::Current().InstantiatePrefab(resourcePath, position, engine::EulerDegrees(rotation));
    if (root == engine::Entity()) return root;

    entities.Add(root, SimpleTriggerCounter{});
    PhysicsUtils::SetCollisionFilterToLinked(entities, root, RAGDOLL_KINEMATIC_COLLISION_FILTER);
    PhysicsUtils::SetKinematic(entities, root, engine::CollisionResponse::RAISE_TRIGGER_EVENTS);
    for (const engine::Entity member : entities.LinkedTree(root)) {
        if (member == root) continue;
        const auto* matrix = entities.TryGet<engine::LocalToWorld>(member);
        if (matrix && entities.Has<engine::PhysicsVelocity>(member)) {
            entities.Add(member, PreviousLocalToWorld{matrix->value});
        }
        if (entities.Has<engine::PhysicsCollider>(member)) entities.Add(member, SimpleTriggerListener{root});
    }
    return root;
}

void EnableRagdoll(engine::Entity ragdoll, float3 velocity, int32_t groupIndex) {
    engine::EntityManager& entities = Ecs::Entities();
    if (!entities.Exists(ragdoll)) return;
    PhysicsUtils::SetDynamic(entities, ragdoll, engine::CollisionResponse::COLLIDE);
    engine::CollisionFilter filter = RAGDOLL_DYNAMIC_COLLISION_FILTER;
    filter.groupIndex = groupIndex;
    PhysicsUtils::SetCollisionFilterToLinked(entities, ragdoll, filter);
    engine::Entity mainBody;
    for (const engine::Entity member : entities.LinkedTree(ragdoll)) {
        if (auto* link = entities.TryGet<GameObjectLink>(member)) link->master = true;
        auto* bodyVelocity = entities.TryGet<engine::PhysicsVelocity>(member);
        if (bodyVelocity && entities.Has<engine::LocalToWorld>(member) && entities.Has<PreviousLocalToWorld>(member)) {
            *bodyVelocity = {velocity, float3(0)};
            if (mainBody == engine::Entity()) mainBody = member;
        }
    }
    // The lane holds the ragdoll's first body at its depth and turning in the lane only, as it held the rider: free, a
    // tumble carried it off the near edge of the track, where it sank out of sight below the ground. The body is first
    // turned into the lane, keeping only its turn about the lane's axis from the way the ragdoll faces: a trick's pose
    // can hold the bike across the lane, and held so, the rear wheel hung over the track's near edge until it dropped
    // and pulled the bike down through the sand.
    if (mainBody != engine::Entity()) {
        const engine::AxisSet lockLinear{false, false, true};
        const engine::AxisSet lockAngular{true, true, false};
        const auto* facing = entities.TryGet<engine::LocalToWorld>(ragdoll);
        const quaternion face = facing ? facing->Rotation() : quaternion();
        auto& place = entities.Get<engine::LocalTransform>(mainBody);
        place.rotation = InLane(place.rotation, face);
        if (auto* matrix = entities.TryGet<engine::LocalToWorld>(mainBody)) matrix->value = place.ToMatrix();
        const engine::Entity lock = PhysicsUtils::LockZ(entities, mainBody, lockLinear, lockAngular);
        PhysicsUtils::SetLockOffsetZ(entities, lock, place.position.z, glm::inverse(place.rotation), lockLinear,
                                     lockAngular);
        Tolvex::LinkEntities(entities, ragdoll, lock);
    }
}

ColliderCast SphereCast(float radius, float3 position, float3 direction) {
    const float3 end = position + direction;
    return {position, end,
            engine::GetPhysicsWorld(Ecs::World()).CastSphere(radius, position, end, PLAYER_CAST_COLLISION_FILTER)};
}

}  // namespace PlayerUtils

}  // namespace Scrimlands
