#pragma once

#include "engine/entities/Component.h"
#include "engine/serialization/Archive.h"

namespace Tolvex {

/// An entity's component in a document, where its "$type" says which it is.
class StoredComponent : public engine::Serializable {
public:
    virtual engine::BoxedComponent Boxed() const = 0;
    /// Copies a component if it is of this kind.
    virtual bool TryAssign(const engine::BoxedComponent& component) = 0;
};

template <class T>
class StoredComponentOf final : public StoredComponent {
public:
    explicit StoredComponentOf(T component = {}) : value(std::move(component)) {}

    void Serialize(engine::Archive& archive) override { archive.Value(value); }
    engine::BoxedComponent Boxed() const override { return engine::BoxedComponent::Of(value); }
    bool TryAssign(const engine::BoxedComponent& component) override {
        const T* typed = component.As<T>();
        if (typed) value = *typed;
        return typed != nullptr;
    }

    T value;
};

/// Gives a component type that has a `Serialize` its name in documents.
template <class T>
void RegisterComponent(engine::TypeRegistry& types, std::string name, bool deprecated = false) {
    types.Register<StoredComponentOf<T>>(std::move(name), deprecated);
}

}  // namespace Tolvex
