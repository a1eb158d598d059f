#pragma once

#include "engine/physics/simulation/CollisionWorld.h"
#include "engine/physics/simulation/Contacts.h"
#include "engine/physics/simulation/PhysicsJoint.h"

namespace engine {

/// The settings of the simulation. As a singleton component, those of an entity world.
struct PhysicsStep {
    float3 gravity{0, -9.81f, 0};
    /// The most passes that the solver makes; it stops earlier once nothing changes.
    int solverIterationCount = 4;
};

/// Moves bodies through one step: give it bodies and joints, `CreateContacts`, change those if you wish, and `Solve`.
/// Nothing is carried from step to step, so the same bodies always give the same result.
class PhysicsWorld : public CollisionWorld {
public:
    void SetJoints(std::vector<BodyJoint> joints) { m_joints = std::move(joints); }

    /// Applies gravity, and finds the overlaps and the contacts of the coming `deltaTime` seconds.
    void CreateContacts(const PhysicsStep& settings, float deltaTime);
    std::span<ContactManifold> Contacts() { return m_contacts; }

    /// Satisfies the contacts and joints, and moves the bodies.
    void Solve(const PhysicsStep& settings, float deltaTime);

    /// Those of the last step, in the order of the moving bodies.
    std::span<const CollisionEvent> CollisionEvents() const { return m_collisionEvents; }
    std::span<const TriggerEvent> TriggerEvents() const { return m_triggerEvents; }

private:
    void RaiseCollisionEvent(const ContactManifold& contact, float impulse);

    std::vector<BodyJoint> m_joints;
    std::vector<ContactManifold> m_contacts;
    std::vector<CollisionEvent> m_collisionEvents;
    std::vector<TriggerEvent> m_triggerEvents;
};

}  // namespace engine
