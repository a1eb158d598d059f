#pragma once

#include <any>

#include "ui/elements/tree/UIElement.h"

namespace Pravix {

namespace AnimationTasks {
class Task;
}
struct TypeInfo;

/// Anything whose properties a document can set. It does not own what it points to.
using BindingTarget = std::variant<std::monostate, UIElement, Ruler*, Layout*, AnimationTasks::Task*, Object*>;

/// Reads one property or part of a class.
struct ReflectionGetter {
    bool IsValid() const { return read != nullptr; }

    /// Empty, after an error, for a target of another class. A part is answered as a `BindingTarget`.
    std::any Get(const BindingTarget& target) const;

    /// The type's zero when there is no value. Throws `std::bad_any_cast` for a value of another type.
    template <class T>
    T Get(const BindingTarget& target) const {
        const std::any value = Get(target);
        return value.has_value() ? std::any_cast<T>(value) : T{};
    }

    std::type_index targetType = typeid(void);
    std::type_index returnType = typeid(void);
    std::string_view memberName;
    /// Throws `std::bad_cast` for a target of another class, as do the functions of the other accessors.
    std::any (*read)(const BindingTarget&) = nullptr;
};

/// Writes one property of a class.
struct ReflectionSetter {
    bool IsValid() const { return write != nullptr; }

    /// A value of another type is converted through its text, and throws `std::invalid_argument` if that fails. An
    /// empty one changes nothing. What goes wrong in the target is logged.
    void Set(const std::any& value, const BindingTarget& target) const;

    std::type_index targetType = typeid(void);
    std::type_index parameterType = typeid(void);
    std::string_view memberName;
    void (*write)(const BindingTarget&, const std::any&) = nullptr;
};

/// Creates, replaces or removes a part of an element.
struct ReflectionMethod {
    bool IsValid() const { return call != nullptr; }
    bool IsGeneric() const { return generic.has_value(); }

    /// Both throw `std::invalid_argument` for a wrong number of arguments, or a type that does not fit.
    BindingTarget Invoke(const BindingTarget& target, const TypeInfo* typeArgument,
                         std::span<const BindingTarget> arguments = {}) const;
    BindingTarget Invoke(const BindingTarget& target, std::span<const BindingTarget> arguments) const {
        return Invoke(target, nullptr, arguments);
    }

    /// The class that its type argument must derive from; none when it takes no type.
    std::optional<std::type_index> generic;
    size_t parameterCount = 0;
    BindingTarget (*call)(UIElement, const TypeInfo*, std::span<const BindingTarget>) = nullptr;
};

}  // namespace Pravix
