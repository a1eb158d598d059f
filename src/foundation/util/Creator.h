#pragma once

#include <memory>

namespace Kandrel {

/// Makes objects of a type: through its static `NewInstance()` when it has one, else by default construction.
template <class T>
struct Creator {
    static std::unique_ptr<T> New() {
        if constexpr (requires { T::NewInstance(); }) {
            return std::unique_ptr<T>(T::NewInstance());
        } else {
            return std::make_unique<T>();
        }
    }
};

/// A subclass of `Base` that is chosen at run time, as a value that can be stored and compared.
template <class Base>
class CreatableType {
public:
    template <class T>
    static constexpr CreatableType Of() {
        return CreatableType(&Make<T>);
    }

    std::unique_ptr<Base> New() const { return m_make(); }
    bool operator==(const CreatableType&) const = default;

private:
    using Factory = std::unique_ptr<Base> (*)();

    constexpr explicit CreatableType(Factory make) : m_make(make) {}

    template <class T>
    static std::unique_ptr<Base> Make() {
        return Creator<T>::New();
    }

    Factory m_make;
};

}  // namespace Kandrel
