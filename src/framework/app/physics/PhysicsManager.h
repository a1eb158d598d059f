#pragma once

#include "framework/app/Manager.h"

namespace engine {
class SystemGroup;
class World;
}  // namespace engine

namespace Tolvex {

/// Switches the physics of a world on and off. It starts switched off.
class PhysicsManager : public Manager {
public:
    static constexpr int SOLVER_ITERATION_COUNT = 32;

    /// The world has the engine's physics systems; this adds `NarrowphaseContactsSystem` to them.
    explicit PhysicsManager(engine::World& world);

    void EnablePhysics();
    /// Bodies keep their state while physics is off.
    void DisablePhysics();
    bool IsPhysicsEnabled() const;

protected:
    void OnDispose() override;

private:
    Weak<engine::SystemGroup> m_physicsSystemGroup;
};

}  // namespace Tolvex
