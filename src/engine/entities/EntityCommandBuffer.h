#pragma once

#include "engine/entities/Component.h"

namespace engine {

class EntityManager;

/// Changes to entities, recorded now and made later in the same order. One whose entity has gone by then is dropped.
class EntityCommandBuffer {
public:
    template <class T>
    void Add(Entity entity, const T& component = {}) {
        AddBoxed(entity, BoxedComponent::Of(component));
    }

    template <class T>
    void Remove(Entity entity) {
        Remove(entity, TypeOf<T>());
    }

    void AddBoxed(Entity entity, BoxedComponent component);
    void Remove(Entity entity, const ComponentType& type);
    void SetName(Entity entity, std::string name);
    void Destroy(Entity entity);

    /// Makes the changes and empties the buffer.
    void Playback(EntityManager& entities);

private:
    std::vector<std::function<void(EntityManager&)>> m_commands;
};

}  // namespace engine
