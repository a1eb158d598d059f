#pragma once

#include "engine/entities/World.h"
#include "framework/app/utilities/CommonTypes.h"

namespace Tolvex {

/// Operations on entities beyond those of the entity manager. "Hierarchy" ones walk the children of `engine::Parent`,
/// "Linked" ones the linked-entity groups, both to any depth.
inline namespace EntityManagerExtensions {

/// The entity and its descendants, depth first. Empty when it does not exist.
std::vector<engine::Entity> CollectEntitiesInHierarchy(engine::EntityManager& entities, engine::Entity entity);
std::vector<engine::Entity> CollectLinkedEntities(engine::EntityManager& entities, engine::Entity entity);

void DestroyEntityHierarchy(engine::EntityManager& entities, engine::Entity entity);
void DestroyEntityHierarchy(engine::EntityManager& entities, engine::Entity entity,
                            engine::EntityCommandBuffer& commands);
void DestroyLinkedEntities(engine::EntityManager& entities, engine::Entity entity);

/// Appends an entity to the root's group, which is started when the root has none.
void LinkEntities(engine::EntityManager& entities, engine::Entity root, engine::Entity entity);

/// Visits the other members of the entity's own group that still exist: one level only.
void ForeachLinked(engine::EntityManager& entities, engine::Entity entity,
                   const std::function<void(engine::Entity)>& action);

/// Copies of the components that hold data: no tags, no buffers and no `SyncGameObject`.
std::vector<engine::BoxedComponent> GetComponentData(engine::EntityManager& entities, engine::Entity entity);
/// Adds or overwrites each component that is not empty.
void AddComponentData(engine::EntityManager& entities, engine::Entity entity,
                      std::span<const engine::BoxedComponent> components);

template <class T>
std::optional<T> GetComponentData(engine::EntityManager& entities, engine::Entity entity) {
    const T* component = entities.TryGet<T>(entity);
    return component ? std::optional(*component) : std::nullopt;
}

/// The object that the entity carries as a `Ptr<T>`, or none.
template <class T>
Ptr<T> GetComponentObject(engine::EntityManager& entities, engine::Entity entity) {
    return GetComponentData<Ptr<T>>(entities, entity).value_or(nullptr);
}

template <class T>
engine::DynamicBuffer<T>* GetBuffer(engine::EntityManager& entities, engine::Entity entity) {
    return entities.TryGetBuffer<T>(entity);
}

template <class T>
void AppendToBuffer(engine::EntityManager& entities, engine::Entity entity, T element) {
    entities.Buffer<T>(entity).push_back(std::move(element));
}

template <class T>
void ModifyComponent(engine::EntityManager& entities, engine::Entity entity, const ActionRef<T>& change) {
    change(entities.Get<T>(entity));
}

/// The singleton value. Unless exactly one entity has it, a new entity with the default value is made for it.
template <class T>
T& GetSingletonData(engine::EntityManager& entities) {
    T* singleton = entities.TryGetSingleton<T>();
    return singleton ? *singleton : entities.Add<T>(entities.Create());
}

template <class T>
void SetSingletonData(engine::EntityManager& entities, const T& value) {
    GetSingletonData<T>(entities) = value;
}

template <class T>
void ModifySingleton(engine::EntityManager& entities, const ActionRef<T>& change) {
    change(GetSingletonData<T>(entities));
}

/// Destroys the singleton's entity, if there is exactly one.
template <class T>
void DestroySingletonData(engine::EntityManager& entities) {
    entities.Destroy(entities.SingletonEntity(engine::TypeOf<T>()));
}

/// The singleton object. A missing one is made by its default constructor; a class without one gives none.
template <class T>
Ptr<T> GetSingleton(engine::EntityManager& entities) {
    if (const auto* singleton = entities.TryGetSingleton<Ptr<T>>()) return *singleton;
    if constexpr (std::is_default_constructible_v<T>) {
        return entities.Add(entities.Create(), New<T>());
    } else {
        return nullptr;
    }
}

template <class T>
void SetSingleton(engine::EntityManager& entities, const Ptr<T>& object) {
    SetSingletonData(entities, object);
}

template <class T>
void DestroySingleton(engine::EntityManager& entities) {
    DestroySingletonData<Ptr<T>>(entities);
}

template <class T>
void AddComponentToHierarchy(engine::EntityManager& entities, engine::Entity entity) {
    for (const engine::Entity member : CollectEntitiesInHierarchy(entities, entity)) entities.GetOrAdd<T>(member);
}

template <class T>
void AddComponentDataToHierarchy(engine::EntityManager& entities, engine::Entity entity, const T& value) {
    for (const engine::Entity member : CollectEntitiesInHierarchy(entities, entity)) entities.Add(member, value);
}

template <class T>
void AddComponentToLinked(engine::EntityManager& entities, engine::Entity entity) {
    for (const engine::Entity member : entities.LinkedTree(entity)) entities.GetOrAdd<T>(member);
}

template <class T>
void AddComponentToLinked(engine::EntityManager& entities, engine::Entity entity, const T& value) {
    for (const engine::Entity member : entities.LinkedTree(entity)) entities.Add(member, value);
}

/// Records the adding. A member that has the component already is passed over with its own group.
template <class T>
void AddComponentToLinked(engine::EntityManager& entities, engine::EntityCommandBuffer& commands,
                          engine::Entity entity) {
    commands.Add<T>(entity);
    ForeachLinked(entities, entity, [&](engine::Entity member) {
        if (!entities.Has<T>(member)) AddComponentToLinked<T>(entities, commands, member);
    });
}

template <class T>
void RemoveComponentFromLinked(engine::EntityManager& entities, engine::Entity entity) {
    for (const engine::Entity member : entities.LinkedTree(entity)) entities.Remove<T>(member);
}

/// Disabled entities are included, templates are not.
template <class T>
void DestroyEntitiesWithComponent(engine::EntityManager& entities) {
    entities.Destroy(entities.Query<T>().IncludeDisabled().Entities());
}

}  // namespace EntityManagerExtensions

inline namespace WorldExtensions {

template <class System, class Group, class... Args>
System& CreateSystemInGroup(engine::World& world, engine::SystemOrder order = {}, Args&&... args) {
    return world.AddSystem<System, Group>(order, std::forward<Args>(args)...);
}

}  // namespace WorldExtensions

}  // namespace Tolvex
