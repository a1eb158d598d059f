/*
 * Declares the skater on top of WheeledPlayer, with its asset names, its sizes and typed access to
 * the rig and the board's four colliders. SkatePlayerSystem matches contacts to these colliders by
 * address, so the accessors must return the very objects that the body was built from.
 */
#pragma once

#include "game/riders/players/WheeledPlayer.h"

namespace Scrimlands {

class SkatePlayer final : public WheeledPlayer {
public:
    // The constructor also lifts the board by this much above the position it is given.
    static constexpr float WHEEL_RADIUS = 0.162f;
    static constexpr std::string_view RIG = "RemoteAssets/Rigs/rig_skate.prefab";
    static constexpr std::string_view BOARD_RAGDOLL = "player/ragdoll_skate_01";
    static constexpr std::string_view RUN_SOUND = "/SFX/RunSkate";
    static constexpr std::string_view RUN_SOUND_INSTANCE = "RunSKATE-0";

    static Ptr<SkatePlayer> Create(float3 position, bool isGhost);
    /// Dresses a rig, paints its board and gives it its menu pose; without a look, as the player has chosen.
    static void UpdateVisuals(engine::SceneObject& rig, const SkateRigReferences& references,
                              const VisualCosmeticSet* overrideLook = nullptr);

    SkatePlayer(float3 position, bool isGhost);

    float3 TrickIndicatorOffset() const override { return {-0.05f, 0.6f, 0}; }
    Scrimlands::Sport Sport() const override { return Scrimlands::Sport::SKATE; }
    // The cast holds because the constructor creates the rig as SkateRigReferences. It hides the
    // base's accessor of the same name.
    SkateRigReferences& References() const { return static_cast<SkateRigReferences&>(PlayerBase::References()); }
    engine::Entity SkateRagdollEntity() const { return VehicleRagdollEntity(); }
    const engine::Collider& FrontWheel() const { return *Front().wheel; }
    const engine::Collider& RearWheel() const { return *Rear().wheel; }
    const engine::Collider& FrontDeck() const { return *Front().deck; }
    const engine::Collider& RearDeck() const { return *Rear().deck; }

    void Dress(const VisualCosmeticSet* look = nullptr) override;
};

}  // namespace Scrimlands
