#include "framework/app/physics/PhysicsUtils.h"

#include <charconv>

#include "engine/entities/Transforms.h"
#include "engine/graphics/Mesh.h"
#include "engine/log/Log.h"
#include "engine/physics/authoring/ColliderAuthoring.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "framework/app/physics/PhysicsData.h"

namespace Tolvex::PhysicsUtils {

using engine::AxisSet;
using engine::CollisionResponse;
using engine::JointConstraint;
using engine::PhysicsCollider;
using engine::PhysicsJoint;
using engine::PhysicsMass;

namespace {

constexpr engine::PhysicsDamping DEFAULT_DAMPING{.linear = 0.01f, .angular = 0.05f};

engine::MassProperties MassPropertiesOf(EntityManager& entities, Entity entity) {
    const engine::ColliderPtr& collider = entities.Get<PhysicsCollider>(entity).value;
    return collider ? collider->GetMassProperties() : engine::MassProperties();
}

engine::PhysicsVelocity VelocityFor(const engine::MassProperties& properties, float3 linear, float3 angular) {
    return {linear, glm::conjugate(properties.transform.rotation) * angular};
}

std::vector<JointConstraint> LaneConstraints(float offset, AxisSet linear, AxisSet angular) {
    return {JointConstraint::Linear(linear, offset, offset), JointConstraint::Angular(angular)};
}

}  // namespace

Entity CreateBody(EntityManager& entities, float3 position, quaternion orientation, engine::ColliderPtr collider,
                  float3 linearVelocity, float3 angularVelocity, float mass, bool isDynamic) {
    const Entity entity = entities.CreateWith(engine::LocalToWorld{float4x4(0)});
    AddBody(entities, entity, std::move(collider), position, orientation);
    if (isDynamic) {
        const engine::MassProperties properties = MassPropertiesOf(entities, entity);
        entities.Add(entity, PhysicsMass::CreateDynamic(properties, mass));
        entities.Add(entity, VelocityFor(properties, linearVelocity, angularVelocity));
        entities.Add(entity, DEFAULT_DAMPING);
    }
    return entity;
}

Entity CreateStaticBody(EntityManager& entities, float3 position, quaternion orientation,
                        engine::ColliderPtr collider) {
    return CreateBody(entities, position, orientation, std::move(collider), {}, {}, 0, false);
}

Entity CreateDynamicBody(EntityManager& entities, float3 position, quaternion orientation, engine::ColliderPtr collider,
                         float3 linearVelocity, float3 angularVelocity, float mass) {
    return CreateBody(entities, position, orientation, std::move(collider), linearVelocity, angularVelocity, mass,
                      true);
}

void AddBody(EntityManager& entities, Entity entity, engine::ColliderPtr collider, float3 position,
             quaternion orientation, float uniformScale, uint32_t physicsWorldIndex) {
    if (uniformScale != 1) engine::LogError("NOT IMPLEMENTED");
    entities.Add(entity, engine::LocalTransform{position, orientation, uniformScale});
    entities.Add(entity, PhysicsCollider{.value = std::move(collider), .owner = entity});
    entities.Add(entity, engine::PhysicsWorldIndex{physicsWorldIndex});
}

void MakeBodyDynamic(EntityManager& entities, Entity entity, const DynamicBodySettings& settings) {
    const engine::MassProperties own = MassPropertiesOf(entities, entity);
    engine::MassProperties moved = own;
    moved.transform = {.position = settings.massOffset};
    entities.Add(entity, PhysicsMass::CreateDynamic(moved, settings.mass));
    entities.Add(entity, VelocityFor(own, settings.linearVelocity, settings.angularVelocity));
    entities.Add(entity, engine::PhysicsDamping{settings.linearDamping, settings.angularDamping});
    entities.Add(entity, engine::PhysicsGravityFactor{settings.gravityFactor});
}

void SetPlanetaryGravityToBody(EntityManager& entities, Entity entity, float3 center, float eventHorizon, float mass,
                               float constant) {
    entities.Add(entity, PlanetGravity{.GravitationalCenter = center,
                                       .GravitationalMass = mass,
                                       .GravitationalConstant = constant,
                                       .EventHorizonDistance = eventHorizon});
}

engine::RigidTransform GetLocalRigidTransform(EntityManager& entities, Entity entity) {
    const auto& transform = entities.Get<engine::LocalTransform>(entity);
    return {transform.rotation, transform.position};
}

Entity CreateJoint(EntityManager& entities, const PhysicsJoint& joint, Entity entityA, Entity entityB,
                   bool enableCollision) {
    return entities.CreateWith(engine::PhysicsConstrainedBodyPair{entityA, entityB, enableCollision}, joint,
                               engine::PhysicsWorldIndex());
}

Entity SetDegreesOfFreedomRelativeToWorld(EntityManager& entities, Entity entity, float3 linearOffset,
                                          quaternion angularOffset, AxisSet limitLinear, AxisSet limitAngular) {
    PhysicsJoint joint{.bodyAFromJoint = {angularOffset, linearOffset}};
    if (glm::any(limitLinear)) joint.constraints.push_back(JointConstraint::Linear(limitLinear));
    if (glm::any(limitAngular)) joint.constraints.push_back(JointConstraint::Angular(limitAngular));
    return CreateJoint(entities, joint, entity, {});
}

Entity LockZ(EntityManager& entities, Entity entity, AxisSet lockLinear, AxisSet lockAngular) {
    return CreateJoint(entities, {.constraints = LaneConstraints(0, lockLinear, lockAngular)}, entity, {});
}

void SetLockOffsetZ(EntityManager& entities, Entity joint, float offset, quaternion rotation, AxisSet lockLinear,
                    AxisSet lockAngular) {
    auto& lock = entities.Get<PhysicsJoint>(joint);
    lock.bodyAFromJoint = {.rotation = rotation};
    lock.constraints = LaneConstraints(offset, lockLinear, lockAngular);
}

engine::ColliderPtr CreateMeshCollider(const engine::Mesh& mesh, const engine::CollisionFilter& filter,
                                       const engine::PhysicsMaterial& material) {
    if (std::ssize(mesh.Vertices()) != mesh.VertexCount()) {
        throw InvalidOperationError("Mesh is not readable. Turn on 'Read/Write' from import settings. Mesh: " +
                                    mesh.Name());
    }
    return std::make_shared<engine::MeshCollider>(mesh.Vertices(), engine::TrianglesOf(mesh), filter, material);
}

void SetCollisionResponse(EntityManager& entities, Entity entity, CollisionResponse response) {
    auto* collider = entities.TryGet<PhysicsCollider>(entity);
    if (!collider || !collider->value || !collider->value->IsConvex()) return;
    static_cast<engine::ConvexCollider*>(collider->Own(entity))->SetCollisionResponse(response);
}

void SetCollisionResponseToLinked(EntityManager& entities, Entity entity, CollisionResponse response) {
    for (const Entity member : entities.LinkedTree(entity)) SetCollisionResponse(entities, member, response);
}

void SetCollisionFilter(EntityManager& entities, Entity entity, const engine::CollisionFilter& filter) {
    auto* collider = entities.TryGet<PhysicsCollider>(entity);
    if (collider && collider->value) collider->Own(entity)->SetFilter(filter);
}

void SetCollisionFilterToLinked(EntityManager& entities, Entity entity, const engine::CollisionFilter& filter) {
    for (const Entity member : entities.LinkedTree(entity)) SetCollisionFilter(entities, member, filter);
}

void SetKinematic(EntityManager& entities, Entity entity, CollisionResponse response) {
    for (const Entity member : entities.LinkedTree(entity)) {
        if (auto* mass = entities.TryGet<PhysicsMass>(member); mass && mass->inverseMass != 0) {
            entities.Add(member, StoredDynamicMass(*mass));
            mass->inverseMass = 0;
            mass->inverseInertia = {};
        }
        SetCollisionResponse(entities, member, response);
    }
}

void SetDynamic(EntityManager& entities, Entity entity, CollisionResponse response) {
    for (const Entity member : entities.LinkedTree(entity)) {
        auto* mass = entities.TryGet<PhysicsMass>(member);
        if (const auto* stored = entities.TryGet<StoredDynamicMass>(member); mass && stored) {
            mass->inverseMass = stored->inverseMass;
            mass->inverseInertia = stored->inverseInertia;
        }
        SetCollisionResponse(entities, member, response);
    }
}

std::string GetBinaryString(uint32_t value) {
    return fmt::format("{:b}", value);
}

uint32_t GetUInt32(std::string_view text) {
    uint32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value, 2);
    if (error != std::errc() || last != end) throw FormatError(fmt::format("\"{}\" is not a binary number", text));
    return value;
}

}  // namespace Tolvex::PhysicsUtils
