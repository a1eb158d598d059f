#pragma once

#include "ui/core/bindings/TypeTable.h"

/// The two accessors of a property, from the names of its getter and setter.
#define ACCESSORS(Getter, Setter) \
    [](auto& target) { return target.Getter(); }, [](auto& target, const auto& value) { target.Setter(value); }

namespace Pravix {

// The parts of the default table. A base is declared before the classes that derive from it.
void DeclareElementTypes(TypeTable& types);
void DeclareGraphicsTypes(TypeTable& types);
void DeclareBehaviourTypes(TypeTable& types);
void DeclareParameterTypes(TypeTable& types);

/// The target as a `T`. Throws `std::bad_cast` when it is something else.
template <class T>
T& TargetAs(BindingTarget& target) {
    T* found = nullptr;
    if constexpr (std::is_same_v<T, UIElement>) {
        found = std::get_if<UIElement>(&target);
    } else {
        using Root = std::conditional_t<
            std::derived_from<T, Object>, Object,
            std::conditional_t<std::derived_from<T, Ruler>, Ruler,
                               std::conditional_t<std::derived_from<T, Layout>, Layout, AnimationTasks::Task>>>;
        if (Root** root = std::get_if<Root*>(&target)) found = dynamic_cast<T*>(*root);
    }
    if (!found) throw std::bad_cast();
    return *found;
}

/// Enters a class and its bindings into a table. Accessors are lambdas that capture nothing.
///
///     TypeBuilder<FixedSize, Align>(types, 'X', "fixed_size").Property('8', "size", ACCESSORS(Size, SetSize), "100");
template <class T, class Base = void>
class TypeBuilder {
public:
    /// A class that only lends its bindings to others.
    explicit TypeBuilder(TypeTable& types) : m_info(types.Add(typeid(T))) {
        m_info.base = types.Find(typeid(Base));
        if (m_info.base) m_info.bindings = m_info.base->bindings;
    }

    /// A class that documents can create.
    TypeBuilder(TypeTable& types, char sid, std::string_view editorName) : TypeBuilder(types) {
        types.SetSid(m_info, sid);
        m_info.editorName = editorName;
        Creatable();
    }

    TypeInfo& Info() { return m_info; }

    TypeBuilder& Creatable() {
        if constexpr (std::derived_from<T, Object>) {
            m_info.create = []() -> Ptr<Object> { return New<T>(); };
        } else if constexpr (std::derived_from<T, Ruler>) {
            m_info.ruler = std::make_shared<T>();
        } else {
            m_info.layout = std::make_shared<T>();
        }
        return *this;
    }

    TypeBuilder& Hidden() {
        m_info.hidden = true;
        return *this;
    }

    template <class Get, class Set>
    TypeBuilder& Property(char id, std::string_view name, Get get, Set, std::optional<std::string_view> fallback = {}) {
        Binding& binding = Add(id, Binding::Kind::PROPERTY, name, get);
        binding.setter = Setter<ValueOf<Get>, Set>(name);
        binding.defaultValue = fallback;
        return *this;
    }

    /// A part with bindings of its own. `get` answers a `BindingTarget`.
    template <class Get>
    TypeBuilder& Part(char id, std::string_view name, Get get) {
        Add(id, Binding::Kind::OBJECT, name, get);
        return *this;
    }

    /// `get` answers a vector of `BindingTarget`s.
    template <class Get>
    TypeBuilder& Collection(char id, std::string_view name, Get get, ReflectionMethod create, ReflectionMethod remove) {
        Binding& binding = Add(id, Binding::Kind::COLLECTION, name, get);
        binding.create = create;
        binding.remove = remove;
        return *this;
    }

    // Each adds to the binding that was declared last.

    TypeBuilder& Order(int order) {
        m_last->order = order;
        return *this;
    }

    template <class Set>
    TypeBuilder& Use(Set) {
        m_last->use = Setter<bool, Set>(m_last->name);
        return *this;
    }

    TypeBuilder& Changeable(ReflectionMethod change, std::type_index defaultType) {
        m_last->kind = Binding::Kind::GENERIC_OBJECT;
        m_last->change = change;
        m_last->defaultType = defaultType;
        return *this;
    }

private:
    template <class Get, class Result = std::invoke_result_t<Get, T&>>
    using ValueOf = std::conditional_t<std::is_same_v<Result, std::string_view>, std::string, Result>;

    template <class Get>
    Binding& Add(char id, Binding::Kind kind, std::string_view name, Get) {
        m_last = &(m_info.bindings[id] = {});
        m_last->kind = kind;
        m_last->name = name;
        m_last->getter = {typeid(T), typeid(ValueOf<Get>), name, [](const BindingTarget& target) -> std::any {
                              BindingTarget handle = target;
                              return ValueOf<Get>(Get()(TargetAs<T>(handle)));
                          }};
        return *m_last;
    }

    template <class Value, class Set>
    static ReflectionSetter Setter(std::string_view name) {
        return {typeid(T), typeid(Value), name, [](const BindingTarget& target, const std::any& value) {
                    BindingTarget handle = target;
                    Set()(TargetAs<T>(handle), std::any_cast<const Value&>(value));
                }};
    }

    TypeInfo& m_info;
    Binding* m_last = nullptr;
};

}  // namespace Pravix
