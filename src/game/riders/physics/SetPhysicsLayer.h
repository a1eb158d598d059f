#pragma once

#include "engine/entities/System.h"
#include "engine/scene/Behaviour.h"
#include "game/riders/physics/PhysicsLayers.h"

namespace engine {
class Collider;
}

namespace Scrimlands {

/// Asks for an entity's collider to be put into layers. It is removed once that is done.
struct SetPhysicsLayer {
    PhysicsLayers belongsTo = PhysicsLayers::NONE;
    PhysicsLayers collidesWith = PhysicsLayers::NONE;
};

/// The fields of a `PhysicsLayerAuthoring`, as a content tool gives them.
struct PhysicsLayerDescription {
    static constexpr std::string_view TYPE = "PhysicsLayerAuthoring";

    PhysicsLayers belongsTo = PhysicsLayers::NONE;
    PhysicsLayers collidesWith = PhysicsLayers::NONE;

    void Serialize(engine::Archive& archive);
};

/// Bakes a `SetPhysicsLayer`.
class PhysicsLayerAuthoring : public engine::Behaviour {
public:
    PhysicsLayerDescription description;

    void Load(engine::Archive& archive) override { description.Serialize(archive); }
    void Bake(engine::Baker& baker) override;
};

/// Serves the requests, those of templates too: in the entity's own collider, and in its part of its parent's compound.
class SetPhysicsLayerSystem : public engine::System {
public:
    /// Keeps the filter's group.
    static void SetPhysicsLayer(engine::Collider& collider, const Scrimlands::SetPhysicsLayer& physicsLayer);

protected:
    void OnUpdate() override;

private:
    void SetInParentCompound(engine::Entity entity, const Scrimlands::SetPhysicsLayer& physicsLayer);
};

}  // namespace Scrimlands
