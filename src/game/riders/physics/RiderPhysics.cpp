/*
 * Places the riders' physics systems in the frame and makes the layer behaviour known to content
 * under its type name.
 */
#include "game/riders/physics/RiderPhysics.h"

#include "engine/entities/SystemGroups.h"
#include "engine/entities/World.h"
#include "engine/physics/PhysicsSystems.h"
#include "game/riders/physics/CollisionListenerSystem.h"
#include "game/riders/physics/SetPhysicsLayer.h"
#include "game/riders/physics/Triggers.h"

namespace Scrimlands {

void AddRiderPhysicsSystems(engine::World& world) {
    // Last in its group, so that `RegisterPrefabsSystem` has run before it.
    world.AddSystem<SetPhysicsLayerSystem, engine::InitializationSystemGroup>(engine::SystemOrder::Last());

    // All three read the events of the simulation, so running before it would give them those of
    // an earlier step.
    const auto afterSimulation = engine::SystemOrder::After<engine::PhysicsSimulationGroup>();
    world.AddSystem<CollisionListenerSystem, engine::PhysicsSystemGroup>(afterSimulation);
    world.AddSystem<TriggerSystem, engine::PhysicsSystemGroup>(afterSimulation);
    world.AddSystem<SimpleTriggerSystem, engine::PhysicsSystemGroup>(afterSimulation);
}

void RegisterRiderPhysicsBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<PhysicsLayerAuthoring>(PhysicsLayerDescription::TYPE);
}

}  // namespace Scrimlands
