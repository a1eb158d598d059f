/*
 * Carries bodies and joints from entity components into the physics world, simulates them there
 * and writes the results back. Each fixed step gathers everything anew, creates contacts, solves,
 * and exports the moving bodies. The systems share one PhysicsWorld, held by the physics group,
 * and the order in which they are registered is what makes each find the data it needs.
 */
#include "engine/physics/PhysicsSystems.h"

#include "engine/entities/SystemGroups.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"

namespace engine {

namespace {

// Lets an optional component be read as if it were there, with its default values.
template <class T>
T ValueOrDefault(const T* component) {
    return component ? *component : T();
}

/// A body has one scale, that of its x axis. What differs on the other axes is built into its collider.
Placement ToPlacement(const LocalTransform& transform, const NonUniformScale* stretch = nullptr) {
    // A scale of 2 with a stretch of 3 along x gives a body scale of 6.
    return {transform.rotation, transform.position, transform.scale * ValueOrDefault(stretch).value.x};
}

/// Empty for an entity that has no place yet.
std::optional<Placement> StaticPlacement(EntityManager& entities, Entity entity) {
    const auto* local = entities.TryGet<LocalTransform>(entity);
    const auto* matrix = entities.TryGet<LocalToWorld>(entity);
    std::optional<Placement> placement;
    // Under a parent, LocalTransform is relative to that parent, so the place must come from the
    // world matrix instead.
    if (local && !entities.Has<Parent>(entity)) {
        placement = ToPlacement(*local, entities.TryGet<NonUniformScale>(entity));
    } else if (matrix) {
        placement = ToPlacement(LocalTransform::FromMatrix(matrix->value));
    }
    // A scale of zero or less, or NaN, leaves the entity without a body.
    return placement && placement->scale > 0 ? placement : std::nullopt;
}

// Velocity is what makes a body count as moving. Collider, mass, damping and gravity factor are
// optional and fall back to their defaults.
void GatherMovingBodies(EntityManager& entities, std::vector<RigidBody>& bodies) {
    entities.Query<PhysicsVelocity, LocalTransform, PhysicsWorldIndex>().ForEach(
        [&](Entity entity, const PhysicsVelocity& velocity, const LocalTransform& transform,
            const PhysicsWorldIndex& world) {
            if (world.value != 0) return;
            bodies.push_back({.entity = entity,
                              .collider = ValueOrDefault(entities.TryGet<PhysicsCollider>(entity)).value,
                              .placement = ToPlacement(transform, entities.TryGet<NonUniformScale>(entity)),
                              .velocity = velocity,
                              .mass = ValueOrDefault(entities.TryGet<PhysicsMass>(entity)),
                              .damping = ValueOrDefault(entities.TryGet<PhysicsDamping>(entity)),
                              .gravityFactor = ValueOrDefault(entities.TryGet<PhysicsGravityFactor>(entity)).value});
        });
}

void GatherStaticBodies(EntityManager& entities, std::vector<RigidBody>& bodies) {
    for (const Entity entity :
         entities.Query<PhysicsCollider, PhysicsWorldIndex>().Without<PhysicsVelocity>().Entities()) {
        // A static body's place may come from either of two components, so it is looked up for
        // each entity rather than named in the query.
        if (entities.Get<PhysicsWorldIndex>(entity).value != 0) continue;
        if (const std::optional<Placement> placement = StaticPlacement(entities, entity)) {
            bodies.push_back({entity, entities.Get<PhysicsCollider>(entity).value, *placement});
        }
    }
}

/// A joint whose body is missing or disabled is left out.
std::vector<BodyJoint> GatherJoints(EntityManager& entities, const PhysicsWorld& physics) {
    // Two cases that must not be mixed up: a null entity is a valid end, fixed to the world, while
    // an entity without a body gives no index and drops the joint.
    const auto indexOf = [&](Entity body) { return body ? physics.IndexOf(body) : BodyJoint::WORLD; };
    std::vector<BodyJoint> joints;
    entities.Query<PhysicsJoint, PhysicsConstrainedBodyPair, PhysicsWorldIndex>().ForEach(
        [&](Entity, const PhysicsJoint& joint, const PhysicsConstrainedBodyPair& pair, const PhysicsWorldIndex& world) {
            const std::optional<int> a = indexOf(pair.entityA);
            const std::optional<int> b = indexOf(pair.entityB);
            if (world.value == 0 && a && b) joints.push_back({*a, *b, pair.enableCollision, joint});
        });
    return joints;
}

// Read again by each system that needs it, with default settings when no entity carries a
// PhysicsStep.
PhysicsStep Settings(EntityManager& entities) {
    return ValueOrDefault(entities.TryGetSingleton<PhysicsStep>());
}

}  // namespace

// Needs AddPhysicsSystems to have run on this world, since the group owns the physics state.
PhysicsWorld& GetPhysicsWorld(World& world) {
    return world.GetSystem<PhysicsSystemGroup>().Physics();
}

// Groups are added before their members. Building comes first and exporting last, with the
// simulation group between them. Inside that group, contacts come first and solving last, so a
// system added between the two sees the contacts before they are solved.
void AddPhysicsSystems(World& world) {
    world.AddSystem<PhysicsSystemGroup, FixedStepSimulationSystemGroup>();
    world.AddSystem<BuildPhysicsWorldSystem, PhysicsSystemGroup>(SystemOrder::First());
    world.AddSystem<PhysicsSimulationGroup, PhysicsSystemGroup>();
    world.AddSystem<CreateContactsSystem, PhysicsSimulationGroup>(SystemOrder::First());
    world.AddSystem<SolvePhysicsSystem, PhysicsSimulationGroup>(SystemOrder::Last());
    world.AddSystem<ExportPhysicsWorldSystem, PhysicsSystemGroup>(SystemOrder::Last());
    world.AddSystem<GraphicalSmoothingSystem, TransformSystemGroup>(SystemOrder::First());
}

void BuildPhysicsWorldSystem::OnUpdate() {
    PhysicsWorld& physics = GetPhysicsWorld(GetWorld());
    std::vector<RigidBody> bodies;
    // The last step's count is a good guess at this one's.
    bodies.reserve(physics.Bodies().size());
    GatherMovingBodies(Entities(), bodies);
    // Marks the border in the list: with 3 moving and 5 static bodies, indices 0 to 2 move and 3
    // to 7 do not. Gathering static bodies first would break this.
    const size_t movingCount = bodies.size();
    GatherStaticBodies(Entities(), bodies);
    physics.SetBodies(std::move(bodies), movingCount);
    // Must follow SetBodies, because joints refer to bodies by their index in the new list.
    physics.SetJoints(GatherJoints(Entities(), physics));
}

void CreateContactsSystem::OnUpdate() {
    GetPhysicsWorld(GetWorld()).CreateContacts(Settings(Entities()), DeltaTime());
}

void SolvePhysicsSystem::OnUpdate() {
    GetPhysicsWorld(GetWorld()).Solve(Settings(Entities()), DeltaTime());
}

void ExportPhysicsWorldSystem::OnUpdate() {
    const PhysicsWorld& physics = GetPhysicsWorld(GetWorld());
    // Static bodies lie behind the moving ones and are never written back.
    for (const RigidBody& body : physics.Bodies().first(physics.MovingCount())) {
        auto* transform = Entities().TryGet<LocalTransform>(body.entity);
        auto* velocity = Entities().TryGet<PhysicsVelocity>(body.entity);
        // The entity may have lost a component since the bodies were gathered.
        if (!transform || !velocity) continue;
        // The scale is left alone, as the placement's already includes the stretch. With scale 2
        // and stretch 3, writing back 6 would make it 18 in the next step.
        transform->position = body.placement.position;
        transform->rotation = body.placement.rotation;
        *velocity = body.velocity;
    }
}

void GraphicalSmoothingSystem::OnUpdate() {
    // LocalTransform alone gives the world matrix here, which holds for a moving body because it
    // has no parent.
    Entities().Query<PhysicsGraphicalSmoothing, LocalTransform, LocalToWorld>().ForEach(
        [](Entity, const LocalTransform& transform, LocalToWorld& matrix) { matrix.value = transform.ToMatrix(); });
}

}  // namespace engine
