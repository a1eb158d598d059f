#pragma once

namespace engine {
class BehaviourRegistry;
class World;
}  // namespace engine

namespace Scrimlands {

/// Adds the sports' rider systems, the cameras and the systems of "physics/RiderPhysics.h" to the application's world,
/// with riders reporting to the game's run.
void AddRiderSystems(engine::World& world);
/// The same systems, for a world whose `RiderRun` is put in by someone else.
void AddRiderStepSystems(engine::World& world);

/// Registers the behaviours that rigs name, and those of "physics/RiderPhysics.h".
void RegisterRiderBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Scrimlands
