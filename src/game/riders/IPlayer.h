#pragma once

#include "engine/entities/Entity.h"
#include "game/protocol/Enums.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace Scrimlands {

class GhostData;
class GhostRecorder;
class Interpolator;
struct VisualCosmeticSet;

/// A rider of any sport, as the run, the ghosts and the HUD hold it. "PlayerExtensions.h" has its pose and its casts.
class IPlayer : public Object {
public:
    /// Where the HUD's trick indicator floats, in the body's space.
    virtual float3 TrickIndicatorOffset() const = 0;
    virtual Scrimlands::Sport Sport() const = 0;

    /// Its linked-entity tree holds every entity of the rider. Both are null once the rider is destroyed.
    virtual engine::Entity RootEntity() const = 0;
    /// The body that the sport's system drives.
    virtual engine::Entity PlayerEntity() const = 0;
    virtual engine::Collider& PhysicsCollider() const = 0;
    /// The animated model that follows the body; null once it is gone.
    virtual engine::SceneObject* RigObject() const = 0;

    virtual bool IsGhost() const = 0;
    virtual void SetIsGhost(bool isGhost) = 0;

    virtual void EnableAnimations() = 0;
    virtual void DisableAnimations() = 0;
    /// Hands the rider over to its ragdolls, for good.
    virtual void EnableRagdoll() = 0;
    /// Dresses the rig in a look; without one, in the player's own.
    virtual void Dress(const VisualCosmeticSet* look = nullptr) = 0;

    virtual void StartRecord(GhostRecorder& recorder) = 0;
    /// Called in every step of a recording; the rider samples itself in every fourth.
    virtual void RecordFrame(GhostRecorder& recorder) = 0;
    /// A ghost replays what was recorded under one of the `GhostKeys`. Keys that it does not know are ignored.
    virtual void ApplyEvent(int key, int parameterIndex, const GhostData& data) = 0;
    virtual void ApplyValue(int key, const Interpolator& value) = 0;

    /// Takes the rider out of the world. A second call does nothing.
    virtual void Destroy() = 0;
};

/// Builds the rider of a sport, standing at `position`. Throws `InvalidOperationError` for `Sport::NONE`, and for a
/// sport whose rider system is not in the game.
Ptr<IPlayer> CreatePlayer(Sport sport, float3 position, bool isGhost);

/// The singleton that names the rider whom the rider systems drive. By default, nobody.
struct ActivePlayer {
    ActivePlayer() = default;
    explicit ActivePlayer(const IPlayer& player) : playerType(player.Sport()), playerEntity(player.PlayerEntity()) {}

    Sport playerType = Sport::NONE;
    engine::Entity playerEntity;
};

}  // namespace Scrimlands
