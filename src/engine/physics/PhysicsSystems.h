#pragma once

#include "engine/entities/System.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/simulation/PhysicsWorld.h"

// What `AddPhysicsSystems` puts into each fixed step:
//
//     PhysicsSystemGroup
//         BuildPhysicsWorldSystem
//                                         here: systems that push the bodies of the `PhysicsWorld`
//         PhysicsSimulationGroup
//             CreateContactsSystem
//                                         here: systems that change or disable contacts
//             SolvePhysicsSystem
//                                         here: systems that read the events
//         ExportPhysicsWorldSystem

namespace engine {

/// Disabling it stops all physics; bodies keep their state.
class PhysicsSystemGroup : public SystemGroup {
public:
    PhysicsWorld& Physics() { return m_physics; }

private:
    PhysicsWorld m_physics;
};

class PhysicsSimulationGroup : public SystemGroup {};

/// The bodies as the last step left them: the place for casts. It is empty before the first step.
PhysicsWorld& GetPhysicsWorld(World& world);

/// Adds the systems of this file to a new world.
void AddPhysicsSystems(World& world);

/// Gathers the bodies and joints from the entities.
class BuildPhysicsWorldSystem : public System {
protected:
    void OnUpdate() override;
};

class CreateContactsSystem : public System {
protected:
    void OnUpdate() override;
};

class SolvePhysicsSystem : public System {
protected:
    void OnUpdate() override;
};

/// Writes the places and velocities of the moving bodies back to their entities.
class ExportPhysicsWorldSystem : public System {
protected:
    void OnUpdate() override;
};

/// Serves `PhysicsGraphicalSmoothing`, first in the transform group. A fixed step always ends on a frame, so there is
/// never a part of a step to interpolate.
class GraphicalSmoothingSystem : public System {
protected:
    void OnUpdate() override;
};

}  // namespace engine
