#pragma once

#include "game/riders/IPlayer.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/ghosts/GhostRecorder.h"
#include "game/runs/ghosts/Interpolator.h"

namespace Testing {

using namespace Scrimlands;

/// A rider without a body, which records and replays its pose as the riders do.
class FakePlayer : public IPlayer {
public:
    explicit FakePlayer(Scrimlands::Sport sport = Sport::BMX) : m_sport(sport) {}

    float3 position{};
    /// A body in the world, for a run to drive; none by default.
    engine::Entity body;
    quaternion rotation{1, 0, 0, 0};
    std::vector<int> appliedEvents;
    int destroyed = 0;
    /// The scene object that it is drawn with; none by default.
    engine::SceneObject* rig = nullptr;

    float3 TrickIndicatorOffset() const override { return {}; }
    Scrimlands::Sport Sport() const override { return m_sport; }
    engine::Entity RootEntity() const override { return body; }
    engine::Entity PlayerEntity() const override { return body; }
    engine::Collider& PhysicsCollider() const override { throw InvalidOperationError("A fake has no collider"); }
    engine::SceneObject* RigObject() const override { return rig; }
    bool IsGhost() const override { return true; }
    void SetIsGhost(bool) override {}
    void EnableAnimations() override {}
    void DisableAnimations() override {}
    void EnableRagdoll() override {}
    void Dress(const VisualCosmeticSet*) override {}

    void StartRecord(GhostRecorder& recorder) override { recorder.RecordEvent(GhostKeys::START); }
    void RecordFrame(GhostRecorder& recorder) override {
        if (recorder.FrameCount() % 4 != 1) return;
        const std::array<float, 6> pose{position.x, position.y, rotation.x, rotation.y, rotation.z, rotation.w};
        recorder.RecordValue(GhostKeys::TRANSFORM, std::span<const float>(pose));
    }
    void ApplyEvent(int key, int, const GhostData&) override { appliedEvents.push_back(key); }
    void ApplyValue(int key, const Interpolator& value) override {
        if (key != GhostKeys::TRANSFORM) return;
        position = float3(value.ReadFloat2(0), position.z);
        rotation = value.ReadQuaternion(2);
    }
    void Destroy() override { ++destroyed; }

private:
    Scrimlands::Sport m_sport;
};

}  // namespace Testing
