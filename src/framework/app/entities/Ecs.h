#pragma once

#include "framework/app/entities/EntityManagerExtensions.h"

/// The application's entity world, which is the engine's, and the singleton operations on it.
namespace Tolvex::Ecs {

engine::World& World();
engine::EntityManager& Entities();

template <class T>
T& GetSystemManaged() {
    return World().GetOrCreateSystem<T>();
}

template <class T>
Ptr<T> GetSingleton() {
    return Tolvex::GetSingleton<T>(Entities());
}

template <class T>
void SetSingleton(const Ptr<T>& object) {
    Tolvex::SetSingleton(Entities(), object);
}

template <class T>
T& GetSingletonData() {
    return Tolvex::GetSingletonData<T>(Entities());
}

template <class T>
void SetSingletonData(const T& value) {
    Tolvex::SetSingletonData(Entities(), value);
}

template <class T>
void ModifySingleton(const ActionRef<T>& change) {
    Tolvex::ModifySingleton(Entities(), change);
}

}  // namespace Tolvex::Ecs

namespace Tolvex::EntityComparer {

/// Orders entities of the application's world along the track, by the x of their world matrices. For sorting.
struct PositionX {
    /// -1, 0 or 1; 1 too when either x is not a number.
    static int Compare(engine::Entity a, engine::Entity b);
    bool operator()(engine::Entity a, engine::Entity b) const { return Compare(a, b) < 0; }
};

}  // namespace Tolvex::EntityComparer
