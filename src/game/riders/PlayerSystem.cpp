#include "game/riders/PlayerSystem.h"

#include "engine/physics/PhysicsSystems.h"
#include "framework/app/entities/EntityManagerExtensions.h"

namespace Scrimlands {

std::span<const TriggerData> PlayerSystemData::Triggers() const {
    return triggerBuffer ? std::span<const TriggerData>(*triggerBuffer) : std::span<const TriggerData>();
}

engine::PhysicsVelocity& PlayerSystemLookups::Velocity(engine::Entity entity) const {
    return entities->Get<engine::PhysicsVelocity>(entity);
}

engine::PhysicsMass& PlayerSystemLookups::Mass(engine::Entity entity) const {
    return entities->Get<engine::PhysicsMass>(entity);
}

engine::LocalTransform& PlayerSystemLookups::Transform(engine::Entity entity) const {
    return entities->Get<engine::LocalTransform>(entity);
}

PlayerSystemState& PlayerSystemLookups::SystemState(engine::Entity entity) const {
    return entities->Get<PlayerSystemState>(entity);
}

engine::DynamicBuffer<TriggerData>* PlayerSystemLookups::TriggerBuffer(engine::Entity entity) const {
    return entities->TryGetBuffer<TriggerData>(entity);
}

bool PlayerSystemExtensions::IsDriving(engine::EntityManager& entities, Sport sport) {
    const ActivePlayer& active = Tolvex::GetSingletonData<ActivePlayer>(entities);
    return active.playerEntity != engine::Entity() && active.playerType == sport;
}

void PlayerSystemExtensions::UpdatePlayer(engine::EntityManager& entities, Sport sport, PlayerSystemLookups& lookups,
                                          const std::function<void(PlayerSystemData&)>& step) {
    if (!IsDriving(entities, sport)) return;
    const engine::Entity player = Tolvex::GetSingletonData<ActivePlayer>(entities).playerEntity;
    lookups.entities = &entities;
    if (!entities.Exists(player)) return;

    const PlayerInput input = Tolvex::GetSingletonData<PlayerInput>(entities);
    PlayerSystemState& state = lookups.SystemState(player);
    PlayerSystemData data(player, input, state, lookups.Transform(player), lookups.Velocity(player),
                          lookups.Mass(player), lookups.TriggerBuffer(player));
    step(data);
    if (state.failed) Tolvex::SetSingletonData(entities, ActivePlayer());
}

void PlayerSystem::Reset(engine::Entity playerEntity) {
    m_playerEntity = playerEntity;
    OnReset();
}

void PlayerSystem::OnCreate() {
    RequireForUpdate<ActivePlayer>();
    RequireForUpdate<PlayerInput>();
    RequireForUpdate<PlayerSystemState>();
    if (auto* step = Entities().TryGetSingleton<engine::PhysicsStep>()) step->solverIterationCount = SOLVER_ITERATIONS;
}

void PlayerSystem::OnUpdate() {
    if (!PlayerSystemExtensions::IsDriving(Entities(), PlayerType())) return;
    OnUpdatePlayer();
}

}  // namespace Scrimlands
