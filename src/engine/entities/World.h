#pragma once

#include "engine/entities/EntityCommandBuffer.h"
#include "engine/entities/System.h"

namespace engine {

/// The clock as the running system sees it: the frame's, or that of its group's rate manager.
struct WorldTime {
    float deltaTime = 0;
    double elapsedTime = 0;
};

/// Entities and the systems that run over them. A new world has the groups of "SystemGroups.h" and the transform
/// system; each layer adds its own. It holds at most one system of a type.
class World {
public:
    explicit World(std::string name = "Default World");
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World() { DestroySystems(); }

    /// The first step of the world's end: the newest goes first, while the entities still exist. Not during an update.
    void DestroySystems();

    const std::string& Name() const { return m_name; }
    EntityManager& Entities() { return m_entities; }

    /// Creates a system and puts it into a group.
    template <class T, class Group, class... Args>
    T& AddSystem(SystemOrder order = {}, Args&&... args) {
        SystemGroup& group = GetSystem<Group>();
        T& system = CreateSystem<T>(std::forward<Args>(args)...);
        group.Add(&system, order);
        return system;
    }

    /// Creates a system that is in no group, and so runs only when someone updates it.
    template <class T, class... Args>
    T& CreateSystem(Args&&... args) {
        return static_cast<T&>(Adopt(New<T>(std::forward<Args>(args)...)));
    }

    /// The system of exactly this type, or null.
    template <class T>
    T* FindSystem() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    template <class T>
    T& GetSystem() const {
        return static_cast<T&>(Require(typeid(T)));
    }

    template <class T>
    T& GetOrCreateSystem() {
        T* system = FindSystem<T>();
        return system ? *system : CreateSystem<T>();
    }

    /// Advances the clock and runs the initialization and simulation groups.
    void Update(float deltaTime);
    /// Runs the presentation group.
    void Present();

    const WorldTime& Time() const { return m_time; }
    /// For rate managers. Their group puts the outer time back when it has run.
    void SetTime(WorldTime time) { m_time = time; }

    EntityCommandBuffer& EndInitializationCommands() { return m_endInitializationCommands; }
    EntityCommandBuffer& BeginSimulationCommands() { return m_beginSimulationCommands; }
    EntityCommandBuffer& EndSimulationCommands() { return m_endSimulationCommands; }

private:
    System& Adopt(Ptr<System> system);
    System* Find(const std::type_info& type) const;
    System& Require(const std::type_info& type) const;

    std::string m_name;
    EntityManager m_entities;
    std::vector<Ptr<System>> m_systems;
    std::unordered_map<std::type_index, System*> m_systemsByType;
    WorldTime m_time;
    EntityCommandBuffer m_endInitializationCommands;
    EntityCommandBuffer m_beginSimulationCommands;
    EntityCommandBuffer m_endSimulationCommands;
};

}  // namespace engine
