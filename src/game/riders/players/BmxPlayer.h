#pragma once

#include "game/riders/players/WheeledPlayer.h"

namespace Scrimlands {

class BmxPlayer final : public WheeledPlayer {
public:
    static constexpr float WHEEL_RADIUS = 0.26f;
    /// The wheels' distance from the middle of the bike.
    static constexpr float WHEEL_OFFSET = 0.485f;
    static constexpr float LINEAR_DAMPING = 0.08f;
    static constexpr float3 CENTER_OF_MASS{0, 0.5f, 0};
    static constexpr std::string_view RIG = "RemoteAssets/Rigs/rig_bmx.prefab";
    static constexpr std::string_view BIKE_RAGDOLL = "player/ragdoll_BMX_01";
    /// The bike's parts never collide with each other.
    static constexpr int BIKE_RAGDOLL_GROUP = -666;
    static constexpr std::string_view RUN_SOUND = "/SFX/RunBMX";

    /// `position` is on the ground between the wheels.
    static Ptr<BmxPlayer> Create(float3 position, bool isGhost);
    /// Dresses a rig and paints its bike; without a look, as the player has chosen.
    static void UpdateVisuals(engine::SceneObject& rig, const VisualCosmeticSet* overrideLook = nullptr);

    BmxPlayer(float3 position, bool isGhost);

    float3 TrickIndicatorOffset() const override { return {0, 0.5f, 0}; }
    Scrimlands::Sport Sport() const override { return Scrimlands::Sport::BMX; }
    BmxRigReferences& References() const { return static_cast<BmxRigReferences&>(PlayerBase::References()); }
    engine::Entity BmxRagdollEntity() const { return VehicleRagdollEntity(); }
    const engine::Collider& FrontWheel() const { return *Front().wheel; }
    const engine::Collider& RearWheel() const { return *Rear().wheel; }

    void Dress(const VisualCosmeticSet* look = nullptr) override;
};

}  // namespace Scrimlands
