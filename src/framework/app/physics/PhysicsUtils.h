#pragma once

#include "engine/entities/EntityManager.h"
#include "engine/physics/PhysicsComponents.h"

namespace engine {
class Mesh;
}

/// Builds bodies and joints, and changes them over whole linked-entity trees.
///
/// A collider given to a body here is changed in place from then on, so whoever made it may keep pointers to it and
/// its children. An instantiated body gets a copy of its template's collider at its first change.
namespace Tolvex::PhysicsUtils {

using engine::Entity;
using engine::EntityManager;

/// Angular velocities are given in the body's space.
Entity CreateBody(EntityManager& entities, float3 position, quaternion orientation, engine::ColliderPtr collider,
                  float3 linearVelocity, float3 angularVelocity, float mass, bool isDynamic);
Entity CreateStaticBody(EntityManager& entities, float3 position, quaternion orientation, engine::ColliderPtr collider);
Entity CreateDynamicBody(EntityManager& entities, float3 position, quaternion orientation, engine::ColliderPtr collider,
                         float3 linearVelocity, float3 angularVelocity, float mass);

/// Makes an entity a static body.
void AddBody(EntityManager& entities, Entity entity, engine::ColliderPtr collider, float3 position,
             quaternion orientation = {}, float uniformScale = 1, uint32_t physicsWorldIndex = 0);

struct DynamicBodySettings {
    float mass = 1;
    float3 linearVelocity;
    float3 angularVelocity;
    float linearDamping = 0;
    float angularDamping = 0;
    float gravityFactor = 1;
    /// The centre of mass, in the body's space.
    float3 massOffset;
};

/// Makes a body dynamic, with the inertia of its collider about the body's own axes.
void MakeBodyDynamic(EntityManager& entities, Entity entity, const DynamicBodySettings& settings);

void SetPlanetaryGravityToBody(EntityManager& entities, Entity entity, float3 center, float eventHorizon, float mass,
                               float constant);

engine::RigidTransform GetLocalRigidTransform(EntityManager& entities, Entity entity);

// Each of these returns the joint's entity.

Entity CreateJoint(EntityManager& entities, const engine::PhysicsJoint& joint, Entity entityA, Entity entityB,
                   bool enableCollision = false);
/// Holds the chosen axes of a frame on the body at the world's origin.
Entity SetDegreesOfFreedomRelativeToWorld(EntityManager& entities, Entity entity, float3 linearOffset,
                                          quaternion angularOffset, engine::AxisSet limitLinear,
                                          engine::AxisSet limitAngular);
/// The lane lock: holds the chosen axes of the body at zero.
Entity LockZ(EntityManager& entities, Entity entity, engine::AxisSet lockLinear, engine::AxisSet lockAngular);

/// Rewrites a lane lock, to hold its linear axes at `offset` and the body's frame turned by `rotation`.
void SetLockOffsetZ(EntityManager& entities, Entity joint, float offset, quaternion rotation,
                    engine::AxisSet lockLinear, engine::AxisSet lockAngular);

/// Throws `InvalidOperationError` for a mesh whose positions cannot be read back.
engine::ColliderPtr CreateMeshCollider(const engine::Mesh& mesh, const engine::CollisionFilter& filter,
                                       const engine::PhysicsMaterial& material);

/// Only convex colliders take it: meshes and compounds keep their response.
void SetCollisionResponse(EntityManager& entities, Entity entity, engine::CollisionResponse response);
void SetCollisionResponseToLinked(EntityManager& entities, Entity entity, engine::CollisionResponse response);
void SetCollisionFilter(EntityManager& entities, Entity entity, const engine::CollisionFilter& filter);
void SetCollisionFilterToLinked(EntityManager& entities, Entity entity, const engine::CollisionFilter& filter);

/// Takes the mass from the bodies of a linked-entity tree and sets their response; `SetDynamic` gives the mass back.
void SetKinematic(EntityManager& entities, Entity entity, engine::CollisionResponse response);
void SetDynamic(EntityManager& entities, Entity entity, engine::CollisionResponse response);

/// A mask as binary digits without leading zeros, and back. Other text raises `FormatError`.
std::string GetBinaryString(uint32_t value);
uint32_t GetUInt32(std::string_view text);

}  // namespace Tolvex::PhysicsUtils
