/*
 * Works on groups of entities in two ways: the hierarchy, found by walking `Child` buffers, and
 * the linked group, listed in a root's `LinkedEntity` buffer. The two can differ, so a caller must
 * choose the relation that it means. The rest moves components between entities in boxed form.
 */
#include "framework/app/entities/EntityManagerExtensions.h"

#include "framework/app/entities/BridgeComponents.h"

namespace Tolvex {
inline namespace EntityManagerExtensions {

using engine::Entity;
using engine::EntityManager;

namespace {

// Puts each parent before its children. The walk only reads; callers destroy once the list is
// complete.
void AppendHierarchy(EntityManager& entities, Entity entity, std::vector<Entity>& hierarchy) {
    hierarchy.push_back(entity);
    if (const auto* children = entities.TryGetBuffer<engine::Child>(entity)) {
        for (const engine::Child child : *children) AppendHierarchy(entities, child.value, hierarchy);
    }
}

}  // namespace

std::vector<Entity> CollectEntitiesInHierarchy(EntityManager& entities, Entity entity) {
    std::vector<Entity> hierarchy;
    if (entities.Exists(entity)) AppendHierarchy(entities, entity, hierarchy);
    return hierarchy;
}

std::vector<Entity> CollectLinkedEntities(EntityManager& entities, Entity entity) {
    return entities.LinkedTree(entity);
}

void DestroyEntityHierarchy(EntityManager& entities, Entity entity) {
    entities.Destroy(CollectEntitiesInHierarchy(entities, entity));
}

// The members are fixed at this call: a child added before the commands run is not included.
void DestroyEntityHierarchy(EntityManager& entities, Entity entity, engine::EntityCommandBuffer& commands) {
    for (const Entity member : CollectEntitiesInHierarchy(entities, entity)) commands.Destroy(member);
}

void DestroyLinkedEntities(EntityManager& entities, Entity entity) {
    entities.Destroy(entity);
}

void LinkEntities(EntityManager& entities, Entity root, Entity entity) {
    auto& group = entities.Buffer<engine::LinkedEntity>(root);
    // The root heads its own group: linking a and then b gives root, a, b. Linking an entity twice
    // lists it twice.
    if (group.empty()) group.push_back({root});
    group.push_back({entity});
}

void ForeachLinked(EntityManager& entities, Entity entity, const std::function<void(Entity)>& action) {
    const auto* group = entities.TryGetBuffer<engine::LinkedEntity>(entity);
    if (!group) return;
    // Goes over a copy, because `action` may change the buffer. Existence is checked right before
    // each call, since an earlier one may have destroyed a later member.
    for (const engine::LinkedEntity member : std::vector(*group)) {
        if (member.value != entity && entities.Exists(member.value)) action(member.value);
    }
}

std::vector<engine::BoxedComponent> GetComponentData(EntityManager& entities, Entity entity) {
    std::vector<engine::BoxedComponent> components;
    for (const engine::ComponentType* type : entities.ComponentTypes(entity)) {
        // `SyncGameObject` is left out, as a copy would have a second entity move the same scene
        // object.
        if (type->kind != engine::ComponentKind::VALUE || *type == engine::TypeOf<SyncGameObject>()) continue;
        components.emplace_back(*type, entities.Find(entity, *type));
    }
    return components;
}

void AddComponentData(EntityManager& entities, Entity entity, std::span<const engine::BoxedComponent> components) {
    for (const engine::BoxedComponent& component : components) {
        if (component) entities.AddBoxed(entity, component);
    }
}

}  // namespace EntityManagerExtensions
}  // namespace Tolvex
