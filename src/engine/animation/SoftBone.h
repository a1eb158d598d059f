#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// A wind that blows along its object's forward axis, backward for a negative strength, in gusts.
struct SoftBoneForce {
    static constexpr std::string_view TYPE = "SoftBoneForceField";

    float strength = 0;
    /// How far the gusts swing along each of the object's axes, in parts of the strength.
    float3 turbulence{1};
    /// The seconds from one gust to the next.
    float timeCycle = 2;

    void Serialize(Archive& archive);
};

/// Blows at the `SoftBone` chains on its object and below it.
class SoftBoneForceField : public Behaviour {
public:
    SoftBoneForce force;

    /// In world space. A gust reaches the place `delay` cycles down a chain that much later.
    float3 ForceAt(float delay) const;

    void Load(Archive& archive) override;

protected:
    void OnUpdate(float deltaTime) override;

private:
    /// In cycles, so that a change of `timeCycle` makes no jump.
    double m_phase = 0;
};

struct SoftBoneDescription {
    static constexpr std::string_view TYPE = "SoftBone";

    /// The pull back to the rest pose, per second squared.
    float stiffness = 120;
    /// The loss of swing, per second.
    float damping = 10;
    /// How much of a change in the carrier's speed the chain lags behind, 0 to 1.
    float inertia = 0.3f;

    void Serialize(Archive& archive);
};

/// Lets a chain of bones swing, as hair does: its object, that one's first child, and so on to a last one, which only
/// marks the tip. No clip should turn these bones.
class SoftBone : public Behaviour {
public:
    SoftBoneDescription settings;

    void Load(Archive& archive) override;

protected:
    void OnLateUpdate(float deltaTime) override;

private:
    struct Link {
        Weak<SceneObject> bone;
        Weak<SceneObject> tip;
        quaternion restRotation;
        /// How far the tip has swung from its rest, in world space.
        float3 offset = {};
        float3 velocity = {};
    };

    void CollectChain();
    const SoftBoneForceField* FindForceField() const;
    float3 MeasureJolt(float deltaTime);
    void Swing(Link& link, float3 acceleration, float deltaTime) const;
    static void TurnBone(Link& link);

    std::vector<Link> m_chain;
    std::optional<float3> m_lastPosition;
    float3 m_lastVelocity;
};

}  // namespace engine
