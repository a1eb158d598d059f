/*
 * Adjusts the members of an instance's group through ForeachLinked, which goes one level deep:
 * groups nested inside a member are not visited. SetName and SetTransform treat the root
 * themselves first, while LinkToGameObject leaves the root out.
 */
#include "framework/app/entities/PrefabUtils.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/Ecs.h"

namespace Tolvex::PrefabUtils {

using engine::Entity;
using engine::LocalToWorld;
using engine::LocalTransform;

void SetName(Entity entity, std::string_view path) {
    static int prefabNameCounter = 0;
    const int number = ++prefabNameCounter;
    // In "props/ramp" the slash is at 5, so the name starts at 6. Without a slash, `npos + 1`
    // wraps to 0 and the whole path is kept.
    const std::string_view shortName = path.substr(path.rfind('/') + 1);

    engine::EntityManager& entities = Ecs::Entities();
    int index = 0;
    const auto name = [&](Entity member) {
        entities.SetName(member, fmt::format("{}({}:{})", shortName, number, index++));
    };
    name(entity);
    ForeachLinked(entities, entity, name);
}

void SetTransform(Entity entity, float3 position, quaternion rotation) {
    engine::EntityManager& entities = Ecs::Entities();
    const LocalTransform placement{position, rotation};
    // Replaces the whole component, so the root's earlier scale is lost too.
    entities.Get<LocalTransform>(entity) = placement;
    entities.Get<LocalToWorld>(entity).value = placement.ToMatrix();

    ForeachLinked(entities, entity, [&](Entity member) {
        auto* toWorld = entities.TryGet<LocalToWorld>(member);
        auto* local = entities.TryGet<LocalTransform>(member);
        // A member with a parent gets its placement through that parent; moving it here as well
        // would apply the placement twice.
        if (!toWorld || !local || entities.Has<engine::Parent>(member)) return;
        // The old matrix is read as an offset from an unplaced root, so a second call would add
        // its placement to the first.
        toWorld->value = placement.ToMatrix() * toWorld->value;
        *local = LocalTransform::FromMatrix(toWorld->value);
        if (const auto* scale = entities.TryGet<engine::NonUniformScale>(member)) local->scale /= scale->value.x;
    });
}

void LinkToGameObject(Entity root, const engine::SceneObject& rootObject) {
    engine::EntityManager& entities = Ecs::Entities();
    ForeachLinked(entities, root, [&](Entity member) {
        auto* link = entities.TryGet<GameObjectLink>(member);
        if (!link) return;
        link->gameObject = FindGameObject(link->name, rootObject);
        if (!link->gameObject) engine::LogError("Failed to link: " + link->name);
    });
}

engine::SceneObject* FindGameObject(std::string_view name, const engine::SceneObject& root) {
    return root.FindDescendant(name);
}

}  // namespace Tolvex::PrefabUtils
