#pragma once

#include "engine/entities/Entity.h"

// Any copyable type is a component:
//  - an empty struct is a tag, a `DynamicBuffer<T>` a buffer, and a `Ptr<T>` puts an object on an entity;
//  - one that refers to entities has `void RemapEntities(const EntityRemap&)`, so that copies refer to copies;
//  - one with `static constexpr bool IS_CLEANUP = true` outlives its entity (see `Destroyed`) and is never copied.

namespace engine {

template <class Element>
using DynamicBuffer = std::vector<Element>;

enum class ComponentKind { VALUE, TAG, BUFFER };

/// All that the storage knows of a component's type.
struct ComponentType {
    const std::type_info& info;
    /// Dense, and given out in the order of first use.
    uint32_t index;
    ComponentKind kind;
    bool isCleanup;
    void* (*clone)(const void* source);
    void (*assign)(void* target, const void* source);
    void (*destroy)(void* component);
    void (*remap)(void* component, const EntityRemap& remap);

    bool operator==(const ComponentType& other) const { return this == &other; }

    static uint32_t NextIndex();
};

template <class T>
concept RefersToEntities = requires(T component, const EntityRemap& remap) {
    component.RemapEntities(remap);
};

template <class T>
struct ComponentTraits {
    static constexpr ComponentKind KIND = std::is_empty_v<T> ? ComponentKind::TAG : ComponentKind::VALUE;

    static void Remap([[maybe_unused]] void* component, [[maybe_unused]] const EntityRemap& remap) {
        if constexpr (RefersToEntities<T>) static_cast<T*>(component)->RemapEntities(remap);
    }
};

template <class Element>
struct ComponentTraits<DynamicBuffer<Element>> {
    static constexpr ComponentKind KIND = ComponentKind::BUFFER;

    static void Remap(void* buffer, const EntityRemap& remap) {
        for (Element& element : *static_cast<DynamicBuffer<Element>*>(buffer)) {
            ComponentTraits<Element>::Remap(&element, remap);
        }
    }
};

template <class T>
const ComponentType& TypeOf() {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>);
    static const ComponentType TYPE{typeid(T), ComponentType::NextIndex(), ComponentTraits<T>::KIND,
                                    requires {requires T::IS_CLEANUP;
}
, [](const void* source) -> void* { return new T(*static_cast<const T*>(source)); },
    [](void* target, const void* source) { *static_cast<T*>(target) = *static_cast<const T*>(source); },
    [](void* component) { delete static_cast<T*>(component); }, &ComponentTraits<T>::Remap
};  // namespace engine
return TYPE;
}

/// A read-only copy of a component whose type is known only at run time. The default one is empty.
class BoxedComponent {
public:
    BoxedComponent() = default;
    BoxedComponent(const ComponentType& type, const void* value);

    template <class T>
    static BoxedComponent Of(const T& value) {
        return {TypeOf<T>(), &value};
    }

    explicit operator bool() const { return m_type != nullptr; }
    const ComponentType& Type() const { return *m_type; }
    const void* Data() const { return m_value.get(); }

    /// The value, or null when it is of another type.
    template <class T>
    const T* As() const {
        return m_type == &TypeOf<T>() ? static_cast<const T*>(Data()) : nullptr;
    }

private:
    const ComponentType* m_type = nullptr;
    std::shared_ptr<void> m_value;
};

/// Marks an entity that exists to be instantiated. Queries skip it, and its copies lose the mark.
struct Template {};

/// Marks an entity that takes part in nothing: queries skip it.
struct Disabled {};

/// Marks what remains of a destroyed entity that had cleanup components: only those. Queries skip it unless they name
/// this tag, and it goes for good when its last cleanup component is removed.
struct Destroyed {};

/// An element of the linked-entity group: the entities that are instantiated and destroyed with the group's owner,
/// which is its first element. A member may own a group itself.
struct LinkedEntity {
    Entity value;

    void RemapEntities(const EntityRemap& remap) { remap(value); }
};

/// Places an entity in the space of another. Change it by `EntityManager::Add` or `Remove`, never through a
/// reference: they keep the parent's `Child` buffer in step. An entity whose parent is destroyed becomes a root.
struct Parent {
    Entity value;
};

/// An element of the buffer of the entities that name this one as their `Parent`. The entity manager keeps it.
struct Child {
    Entity value;
};

}  // namespace engine
