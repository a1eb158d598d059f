#pragma once

#include "engine/physics/simulation/CollisionWorld.h"
#include "engine/physics/simulation/Contacts.h"
#include "engine/physics/simulation/PhysicsJoint.h"

namespace engine {

/// Appends the contacts that the bodies have or will make within `deltaTime`, and the triggers that they overlap.
void FindContacts(const CollisionWorld& world, std::span<const BodyJoint> joints, float deltaTime,
                  std::vector<ContactManifold>& contacts, std::vector<TriggerEvent>& triggers);

}  // namespace engine
