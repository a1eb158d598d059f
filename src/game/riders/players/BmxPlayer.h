#pragma once

#include "game/riders/players/WheeledPlayer.h"

namespace Scrimlands {

class BmxPlayer final : public WheeledPlayer {
public:
    static constexpr float WHEEL_RADIUS = 0.26f;

    /// `position` is on the ground between the wheels.
    static Ptr<BmxPlayer> Create(float3 position, bool isGhost) { return New<BmxPlayer>(position, isGhost); }
    /// Dresses a rig and paints its bike; without a look, as the player has chosen.
    static void UpdateVisuals(engine::SceneObject& rig, const VisualCosmeticSet* overrideLook = nullptr);

    BmxPlayer(float3 position, bool isGhost);

    float3 TrickIndicatorOffset() const override { return {0, 0.5f, 0}; }
    Scrimlands::Sport Sport() const override { return Scrimlands::Sport::BMX; }
    BmxRigReferences& References() const { return static_cast<BmxRigReferences&>(PlayerBase::References()); }

    void Dress(const VisualCosmeticSet* look = nullptr) override;
};

}  // namespace Scrimlands
