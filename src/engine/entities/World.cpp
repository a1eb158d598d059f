/*
 * Builds a world's fixed set of groups, owns its systems and drives them frame by frame. Every
 * system enters through `Adopt`, which files it by exact type for lookup and in a list whose order
 * of creation `DestroySystems` later runs backwards. `Update` and `Present` only find the top
 * groups and run them.
 */
#include "engine/entities/World.h"

#include "engine/entities/SystemGroups.h"
#include "engine/entities/Transforms.h"
#include "foundation/util/TypeName.h"

namespace engine {

World::World(std::string name) : m_name(std::move(name)) {
    CreateSystem<InitializationSystemGroup>();
    CreateSystem<SimulationSystemGroup>();
    CreateSystem<PresentationSystemGroup>();
    // The group named second must exist by now, since `AddSystem` looks it up and throws when it
    // is missing.
    AddSystem<FixedStepSimulationSystemGroup, SimulationSystemGroup>();
    AddSystem<TransformSystemGroup, SimulationSystemGroup>();
    AddSystem<LateSimulationSystemGroup, SimulationSystemGroup>(SystemOrder::Last());
    AddSystem<LocalToWorldSystem, TransformSystemGroup>();
}

void World::DestroySystems() {
    while (!m_systems.empty()) {
        // This reference keeps the system alive through `OnDestroy`, although the list has already
        // let go of it.
        const Ptr<System> newest = m_systems.back();
        m_systems.pop_back();
        System& system = *newest;
        RunGuarded(system.m_name, [&] { system.OnDestroy(); });
        system.m_destroyed = true;
        system.m_world = nullptr;
        m_systemsByType.erase(typeid(system));
    }
}

void World::Update(float deltaTime) {
    m_time = {deltaTime, m_time.elapsedTime + deltaTime};
    GetSystem<InitializationSystemGroup>().Update();
    GetSystem<SimulationSystemGroup>().Update();
}

void World::Present() {
    GetSystem<PresentationSystemGroup>().Update();
}

System& World::Adopt(Ptr<System> owner) {
    System& system = *owner;
    system.m_name = TypeName(typeid(system));
    // A duplicate is refused before it is listed, so its `OnCreate` never runs.
    if (!m_systemsByType.emplace(typeid(system), &system).second) {
        throw InvalidOperationError(fmt::format("The world already has a system {}", system.m_name));
    }
    m_systems.push_back(std::move(owner));
    // Set before `OnCreate`, which can then reach the world and find its own system by type.
    system.m_world = this;
    system.OnCreate();
    return system;
}

System* World::Find(const std::type_info& type) const {
    const auto found = m_systemsByType.find(type);
    return found == m_systemsByType.end() ? nullptr : found->second;
}

System& World::Require(const std::type_info& type) const {
    if (System* system = Find(type)) return *system;
    throw InvalidOperationError(fmt::format("The world has no system {}", TypeName(type)));
}

}  // namespace engine
