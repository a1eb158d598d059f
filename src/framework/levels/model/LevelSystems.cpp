/*
 * Resets moving entities, picks the selectable one nearest to a point, and holds a level until it
 * is unloaded. The first two work on whatever their queries match in the world, and act when
 * called rather than on update.
 */
#include "framework/levels/model/LevelSystems.h"

#include "engine/physics/PhysicsComponents.h"
#include "framework/app/Log.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/levels/model/LevelBase.h"
#include "framework/levels/model/LevelComponents.h"

namespace Tolvex {

using engine::Entity;

void ResetLevelSystem::Reset() {
    ResetVelocity();
    ResetTransform();
}

void ResetLevelSystem::ResetVelocity() {
    Entities().Query<engine::PhysicsVelocity>().ForEach(
        [](Entity, engine::PhysicsVelocity& velocity) { velocity = {}; });
}

void ResetLevelSystem::ResetTransform() {
    // An entity needs both components to match; one without an InitialTransform stays where it is.
    Entities().Query<InitialTransform, engine::LocalTransform>().ForEach(
        [](Entity, const InitialTransform& initial, engine::LocalTransform& local) {
            local = initial.ToLocalTransform();
        });
}

Entity SelectionSystem::Select(float3 position) const {
    Entity nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    Entities().Query<engine::LocalToWorld, EditorSelectable>().ForEach(
        [&](Entity entity, const engine::LocalToWorld& toWorld, const EditorSelectable& selectable) {
            const float distance = glm::length(float2(toWorld.Position() - position));
            // Each entity is held to its own radius: one at distance 2 with radius 1 is passed
            // over for one at distance 4 with radius 5. On a tie the first one visited stays.
            if (distance <= selectable.radius && distance < nearestDistance) {
                nearest = entity;
                nearestDistance = distance;
            }
        });
    return nearest;
}

void LevelSystem::Unload() {
    if (!m_currentLevel) return;
    Log::Info("Disassembling all features from current level.");
    // The member is cleared before the level is destroyed, so a second Unload returns early.
    std::exchange(m_currentLevel, nullptr)->Destroy();
}

}  // namespace Tolvex
