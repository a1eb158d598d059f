/*
 * Decides whether a sport's rider is driven in this step, and hands its components to the step as
 * references. `ActivePlayer` is the switch: `IsDriving` compares it with the sport, and
 * `UpdatePlayer` resets it once the step has marked the rider as failed. `AccountBoost` separately
 * turns marked scores into boost ticks and clears the marks.
 */
#include "game/riders/PlayerSystem.h"

#include "engine/physics/PhysicsSystems.h"
#include "framework/app/Log.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "game/runs/scoring/BoostData.h"

namespace Scrimlands {

std::span<const TriggerData> PlayerSystemData::Triggers() const {
    // A missing buffer becomes an empty span, so callers can loop without a null check.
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

void PlayerSystemExtensions::AccountBoost(BoostData& boost) {
    // While boost is off the marks are left untouched, neither counted nor cleared.
    if (!boost.boostEnabled) return;
    // Rounds up, so any positive score earns at least one tick: a combo of 250 over 100 gives 3, a
    // manual of 45 over 10 gives 5. Clearing the mark keeps a score from being counted again in
    // the next call.
    const auto account = [&](bool& scored, float score, float divisor, std::string_view message) {
        if (!scored) return;
        const int ticks = int(std::ceil(score / divisor));
        boost.boostTicks += ticks;
        scored = false;
        Log::Info(fmt::format("{}{}", message, ticks));
    };
    account(boost.comboScored, boost.comboScore, 100, "combo scored - boost ticks: ");
    account(boost.grindScored, boost.grindScore, 100, "grind scored - boost ticks: ");
    account(boost.manualScored, boost.manualScore, 10, "manual scored - boost ticks: ");
    account(boost.slideScored, boost.slideScore, 100, "slide scored - boost ticks: ");
    account(boost.vaultScored, boost.vaultScore, 100, "vault  scored - boost ticks: ");
    account(boost.backFlipScored, boost.backFlipScore, 10, "back flip scored - boost ticks: ");
    account(boost.frontFlipScored, boost.frontFlipScore, 10, "front flip scored - boost ticks: ");
    // A completed trick is only logged and cleared; it earns no ticks itself.
    if (boost.trickCompleted) {
        Log::Info("trick completed");
        boost.trickCompleted = false;
    }
}

bool PlayerSystemExtensions::IsDriving(engine::EntityManager& entities, Sport sport) {
    const ActivePlayer& active = Tolvex::GetSingletonData<ActivePlayer>(entities);
    // A default `ActivePlayer` fails both tests, which is how resetting it stops the driving.
    return active.playerEntity != engine::Entity() && active.playerType == sport;
}

void PlayerSystemExtensions::UpdatePlayer(engine::EntityManager& entities, Sport sport, PlayerSystemLookups& lookups,
                                          const std::function<void(PlayerSystemData&)>& step) {
    if (!IsDriving(entities, sport)) return;
    const engine::Entity player = Tolvex::GetSingletonData<ActivePlayer>(entities).playerEntity;
    // Has to be set before the lookups below, which all go through this pointer.
    lookups.entities = &entities;
    // `ActivePlayer` can still name an entity that has been destroyed, whose components must not
    // be fetched.
    if (!entities.Exists(player)) return;

    const PlayerInput input = Tolvex::GetSingletonData<PlayerInput>(entities);
    PlayerSystemState& state = lookups.SystemState(player);
    PlayerSystemData data(player, input, state, lookups.Transform(player), lookups.Velocity(player),
                          lookups.Mass(player), lookups.TriggerBuffer(player));
    step(data);
    // Read after the step, so a failure in this step already counts. The reference to the state
    // must therefore outlive the step. The rider stays idle until `ActivePlayer` is set again.
    if (state.failed) Tolvex::SetSingletonData(entities, ActivePlayer());
}

void PlayerSystem::Reset(engine::Entity playerEntity) {
    // Stored first, so that `OnReset` already sees the new body.
    m_playerEntity = playerEntity;
    OnReset();
}

void PlayerSystem::OnCreate() {
    RequireForUpdate<ActivePlayer>();
    RequireForUpdate<PlayerInput>();
    RequireForUpdate<PlayerSystemState>();
    // Applied once, at creation; if there is no `PhysicsStep` singleton by then, nothing is
    // changed.
    if (auto* step = Entities().TryGetSingleton<engine::PhysicsStep>()) step->solverIterationCount = SOLVER_ITERATIONS;
}

void PlayerSystem::OnUpdate() {
    if (!PlayerSystemExtensions::IsDriving(Entities(), PlayerType())) return;
    OnUpdatePlayer();
}

}  // namespace Scrimlands
