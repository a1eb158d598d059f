#pragma once

#include "engine/physics/authoring/PhysicsDescriptions.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// Registers the collider, body and joint behaviours under the `TYPE` of their descriptions.
void RegisterPhysicsBehaviours(BehaviourRegistry& registry);

/// A body in a template. The entity of one that moves is taken from its parent.
class PhysicsBodyAuthoring : public Behaviour {
public:
    PhysicsBodyDescription description;

    void Load(Archive& archive) override { description.Serialize(archive); }
    void Bake(Baker& baker) override;
};

/// A joint in a template. It becomes an entity of its own.
class PhysicsJointAuthoring : public Behaviour {
public:
    PhysicsJointDescription description;
    /// None for the world.
    Weak<SceneObject> connectedBody;

    void Load(Archive& archive) override;
    void Bake(Baker& baker) override;
};

}  // namespace engine
