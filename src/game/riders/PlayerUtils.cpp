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
    // tumble carried it off the near edge of the track, where it sank out of sight below the ground. It holds the
    // body as it is turned now: the bones face along the lane, and held to the world's axes the bike swung across
    // the lane, a wheel down the track's near edge.
    // A bone's right (its x axis) lies across the lane. Bailed in a trick that tips the body over, the body would be
    // held tipped, a wheel reaching 0.35 out of the lane: it is held as it is turned in the lane, its right brought
    // back across it.
    if (mainBody != engine::Entity()) {
        const engine::AxisSet lockLinear{false, false, true};
        const engine::AxisSet lockAngular{true, true, false};
        const engine::LocalToWorld& place = entities.Get<engine::LocalToWorld>(mainBody);
        const quaternion turned = place.Rotation();
        const float3 right = turned * float3(1, 0, 0);
        const float3 across{0, 0, right.z < 0 ? -1.0f : 1.0f};
        const float3 axis = glm::cross(right, across);
        const quaternion upright =
            glm::length(axis) < 1e-6f
                ? turned
                : glm::angleAxis(std::atan2(glm::length(axis), glm::dot(right, across)), glm::normalize(axis)) * turned;
        const engine::Entity lock = PhysicsUtils::LockZ(entities, mainBody, lockLinear, lockAngular);
        PhysicsUtils::SetLockOffsetZ(entities, lock, place.Position().z, glm::inverse(upright), lockLinear,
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
