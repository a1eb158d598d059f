#pragma once

#include <compare>

namespace engine {

/// A handle to an entity; the default one is the null entity. Handles order by the time of their creation.
struct Entity {
    /// Counts up through all worlds of the process, so a stale handle never reaches a later entity.
    uint32_t generation = 0;
    uint32_t index = 0;

    /// False for the null entity. Whether an entity still exists is known only to its `EntityManager`.
    explicit operator bool() const { return generation != 0; }
    auto operator<=>(const Entity&) const = default;
};

/// Leads from the entities of a tree that is being instantiated to their copies.
class EntityRemap {
public:
    void Add(Entity original, Entity copy) { m_copies[original] = copy; }

    /// Points a reference at the copy of its entity. A reference that leads out of the tree stays.
    void operator()(Entity& reference) const;

private:
    std::map<Entity, Entity> m_copies;
};

}  // namespace engine

template <>
struct std::hash<engine::Entity> {
    size_t operator()(engine::Entity entity) const noexcept { return entity.generation; }
};
