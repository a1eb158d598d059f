#include "framework/app/physics/PhysicsManager.h"

#include "engine/physics/PhysicsSystems.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/app/physics/NarrowphaseContacts.h"

namespace Tolvex {

PhysicsManager::PhysicsManager(engine::World& world)
    : m_physicsSystemGroup(&world.GetSystem<engine::PhysicsSystemGroup>()) {
    DisablePhysics();
    SetSingletonData(world.Entities(), engine::PhysicsStep{.solverIterationCount = SOLVER_ITERATION_COUNT});
    if (!world.FindSystem<NarrowphaseContactsSystem>()) {
        world.AddSystem<NarrowphaseContactsSystem, engine::PhysicsSimulationGroup>();
    }
}

void PhysicsManager::EnablePhysics() {
    if (m_physicsSystemGroup) m_physicsSystemGroup->SetEnabled(true);
}

void PhysicsManager::DisablePhysics() {
    if (m_physicsSystemGroup) m_physicsSystemGroup->SetEnabled(false);
}

bool PhysicsManager::IsPhysicsEnabled() const {
    return m_physicsSystemGroup && m_physicsSystemGroup->IsEnabled();
}

void PhysicsManager::OnDispose() {
    m_physicsSystemGroup = nullptr;
}

}  // namespace Tolvex
