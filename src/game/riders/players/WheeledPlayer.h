#pragma once

#include "game/riders/players/PlayerBase.h"

namespace Scrimlands {

/// A rider whose body is the bike or the board. The person on it is only a rig and a ragdoll.
class WheeledPlayer : public PlayerBase {
public:
    /// The colliders of one end of the vehicle. A bike has no deck.
    struct End {
        engine::ColliderPtr wheel;
        engine::ColliderPtr deck = {};
    };

    const End& Front() const { return m_front; }
    const End& Rear() const { return m_rear; }
    /// The bike's or the board's.
    engine::Entity VehicleRagdollEntity() const { return m_vehicleRagdollEntity; }
    WheeledRigReferences& References() const { return static_cast<WheeledRigReferences&>(PlayerBase::References()); }

    void EnableRagdoll() final;
    void ApplyEvent(int key, int parameterIndex, const GhostData& data) final;

protected:
    WheeledPlayer(bool isGhost, int vehicleRagdollGroup)
        : PlayerBase(isGhost), m_vehicleRagdollGroup(vehicleRagdollGroup) {}

    /// The body, held in its lane and free to pitch on its wheels.
    void CreateVehicle(std::string_view name, float3 position, engine::ColliderPtr collider);
    void OnDestroyed() override;

    End m_front;
    End m_rear;
    engine::Entity m_vehicleRagdollEntity;

private:
    int m_vehicleRagdollGroup;
};

}  // namespace Scrimlands
