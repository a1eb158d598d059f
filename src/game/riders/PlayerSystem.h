#pragma once

#include "engine/entities/System.h"
#include "engine/entities/Transforms.h"
#include "engine/physics/simulation/RigidBody.h"
#include "game/protocol/Enums.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerSystemState.h"
#include "game/riders/physics/Triggers.h"
#include "game/runs/PlayerInput.h"

// The frame that the three sports' rider systems share. Each sport's system is a `SportPlayerSystem<T>`, where `T` is
// its rider class; it runs in every fixed step, and drives the rider only while `ActivePlayer` names one of its sport.

namespace Scrimlands {

struct BoostData;

/// What one step of a sport's system works on: the active rider's body, read and written in place.
struct PlayerSystemData {
    PlayerSystemData(engine::Entity playerEntity, const PlayerInput& input, PlayerSystemState& state,
                     engine::LocalTransform& transform, engine::PhysicsVelocity& velocity, engine::PhysicsMass& mass,
                     engine::DynamicBuffer<TriggerData>* triggerBuffer)
        : playerEntity(playerEntity),
          input(input),
          state(state),
          velocity(velocity),
          mass(mass),
          transform(transform),
          triggerBuffer(triggerBuffer) {}

    engine::Entity playerEntity;
    /// A copy of the singleton, taken in this step.
    PlayerInput input;
    PlayerSystemState& state;
    engine::PhysicsVelocity& velocity;
    engine::PhysicsMass& mass;
    engine::LocalTransform& transform;
    /// The overlaps of the last physics step; null for a body without the buffer.
    engine::DynamicBuffer<TriggerData>* triggerBuffer;

    /// Empty for a body without the buffer.
    std::span<const TriggerData> Triggers() const;
};

/// The component access of a rider system, refreshed before each use.
struct PlayerSystemLookups {
    engine::EntityManager* entities = nullptr;

    /// Takes the world's entities for this update.
    void Update(engine::System& system) { entities = &system.Entities(); }

    engine::PhysicsVelocity& Velocity(engine::Entity entity) const;
    engine::PhysicsMass& Mass(engine::Entity entity) const;
    engine::LocalTransform& Transform(engine::Entity entity) const;
    PlayerSystemState& SystemState(engine::Entity entity) const;
    /// Null when the body has no buffer.
    engine::DynamicBuffer<TriggerData>* TriggerBuffer(engine::Entity entity) const;
};

/// A sport's rider system, as the frame sees it.
template <class T>
class IPlayerSystem {
public:
    virtual ~IPlayerSystem() = default;

    /// The sport that this system drives.
    virtual Scrimlands::Sport PlayerType() const = 0;
    /// One fixed step of the active rider of this sport.
    virtual void OnUpdatePlayer(PlayerSystemData& data) = 0;
};

/// Creation and the per-step gate, common to every sport's system.
namespace PlayerSystemExtensions {

/// Whether `ActivePlayer` names a rider of this sport.
bool IsDriving(engine::EntityManager& entities, Sport sport);

/// Turns the scores that the run has marked into boost ticks, while boost is on.
void AccountBoost(BoostData& boost);

/// Builds the step's data for the active rider, calls the sport's step, and stops driving the rider once it has failed.
void UpdatePlayer(engine::EntityManager& entities, Sport sport, PlayerSystemLookups& lookups,
                  const std::function<void(PlayerSystemData&)>& step);

}  // namespace PlayerSystemExtensions

/// The base of the three sports' systems. It waits for the singletons and for a rider of its kind, and drives it while
/// it is the active one.
template <class T>
class SportPlayerSystem : public engine::System, public IPlayerSystem<T> {
protected:
    void OnCreate() override {
        RequireForUpdate<ActivePlayer>();
        RequireForUpdate<PlayerInput>();
        RequireForUpdate<PlayerSystemState>();
        RequireForUpdate<Ptr<T>>();
    }

    void OnUpdate() override {
        PlayerSystemExtensions::UpdatePlayer(Entities(), this->PlayerType(), m_lookups,
                                             [this](PlayerSystemData& data) { this->OnUpdatePlayer(data); });
    }

    PlayerSystemLookups m_lookups;
};

/// A rider system over one stored body, reset to a new one by a caller. Nothing in the game derives from it.
class PlayerSystem : public engine::System {
public:
    /// The solver iterations that it asks of the physics step.
    static constexpr int SOLVER_ITERATIONS = 4;

    virtual Scrimlands::Sport PlayerType() const = 0;
    engine::Entity PlayerEntity() const { return m_playerEntity; }
    void Reset(engine::Entity playerEntity);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    virtual void OnUpdatePlayer() = 0;
    virtual void OnReset() = 0;

    engine::Entity m_playerEntity;
};

}  // namespace Scrimlands
