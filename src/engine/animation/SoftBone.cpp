/*
 * Swings a chain of bones by treating each tip as a damped spring in world space. Each late update
 * measures how the owner's velocity changed, takes the wind from the nearest force field, then
 * moves and turns the links in order. That order matters, since each link measures its rest
 * direction after the bones above it have turned.
 */
#include "engine/animation/SoftBone.h"

#include <numbers>

#include "engine/serialization/Archive.h"

namespace engine {

namespace {

/// The acceleration of a force of strength 1.
constexpr float FORCE_SCALE = 2.5f;
// At a turbulence of 1 a gust adds at most a quarter of the strength along each axis.
constexpr float GUST_SCALE = 0.25f;
/// Gusts per cycle along each axis; unrelated, so that the swing does not look mechanical.
constexpr glm::dvec3 GUST_RATES{1, 1.37, 0.71};
// In cycles: the third link lags by 0.24, which is 0.48 seconds at a timeCycle of 2.
constexpr float GUST_DELAY_PER_LINK = 0.12f;
constexpr float LONGEST_STEP = 1.0f / 120;
// Time beyond this is dropped from the swing, which bounds the steps after a stall.
constexpr float LONGEST_FRAME = 0.1f;
/// The most that a tip swings, in lengths of its bone.
constexpr float WIDEST_SWING = 0.9f;

}  // namespace

void SoftBoneForce::Serialize(Archive& archive) {
    archive("strength", strength)("turbulence", turbulence)("timeCycle", timeCycle);
}

void SoftBoneForceField::Load(Archive& archive) {
    archive.Value(force);
}

void SoftBoneForceField::OnUpdate(float deltaTime) {
    // A timeCycle of zero or less freezes the gusts where they are, and avoids the division.
    if (force.timeCycle > 0) m_phase += deltaTime / force.timeCycle;
}

float3 SoftBoneForceField::ForceAt(float delay) const {
    const float3 gust = glm::sin(GUST_RATES * (2 * std::numbers::pi * (m_phase - delay)));
    return Owner().Rotation() * ((FORWARD + gust * force.turbulence * GUST_SCALE) * force.strength);
}

void SoftBoneDescription::Serialize(Archive& archive) {
    archive("stiffness", stiffness)("damping", damping)("inertia", inertia);
}

void SoftBone::Load(Archive& archive) {
    archive.Value(settings);
}

void SoftBone::OnLateUpdate(float deltaTime) {
    // MeasureJolt divides by this time, and Swing would divide by zero steps.
    if (deltaTime <= 0) return;
    if (m_chain.empty()) CollectChain();
    const SoftBoneForceField* field = FindForceField();
    const float3 jolt = MeasureJolt(deltaTime);
    float delay = 0;
    for (Link& link : m_chain) {
        // A lost object ends the update for the links below it too.
        if (!link.bone || !link.tip) return;
        // The jolt is already a change of velocity, so it is not multiplied by time. If the owner
        // gains 2 along an axis, an inertia of 0.3 takes 0.6 from the tip.
        link.velocity -= jolt * settings.inertia;
        Swing(link, field ? field->ForceAt(delay) * FORCE_SCALE : float3(), std::min(deltaTime, LONGEST_FRAME));
        TurnBone(link);
        delay += GUST_DELAY_PER_LINK;
    }
}

void SoftBone::CollectChain() {
    // An object without children gets no link, so three objects in a row make two links.
    for (SceneObject* bone = &Owner(); !bone->Children().empty(); bone = bone->Children().front().Get()) {
        m_chain.push_back({bone, bone->Children().front(), bone->LocalRotation()});
    }
}

const SoftBoneForceField* SoftBone::FindForceField() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        if (const auto* field = object->GetBehaviour<SoftBoneForceField>()) return field;
    }
    return nullptr;
}

float3 SoftBone::MeasureJolt(float deltaTime) {
    const float3 position = Owner().Position();
    // Without a last position the velocity is zero, not a leap from the origin.
    const float3 velocity = (position - m_lastPosition.value_or(position)) / deltaTime;
    m_lastPosition = position;
    return velocity - std::exchange(m_lastVelocity, velocity);
}

void SoftBone::Swing(Link& link, float3 acceleration, float deltaTime) const {
    // A frame of 0.02 seconds gives 2.4, hence three equal steps.
    const int steps = static_cast<int>(std::ceil(deltaTime / LONGEST_STEP));
    const float step = deltaTime / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        link.velocity += (acceleration - link.offset * settings.stiffness) * step;
        // Dividing, rather than subtracting a share, keeps strong damping from reversing the
        // velocity.
        link.velocity /= 1 + settings.damping * step;
        link.offset += link.velocity * step;
    }
}

void SoftBone::TurnBone(Link& link) {
    // Undoes the last turn first; otherwise the turns would add up and the rest direction would
    // drift.
    link.bone->SetLocalRotation(link.restRotation);
    const float3 rest = link.tip->Position() - link.bone->Position();
    const float limit = glm::length(rest) * WIDEST_SWING;
    if (limit == 0) return;
    // Staying below the bone's length keeps rest + offset from becoming zero, which has no
    // direction. A bone of length 2 allows 1.8.
    if (glm::length(link.offset) > limit) {
        link.offset = glm::normalize(link.offset) * limit;
        link.velocity = {};
    }
    link.bone->SetRotation(quaternion(glm::normalize(rest), glm::normalize(rest + link.offset)) *
                           link.bone->Rotation());
}

}  // namespace engine
