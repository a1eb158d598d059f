#pragma once

#include "engine/entities/Component.h"

namespace engine {

class EntityQuery;

/// The entities of a world and their components. Main thread only.
///
/// A component stays at its address until it is removed or its entity is destroyed, whatever else changes. Asking
/// about an entity that does not exist is harmless; changing one, or getting a missing component, throws.
class EntityManager {
public:
    EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;
    ~EntityManager();

    Entity Create(std::string name = {});

    template <class... Components>
    Entity CreateWith(const Components&... components) {
        const Entity entity = Create();
        (Add(entity, components), ...);
        return entity;
    }

    /// Copies an entity with its whole linked-entity tree. References within the tree lead to the copies.
    Entity Instantiate(Entity original);

    /// Destroys an entity with its whole linked-entity tree. Nothing happens for one that does not exist.
    void Destroy(Entity entity);
    void Destroy(const std::vector<Entity>& entities);

    bool Exists(Entity entity) const;
    /// How many entities there are, templates and the remains of destroyed ones included.
    size_t Count() const;

    /// A name for logs and tests; nothing depends on it.
    const std::string& Name(Entity entity) const;
    void SetName(Entity entity, std::string name);

    template <class T>
    bool Has(Entity entity) const {
        return Find(entity, TypeOf<T>()) != nullptr;
    }

    template <class T>
    T* TryGet(Entity entity) {
        return static_cast<T*>(Find(entity, TypeOf<T>()));
    }

    template <class T>
    T& Get(Entity entity) {
        return *static_cast<T*>(Require(entity, TypeOf<T>()));
    }

    /// Gives the entity a component, or overwrites the one that it has.
    template <class T>
    T& Add(Entity entity, const T& component = {}) {
        return *static_cast<T*>(Store(entity, TypeOf<T>(), &component));
    }

    template <class T>
    T& GetOrAdd(Entity entity) {
        T* component = TryGet<T>(entity);
        return component ? *component : Add<T>(entity);
    }

    /// Nothing happens when the entity lacks the component.
    template <class T>
    void Remove(Entity entity) {
        Remove(entity, TypeOf<T>());
    }

    /// The entity's buffer of such elements, added when it is missing.
    template <class Element>
    DynamicBuffer<Element>& Buffer(Entity entity) {
        return GetOrAdd<DynamicBuffer<Element>>(entity);
    }

    template <class Element>
    DynamicBuffer<Element>* TryGetBuffer(Entity entity) {
        return TryGet<DynamicBuffer<Element>>(entity);
    }

    /// The entities that have all of these components.
    template <class... Components>
    EntityQuery Query();

    /// The component of the one entity that has it; null when none or several have.
    template <class T>
    T* TryGetSingleton() {
        return TryGet<T>(SingletonEntity(TypeOf<T>()));
    }

    /// The entity and, depth first, the existing members of its linked-entity tree, each once.
    std::vector<Entity> LinkedTree(Entity root) const;

    // The same operations for a type that is known only at run time.

    /// In the order of their adding.
    std::vector<const ComponentType*> ComponentTypes(Entity entity) const;
    void* Find(Entity entity, const ComponentType& type) const;
    void AddBoxed(Entity entity, const BoxedComponent& component);
    void Remove(Entity entity, const ComponentType& type);
    Entity SingletonEntity(const ComponentType& type);

private:
    friend class EntityQuery;
    struct Slot;
    struct Pool;

    bool IsAllocated(Entity entity) const;
    void RequireExisting(Entity entity) const;
    void* Require(Entity entity, const ComponentType& type) const;
    void* Store(Entity entity, const ComponentType& type, const void* value);
    void* Insert(Entity entity, const ComponentType& type, const void* value);
    void Erase(Entity entity, const ComponentType& type);
    void* Reparent(Entity child, Entity parent);
    void LeaveParent(Entity child);
    void CopyComponents(Entity original, Entity copy, const EntityRemap& remap);
    void DestroyOne(Entity entity);
    void FreeIfFinished(Entity entity);
    std::span<const Entity> Owners(const ComponentType& type) const;

    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_freeIndices;
    std::vector<Pool> m_pools;
};

/// Selects entities by their components, in the order of their creation. It skips those that are `Template`,
/// `Disabled` or `Destroyed`, unless it names that tag or is told to include them. Cheap to make: no need to keep one.
///
///     entities.Query<Spot, LocalToWorld>().Without<Hidden>().ForEach([&](Entity entity, Spot& spot) { ... });
class EntityQuery {
public:
    /// `required` names at least one type.
    EntityQuery(EntityManager& entities, std::initializer_list<const ComponentType*> required);

    template <class... Components>
    EntityQuery& Without() {
        (m_excluded.Add(&TypeOf<Components>()), ...);
        return *this;
    }

    /// Keeps the entities whose component equals `value`: the way to use a value that many entities share.
    template <class T>
    EntityQuery& Where(T value) {
        m_filters.push_back([entities = m_entities, value = std::move(value)](Entity entity) {
            const T* component = entities->TryGet<T>(entity);
            return component && *component == value;
        });
        return *this;
    }

    EntityQuery& IncludeTemplates();
    EntityQuery& IncludeDisabled();

    std::vector<Entity> Entities() const;
    size_t Count() const;
    bool IsEmpty() const;
    bool Matches(Entity entity) const;

    /// Calls `visit(Entity, Components&...)`, which lists the components that it wants. It may change the world:
    /// entities that begin to match meanwhile are not visited, nor are those that cease to.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        const Snapshot matches(*this);
        for (const Entity entity : matches.Entities()) {
            if (Matches(entity)) Call(visit, &Visitor::operator(), entity);
        }
    }

private:
    /// A few component types, held within the query unless there are many.
    class Types {
    public:
        Types() = default;
        Types(std::initializer_list<const ComponentType*> types) {
            for (const ComponentType* type : types) Add(type);
        }

        void Add(const ComponentType* type);
        void Erase(const ComponentType* type);
        std::span<const ComponentType* const> All() const {
            return m_more.empty() ? std::span<const ComponentType* const>(m_inline.data(), m_count) : m_more;
        }
        const ComponentType* const* begin() const { return All().data(); }
        const ComponentType* const* end() const { return All().data() + All().size(); }

    private:
        static constexpr size_t INLINE = 6;
        std::array<const ComponentType*, INLINE> m_inline{};
        size_t m_count = 0;
        std::vector<const ComponentType*> m_more;
    };

    /// The matches of a query when it was taken, in a vector lent by a pool that keeps its room: passes over the
    /// world run every frame, and may nest.
    class Snapshot {
    public:
        explicit Snapshot(const EntityQuery& query);
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        ~Snapshot();

        const std::vector<Entity>& Entities() const { return m_entities; }

    private:
        std::vector<Entity> m_entities;
    };

    void CollectMatches(std::vector<Entity>& matches) const;

    template <class Visitor, class... Components>
    void Call(const Visitor& visit, void (Visitor::*)(Entity, Components&...) const, Entity entity) const {
        visit(entity, m_entities->Get<std::remove_const_t<Components>>(entity)...);
    }

    std::span<const Entity> Candidates() const;

    EntityManager* m_entities;
    Types m_required;
    Types m_excluded;
    std::vector<std::function<bool(Entity)>> m_filters;
};

template <class... Components>
EntityQuery EntityManager::Query() {
    static_assert(sizeof...(Components) > 0);
    return EntityQuery(*this, {&TypeOf<Components>()...});
}

}  // namespace engine
