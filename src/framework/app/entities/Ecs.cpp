/*
 * Asks the engine for its current world on each call instead of keeping a reference, and compares
 * two entities of it, which both need a `LocalToWorld`.
 */
#include "framework/app/entities/Ecs.h"

#include "engine/Engine.h"
#include "engine/entities/Transforms.h"

namespace Tolvex {

engine::World& Ecs::World() {
    return engine::Engine::Current().World();
}

engine::EntityManager& Ecs::Entities() {
    return World().Entities();
}

int EntityComparer::PositionX::Compare(engine::Entity a, engine::Entity b) {
    const float ax = Ecs::Entities().Get<engine::LocalToWorld>(a).Position().x;
    const float bx = Ecs::Entities().Get<engine::LocalToWorld>(b).Position().x;
    if (ax == bx) return 0;
    return ax < bx ? -1 : 1;
}

}  // namespace Tolvex
