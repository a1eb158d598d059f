/*
 * Keeps one pool per component type, indexed by entity index, while each slot lists the types that
 * its entity has. Additions end in `Insert` and removals in `Erase`, which together keep slots,
 * pools and owner lists in step; changes of `Parent` also edit the parent's `Child` buffer. A
 * destroyed entity keeps its slot under the `Destroyed` tag until its last cleanup component goes.
 * Queries walk the shortest owner list among their required types and test each entity in it
 * against the other conditions.
 */
#include "engine/entities/EntityManager.h"

#include <atomic>

#include "foundation/util/TypeName.h"

namespace engine {

struct EntityManager::Slot {
    /// Zero while the slot is free.
    uint32_t generation = 0;
    std::string name;
    // A type is listed here exactly while its pool holds a component at this slot's index.
    std::vector<const ComponentType*> types;
};

/// The components of one type.
struct EntityManager::Pool {
    /// By entity index; null where the entity has none.
    std::vector<void*> components;
    /// In the order of their creation.
    std::vector<Entity> owners;
};

namespace {

uint32_t NextGeneration() {
    static std::atomic<uint32_t> count;
    // Incremented before use, so the first value is 1: zero is kept for the null entity and free
    // slots.
    return ++count;
}

bool IsCopiedWithEntity(const ComponentType& type) {
    // A copied `Child` buffer would still name the original's children, because `Child` has no
    // remapping; `Reparent` builds the buffer anew as copied children are attached.
    return !type.isCleanup && type != TypeOf<Template>() && type != TypeOf<DynamicBuffer<Child>>();
}

}  // namespace

EntityManager::EntityManager() = default;

EntityManager::~EntityManager() {
    for (uint32_t index = 0; index < m_slots.size(); ++index) {
        for (const ComponentType* type : m_slots[index].types) type->destroy(m_pools[type->index].components[index]);
    }
}

Entity EntityManager::Create(std::string name) {
    if (m_freeIndices.empty()) {
        // A new slot's index is the old size: with three slots, all taken, index 3 goes on the
        // free list and is popped again just below.
        m_freeIndices.push_back(static_cast<uint32_t>(m_slots.size()));
        m_slots.emplace_back();
    }
    const Entity entity{NextGeneration(), m_freeIndices.back()};
    m_freeIndices.pop_back();
    // The new generation is what makes old handles to a reused index fail in `IsAllocated`.
    m_slots[entity.index] = {entity.generation, std::move(name), {}};
    return entity;
}

Entity EntityManager::Instantiate(Entity original) {
    RequireExisting(original);
    const std::vector<Entity> originals = LinkedTree(original);
    std::vector<Entity> copies;
    EntityRemap remap;
    // All copies are created and mapped before any component is copied, so that a reference to a
    // later member can be resolved too.
    for (const Entity member : originals) remap.Add(member, copies.emplace_back(Create(Name(member))));
    for (size_t i = 0; i < originals.size(); ++i) CopyComponents(originals[i], copies[i], remap);
    return copies.front();
}

void EntityManager::CopyComponents(Entity original, Entity copy, const EntityRemap& remap) {
    for (const ComponentType* type : ComponentTypes(original)) {
        if (*type == TypeOf<Parent>()) {
            Entity parent = Get<Parent>(original).value;
            // A parent within the tree becomes its copy; one outside stays, which makes the copy a
            // sibling of the original.
            remap(parent);
            Reparent(copy, parent);
        } else if (IsCopiedWithEntity(*type)) {
            type->remap(Insert(copy, *type, Find(original, *type)), remap);
        }
    }
}

void EntityManager::Destroy(Entity entity) {
    // The tree is collected up front, because destroying a member erases the buffer that leads to
    // the others.
    for (const Entity member : LinkedTree(entity)) DestroyOne(member);
}

void EntityManager::Destroy(const std::vector<Entity>& entities) {
    for (const Entity entity : entities) Destroy(entity);
}

void EntityManager::DestroyOne(Entity entity) {
    // Must come before the loop below erases the `Parent` component that it reads.
    LeaveParent(entity);
    if (const auto* children = TryGetBuffer<Child>(entity)) {
        // Erased directly: going through `Remove` would take the child out of the very buffer that
        // is being walked.
        for (const Child child : *children) Erase(child.value, TypeOf<Parent>());
    }
    // Walks a copy of the type list, since `Erase` shortens the one in the slot.
    for (const ComponentType* type : ComponentTypes(entity)) {
        if (!type->isCleanup) Erase(entity, *type);
    }
    Add<Destroyed>(entity);
    FreeIfFinished(entity);
}

void EntityManager::FreeIfFinished(Entity entity) {
    // The tag counts as one type. With one cleanup component left there are two, so the slot
    // stays; removing that component brings the count to one and frees it.
    if (!Has<Destroyed>(entity) || m_slots[entity.index].types.size() > 1) return;
    Erase(entity, TypeOf<Destroyed>());
    m_slots[entity.index] = {};
    m_freeIndices.push_back(entity.index);
}

bool EntityManager::IsAllocated(Entity entity) const {
    // The null check matters: a free slot 0 has generation zero and would otherwise match the null
    // entity.
    return entity && entity.index < m_slots.size() && m_slots[entity.index].generation == entity.generation;
}

bool EntityManager::Exists(Entity entity) const {
    return IsAllocated(entity) && !Has<Destroyed>(entity);
}

void EntityManager::RequireExisting(Entity entity) const {
    if (!Exists(entity)) throw InvalidOperationError("The entity does not exist");
}

size_t EntityManager::Count() const {
    return m_slots.size() - m_freeIndices.size();
}

const std::string& EntityManager::Name(Entity entity) const {
    static const std::string NONE;
    return IsAllocated(entity) ? m_slots[entity.index].name : NONE;
}

void EntityManager::SetName(Entity entity, std::string name) {
    RequireExisting(entity);
    m_slots[entity.index].name = std::move(name);
}

std::vector<Entity> EntityManager::LinkedTree(Entity root) const {
    std::vector<Entity> tree;
    std::unordered_set<Entity> seen;
    std::vector<Entity> pending{root};
    while (!pending.empty()) {
        const Entity entity = pending.back();
        pending.pop_back();
        // `seen` drops the owner's own entry in its group, and also ends cycles between groups.
        if (!Exists(entity) || !seen.insert(entity).second) continue;
        tree.push_back(entity);
        using Group = DynamicBuffer<LinkedEntity>;
        if (const auto* group = static_cast<const Group*>(Find(entity, TypeOf<Group>()))) {
            // Pushed in reverse so that members are popped in group order: for A with the group A,
            // B, C, the second A is skipped, then B comes with its own group, then C.
            for (auto member = group->rbegin(); member != group->rend(); ++member) pending.push_back(member->value);
        }
    }
    return tree;
}

std::vector<const ComponentType*> EntityManager::ComponentTypes(Entity entity) const {
    return IsAllocated(entity) ? m_slots[entity.index].types : std::vector<const ComponentType*>();
}

void* EntityManager::Find(Entity entity, const ComponentType& type) const {
    // Tests `IsAllocated`, not `Exists`: cleanup components of a destroyed entity must be found,
    // and `Exists` itself calls this through `Has`.
    if (type.index >= m_pools.size() || !IsAllocated(entity)) return nullptr;
    const std::vector<void*>& components = m_pools[type.index].components;
    return entity.index < components.size() ? components[entity.index] : nullptr;
}

void* EntityManager::Require(Entity entity, const ComponentType& type) const {
    if (void* component = Find(entity, type)) return component;
    throw InvalidOperationError(Exists(entity)
                                    ? fmt::format("The entity \"{}\" has no {}", Name(entity), TypeName(type.info))
                                    : fmt::format("The entity whose {} is wanted does not exist", TypeName(type.info)));
}

void EntityManager::AddBoxed(Entity entity, const BoxedComponent& component) {
    Store(entity, component.Type(), component.Data());
}

void* EntityManager::Store(Entity entity, const ComponentType& type, const void* value) {
    RequireExisting(entity);
    // A plain `Insert` would leave the `Child` buffers of the old and new parents unchanged.
    if (type == TypeOf<Parent>()) return Reparent(entity, static_cast<const Parent*>(value)->value);
    return Insert(entity, type, value);
}

void* EntityManager::Insert(Entity entity, const ComponentType& type, const void* value) {
    if (void* existing = Find(entity, type)) {
        // Assigning in place keeps the component's address.
        type.assign(existing, value);
        return existing;
    }
    if (type.index >= m_pools.size()) m_pools.resize(type.index + 1);
    Pool& pool = m_pools[type.index];
    // New entries are null, meaning no component. Growing moves only the pointers, so components
    // stay where they are.
    if (entity.index >= pool.components.size()) pool.components.resize(entity.index + 1);
    pool.components[entity.index] = type.clone(value);
    // Entities compare by generation first, so the list stays in creation order even when a
    // component is added late: 5 goes between 3 and 7. `Erase` relies on this order for its
    // search.
    pool.owners.insert(std::ranges::upper_bound(pool.owners, entity), entity);
    m_slots[entity.index].types.push_back(&type);
    return pool.components[entity.index];
}

void EntityManager::Remove(Entity entity, const ComponentType& type) {
    if (!Find(entity, type)) return;
    // Has to read the `Parent` component before it is erased.
    if (type == TypeOf<Parent>()) LeaveParent(entity);
    Erase(entity, type);
    FreeIfFinished(entity);
}

void EntityManager::Erase(Entity entity, const ComponentType& type) {
    Pool& pool = m_pools[type.index];
    // The entity must have the component; otherwise the search would end at another owner or past
    // the end.
    pool.owners.erase(std::ranges::lower_bound(pool.owners, entity));
    std::erase(m_slots[entity.index].types, &type);
    // The entry is null before the destructor runs, so a lookup made from there finds the
    // component gone.
    type.destroy(std::exchange(pool.components[entity.index], nullptr));
}

void* EntityManager::Reparent(Entity child, Entity parent) {
    RequireExisting(parent);
    // Starts at the new parent itself, which also rejects an entity as its own parent. Throwing
    // here, before `LeaveParent`, keeps the old link intact.
    for (Entity ancestor = parent; ancestor;) {
        if (ancestor == child) throw InvalidOperationError("An entity cannot be its own ancestor");
        const Parent* next = TryGet<Parent>(ancestor);
        ancestor = next ? next->value : Entity();
    }
    // Setting the same parent again therefore moves the child to the end of the buffer.
    LeaveParent(child);
    Buffer<Child>(parent).push_back({child});
    const Parent link{parent};
    return Insert(child, TypeOf<Parent>(), &link);
}

void EntityManager::LeaveParent(Entity child) {
    if (const Parent* parent = TryGet<Parent>(child)) {
        std::erase_if(Buffer<Child>(parent->value), [&](Child sibling) { return sibling.value == child; });
    }
}

Entity EntityManager::SingletonEntity(const ComponentType& type) {
    // Going through a query means that a template or disabled owner does not count as a second
    // one.
    const EntityQuery query(*this, {&type});
    Entity found;
    for (const Entity entity : Owners(type)) {
        if (!query.Matches(entity)) continue;
        if (found) return Entity();
        found = entity;
    }
    return found;
}

std::span<const Entity> EntityManager::Owners(const ComponentType& type) const {
    // A type that was never inserted may have no pool yet. The span is a view of the live list, so
    // adding or removing such a component can invalidate it.
    return type.index < m_pools.size() ? m_pools[type.index].owners : std::span<const Entity>();
}

namespace {

/// The vectors that snapshots of queries have given back, with their room.
std::vector<std::vector<Entity>>& SnapshotPool() {
    // Nested passes each take a vector of their own, so the pool grows to the deepest nesting.
    thread_local std::vector<std::vector<Entity>> pool;
    return pool;
}

}  // namespace

void EntityQuery::Types::Add(const ComponentType* type) {
    if (m_more.empty() && m_count < INLINE) {
        m_inline[m_count++] = type;
        return;
    }
    // `All` returns just one of the two stores, so the seventh type takes the six inline ones
    // along.
    if (m_more.empty()) m_more.assign(m_inline.begin(), m_inline.begin() + m_count);
    m_more.push_back(type);
}

void EntityQuery::Types::Erase(const ComponentType* type) {
    if (!m_more.empty()) {
        std::erase(m_more, type);
        return;
    }
    // Moves the kept types to the front; entries past the new count are ignored.
    const auto kept = std::remove(m_inline.begin(), m_inline.begin() + m_count, type);
    m_count = kept - m_inline.begin();
}

EntityQuery::Snapshot::Snapshot(const EntityQuery& query) {
    std::vector<std::vector<Entity>>& pool = SnapshotPool();
    if (!pool.empty()) {
        m_entities = std::move(pool.back());
        pool.pop_back();
    }
    // Appends, and so depends on the destructor having cleared the vector before giving it back.
    // Clearing keeps the capacity.
    query.CollectMatches(m_entities);
}

EntityQuery::Snapshot::~Snapshot() {
    m_entities.clear();
    SnapshotPool().push_back(std::move(m_entities));
}

EntityQuery::EntityQuery(EntityManager& entities, std::initializer_list<const ComponentType*> required)
    : m_entities(&entities), m_required(required) {
    for (const ComponentType* skipped : {&TypeOf<Template>(), &TypeOf<Disabled>(), &TypeOf<Destroyed>()}) {
        // A tag that the query requires must not be excluded as well, or nothing could match.
        if (std::ranges::find(m_required, skipped) == m_required.end()) m_excluded.Add(skipped);
    }
}

EntityQuery& EntityQuery::IncludeTemplates() {
    m_excluded.Erase(&TypeOf<Template>());
    return *this;
}

EntityQuery& EntityQuery::IncludeDisabled() {
    m_excluded.Erase(&TypeOf<Disabled>());
    return *this;
}

std::span<const Entity> EntityQuery::Candidates() const {
    if (m_required.All().empty()) throw std::out_of_range("A query names no component type");
    // A match must be in every required type's list, so the shortest will do: with 1000 and 3
    // owners, three entities are tested. All lists are in creation order, so the choice does not
    // affect the order of results.
    std::span<const Entity> fewest = m_entities->Owners(*m_required.All()[0]);
    for (const ComponentType* type : m_required) {
        if (const auto owners = m_entities->Owners(*type); owners.size() < fewest.size()) fewest = owners;
    }
    return fewest;
}

bool EntityQuery::Matches(Entity entity) const {
    for (const ComponentType* type : m_required) {
        if (!m_entities->Find(entity, *type)) return false;
    }
    for (const ComponentType* type : m_excluded) {
        if (m_entities->Find(entity, *type)) return false;
    }
    // Filters run last, on entities that have already passed the type checks.
    return std::ranges::all_of(m_filters, [&](const auto& filter) { return filter(entity); });
}

std::vector<Entity> EntityQuery::Entities() const {
    std::vector<Entity> matches;
    CollectMatches(matches);
    return matches;
}

void EntityQuery::CollectMatches(std::vector<Entity>& matches) const {
    for (const Entity entity : Candidates()) {
        if (Matches(entity)) matches.push_back(entity);
    }
}

size_t EntityQuery::Count() const {
    return std::ranges::count_if(Candidates(), [&](Entity entity) { return Matches(entity); });
}

bool EntityQuery::IsEmpty() const {
    // Stops at the first match, unlike `Count`, which tests every candidate.
    return std::ranges::none_of(Candidates(), [&](Entity entity) { return Matches(entity); });
}

}  // namespace engine
