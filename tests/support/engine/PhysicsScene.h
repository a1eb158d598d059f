#pragma once

#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/physics/PhysicsSystems.h"
#include "engine/physics/colliders/CompoundCollider.h"
#include "engine/physics/colliders/ConvexColliders.h"
#include "engine/physics/colliders/MeshCollider.h"

namespace Testing {

/// An entity world with physics, and short ways to put bodies into it.
class PhysicsScene {
public:
    static constexpr float STEP = 1.0f / 60;
    static constexpr engine::PhysicsMaterial TRIGGER{engine::CollisionResponse::RAISE_TRIGGER_EVENTS};
    /// Without friction or bounce, and raising collision events.
    static constexpr engine::PhysicsMaterial WHEEL{engine::CollisionResponse::COLLIDE_RAISE_COLLISION_EVENTS, 0, 0,
                                                   engine::CombinePolicy::MINIMUM, engine::CombinePolicy::MINIMUM};

    PhysicsScene();
    /// In a world that someone else runs, such as an engine's. It gets the physics systems unless it has them.
    explicit PhysicsScene(engine::World& existing);

    static engine::ColliderPtr Sphere(float radius, const engine::PhysicsMaterial& material = {});
    static engine::ColliderPtr Box(engine::float3 size, const engine::PhysicsMaterial& material = {});

    engine::Entity AddStatic(engine::ColliderPtr collider, engine::float3 position = {},
                             engine::quaternion rotation = {});
    engine::Entity AddDynamic(engine::ColliderPtr collider, engine::float3 position, engine::quaternion rotation = {});

    /// A strip of ground along a line in the x-y plane, drawn from left to right. Like terrain it is made of small
    /// triangles, in several bodies that share no vertices.
    std::vector<engine::Entity> AddGround(const std::vector<engine::float2>& profile);

    void Step(int count = 1);
    void SetTimestep(float seconds);

    engine::PhysicsWorld& Physics() { return engine::GetPhysicsWorld(world); }
    engine::LocalTransform& TransformOf(engine::Entity body) { return entities.Get<engine::LocalTransform>(body); }
    engine::PhysicsVelocity& VelocityOf(engine::Entity body) { return entities.Get<engine::PhysicsVelocity>(body); }

private:
    std::unique_ptr<engine::World> m_ownWorld;

public:
    engine::World& world;
    engine::EntityManager& entities = world.Entities();
};

}  // namespace Testing
