#pragma once

#include "game/riders/players/PlayerBase.h"

namespace engine {
class CapsuleCollider;
}

namespace Scrimlands {

/// A runner: an upright capsule whose lower end can be drawn up, as legs are, to clear a step or an edge.
class FreerunPlayer final : public PlayerBase {
public:
    static constexpr float COLLIDER_RADIUS = 0.3f;
    static constexpr float HEIGHT = 1.75f;
    static constexpr float CENTER_OFFSET = 1.0500001f;
    static constexpr float LINEAR_DAMPING = 0.2f;
    static constexpr float3 MASS_OFFSET{0, CENTER_OFFSET, 0};
    /// The animator's parameter for the pace of the running clips.
    static constexpr std::string_view RUN_SPEED_PARAMETER = "run_speed";
    static constexpr std::string_view RIG = "RemoteAssets/Rigs/rig_freerun.prefab";
    static constexpr std::string_view RUN_SOUND = "/SFX/RunParkour";
    static constexpr std::string_view RUN_SOUND_INSTANCE = "RunPARKOUR-0";
    /// The capsule at rest: its lower end's centre, and the length of its straight part.
    static constexpr float REST_BOTTOM = 0.3f;
    static constexpr float REST_LENGTH = 1.15f;

    static Ptr<FreerunPlayer> Create(float3 position, bool isGhost);
    /// Dresses a rig; without a look, as the player has chosen.
    static void UpdateVisuals(engine::SceneObject& rig, const VisualCosmeticSet* overrideLook = nullptr);

    FreerunPlayer(float3 position, bool isGhost);

    float3 TrickIndicatorOffset() const override { return MASS_OFFSET; }
    Scrimlands::Sport Sport() const override { return Scrimlands::Sport::FREERUN; }
    engine::CapsuleCollider& Collider() const;

    /// The centres of the capsule's lower and upper end, in the world.
    std::pair<float3, float3> GetColliderPositions() const;
    /// How far the capsule's bottom is above the body's position.
    float GetColliderCompression() const;
    void SetColliderCompression(float compression);
    /// Lets the capsule out by at most `step`. To keep its bottom in place, the body rises by as much.
    void DecompressCollider(float step, bool keepColliderPosition);
    /// Scales the capsule's straight part, from an uncompressed bottom.
    void ScaleCollider(float capsuleScale);

    void Dress(const VisualCosmeticSet* look = nullptr) override;
    void ApplyEvent(int key, int parameterIndex, const GhostData& data) override;
    void ApplyValue(int key, const Interpolator& value) override;

protected:
    void RecordSample(GhostRecorder& recorder) override;
    void OnAnimationEvent(const std::string& name) override;
};

}  // namespace Scrimlands
