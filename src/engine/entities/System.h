#pragma once

#include "engine/entities/EntityManager.h"

namespace engine {

class World;

/// Logic over the entities of a world. It is made by `World::AddSystem` and lives as long as the world.
class System : public Object {
public:
    /// Runs the system once, if it is enabled and has what it requires. Its group calls this; so may anyone who needs
    /// its work done at once. What `OnUpdate` throws is reported, and the game goes on.
    void Update();

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    bool IsDestroyed() const override { return m_destroyed; }

    /// The world and its entities are there from `OnCreate` to `OnDestroy`, not yet in the constructor.
    World& GetWorld() const;
    EntityManager& Entities() const;

protected:
    virtual void OnCreate() {}
    virtual void OnUpdate() = 0;
    virtual void OnDestroy() {}

    /// Skips the updates in which no entity has all of these components.
    template <class... Components>
    void RequireForUpdate() {
        RequireForUpdate(Entities().Query<Components...>());
    }
    void RequireForUpdate(EntityQuery query);

    /// The seconds that this update covers.
    float DeltaTime() const;

private:
    friend class World;

    World* m_world = nullptr;
    std::string m_name;
    std::vector<EntityQuery> m_requirements;
    bool m_enabled = true;
    bool m_destroyed = false;
};

/// Where a system goes in its group. Systems that ask for the same place run in the order of their adding.
struct SystemOrder {
    enum class Place { FIRST, MIDDLE, LAST, BEFORE, AFTER };

    static SystemOrder First() { return {Place::FIRST}; }
    static SystemOrder Last() { return {Place::LAST}; }

    /// Next to a system that is already in the group.
    template <class Sibling>
    static SystemOrder Before() {
        return {Place::BEFORE, &typeid(Sibling)};
    }

    template <class Sibling>
    static SystemOrder After() {
        return {Place::AFTER, &typeid(Sibling)};
    }

    Place place = Place::MIDDLE;
    const std::type_info* sibling = nullptr;
};

class SystemGroup;

/// Decides how often a group runs. The group asks again and again, and runs once for every yes.
class RateManager {
public:
    virtual ~RateManager() = default;

    virtual bool ShouldGroupUpdate(SystemGroup& group) = 0;
    virtual float Timestep() const = 0;
    virtual void SetTimestep(float seconds) = 0;
};

/// Runs its group exactly once per update, on a clock of its own that advances by the timestep. It never catches up.
class FixedRateManager : public RateManager {
public:
    explicit FixedRateManager(float timestep) : m_timestep(timestep) {}

    bool ShouldGroupUpdate(SystemGroup& group) override;
    float Timestep() const override { return m_timestep; }
    void SetTimestep(float seconds) override { m_timestep = seconds; }

private:
    float m_timestep;
    double m_elapsedTime = 0;
    bool m_hasRun = false;
};

/// A system that runs other systems in order. Derive from it to name a group.
class SystemGroup : public System {
public:
    void Add(Ptr<System> system, SystemOrder order = {});
    std::vector<Ptr<System>> Systems() const;

    /// Null for a group that runs once per update.
    RateManager* GetRateManager() const { return m_rateManager.get(); }
    /// Set while the group runs, it takes over from the group's next update.
    void SetRateManager(std::shared_ptr<RateManager> rateManager) { m_rateManager = std::move(rateManager); }

protected:
    void OnUpdate() override;

    /// One pass over the systems.
    virtual void UpdateSystems();

private:
    struct Member {
        Ptr<System> system;
        /// `FIRST`, `MIDDLE` or `LAST`.
        SystemOrder::Place band;
        const std::type_info* follows;
    };

    std::vector<Member> m_members;
    std::shared_ptr<RateManager> m_rateManager;
    /// The systems of the pass under way, kept with its room from pass to pass.
    std::vector<Ptr<System>> m_passSystems;
};

}  // namespace engine
