#pragma once

#include "engine/entities/Entity.h"

namespace engine {
class SceneObject;
}

/// Naming, placing and linking instances of templates in the application's world.
namespace Tolvex::PrefabUtils {

/// Names the entity and its group's members after the path's last step and a running number: "ramp(5:0)", "ramp(5:1)".
void SetName(engine::Entity entity, std::string_view path);

/// Places a fresh instance, and with it those members of its group that have no parent to follow.
void SetTransform(engine::Entity entity, float3 position, quaternion rotation);

/// Binds the `GameObjectLink` of each member of the root's group to the scene object of its name.
void LinkToGameObject(engine::Entity root, const engine::SceneObject& rootObject);

/// The first descendant of this name, depth first, or null.
engine::SceneObject* FindGameObject(std::string_view name, const engine::SceneObject& root);

}  // namespace Tolvex::PrefabUtils
