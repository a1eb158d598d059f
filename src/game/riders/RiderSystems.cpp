/*
 * Places the riders' systems in the world's update order and maps rig description types to
 * behaviours. Within a fixed step the sport systems come before physics, so what they set on a
 * body can take effect in that same step, while CameraSystem follows physics and sees where the
 * bodies ended up. Adding systems and registering behaviours are separate calls, and neither makes
 * the other.
 */
#include "engine/entities/SystemGroups.h"
#include "engine/entities/World.h"
#include "engine/physics/PhysicsSystems.h"
#include "engine/scene/Behaviour.h"
#include "game/riders/RiderDescriptions.h"
#include "game/riders/Riders.h"
#include "game/riders/bmx/BmxPlayerSystem.h"
#include "game/riders/camera/CameraControllerSystem.h"
#include "game/riders/camera/CameraSystem.h"
#include "game/riders/freerun/FreerunPlayerSystem.h"
#include "game/riders/physics/RiderPhysics.h"
#include "game/riders/players/RigReferences.h"
#include "game/riders/skate/SkatePlayerSystem.h"
#include "game/riders/world/SceneBehaviours.h"

namespace Scrimlands {

void AddRiderStepSystems(engine::World& world) {
    AddRiderPhysicsSystems(world);
    world.AddSystem<BmxPlayerSystem, engine::FixedStepSimulationSystemGroup>(
        engine::SystemOrder::Before<engine::PhysicsSystemGroup>());
    world.AddSystem<SkatePlayerSystem, engine::FixedStepSimulationSystemGroup>(
        engine::SystemOrder::Before<engine::PhysicsSystemGroup>());
    // No order is declared among the three sport systems, only that each precedes physics.
    world.AddSystem<FreerunPlayerSystem, engine::FixedStepSimulationSystemGroup>(
        engine::SystemOrder::Before<engine::PhysicsSystemGroup>());
    world.AddSystem<CameraSystem, engine::FixedStepSimulationSystemGroup>(
        engine::SystemOrder::After<engine::PhysicsSystemGroup>());
    world.AddSystem<CameraControllerSystem, engine::LateSimulationSystemGroup>();
}

// Each key is the TYPE of a description, so a rig's data finds its behaviour through that
// constant.
void RegisterRiderBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<BmxRigReferences>(BmxRigDescription::TYPE);
    registry.Register<SkateRigReferences>(SkateRigDescription::TYPE);
    registry.Register<FreerunRigReferences>(FreerunRigDescription::TYPE);
    registry.Register<AnimationEventForwarder>(AnimationEventForwarderDescription::TYPE);
    RegisterRiderPhysicsBehaviours(registry);
    RegisterWorldBehaviours(registry);
}

}  // namespace Scrimlands
