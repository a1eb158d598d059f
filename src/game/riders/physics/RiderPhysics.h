#pragma once

namespace engine {
class BehaviourRegistry;
class World;
}  // namespace engine

namespace Scrimlands {

/// Adds the layer, collision and trigger systems to a world that has the engine's physics and `RegisterPrefabsSystem`,
/// which the layer system has to follow.
void AddRiderPhysicsSystems(engine::World& world);

void RegisterRiderPhysicsBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Scrimlands
