/*
 * Records each change as a closure and runs the closures in order on the manager passed to
 * `Playback`.
 */
#include "engine/entities/EntityCommandBuffer.h"

#include "engine/entities/EntityManager.h"

namespace engine {

void EntityCommandBuffer::AddBoxed(Entity entity, BoxedComponent component) {
    m_commands.push_back([entity, component = std::move(component)](EntityManager& entities) {
        // The check is made at playback, since adding to an entity that is gone would throw;
        // `Remove` and `Destroy` need none, as the manager ignores such entities.
        if (entities.Exists(entity)) entities.AddBoxed(entity, component);
    });
}

void EntityCommandBuffer::Remove(Entity entity, const ComponentType& type) {
    m_commands.push_back([entity, type = &type](EntityManager& entities) { entities.Remove(entity, *type); });
}

void EntityCommandBuffer::SetName(Entity entity, std::string name) {
    m_commands.push_back([entity, name = std::move(name)](EntityManager& entities) {
        if (entities.Exists(entity)) entities.SetName(entity, name);
    });
}

void EntityCommandBuffer::Destroy(Entity entity) {
    m_commands.push_back([entity](EntityManager& entities) { entities.Destroy(entity); });
}

void EntityCommandBuffer::Playback(EntityManager& entities) {
    // The list is emptied first, so a command recorded during playback waits for the next one.
    for (const auto& command : std::exchange(m_commands, {})) {
        RunGuarded("entity command", [&] { command(entities); });
    }
}

}  // namespace engine
