/*
 * Loads the bones that a rig names and gives the riders' systems small operations to pose them.
 * Each override of Load calls its parent's first, so a rig reads the shared fields before those of
 * its sport. Posing goes through helpers that skip a missing bone; the eased ones cover a part of
 * the remaining way per call, while bends are set outright.
 */
#include "game/riders/players/RigReferences.h"

#include "engine/animation/Animator.h"
#include "engine/scene/TemplateFields.h"

namespace Scrimlands {

namespace {

// From 0 toward 0.4 with a damp of 0.25, the first call reaches 0.1 and the second 0.175. A damp
// of 1 lands on the target, 0 leaves the bone where it is.
void MoveToward(engine::SceneObject* bone, float3 position, float damp) {
    if (!bone) return;
    const float3 current = bone->LocalPosition();
    bone->SetLocalPosition(current + (position - current) * damp);
}

void TurnToward(engine::SceneObject* bone, float3 degrees, float damp) {
    if (!bone) return;
    // Interpolates between quaternions, not angles, so the bone takes the shorter way round.
    bone->SetLocalRotation(glm::slerp(bone->LocalRotation(), engine::EulerDegrees(degrees), damp));
}

// Replaces the local rotation, so repeated calls do not add up, and any turn about y or z is lost.
void SetBend(engine::SceneObject* bone, float degrees) {
    if (bone) bone->SetLocalRotation(engine::EulerDegrees({degrees, 0, 0}));
}

}  // namespace

void RigReferences::Load(engine::Archive& archive) {
    archive("animator", animator)("head", head);
}

void WheeledRigReferences::SetPelvisOffset(float3 offset, float damp) const {
    MoveToward(pelvis_offset.Get(), offset, damp);
}

void WheeledRigReferences::SetPelvisRotation(float3 degrees, float damp) const {
    TurnToward(pelvis_offset.Get(), degrees, damp);
}

// Writes position and rotation without a damp, unlike the two setters above, so nothing of an
// earlier offset remains.
void WheeledRigReferences::ResetPelvis() const {
    if (engine::SceneObject* pelvis = pelvis_offset.Get()) {
        pelvis->SetLocalPosition({});
        pelvis->SetLocalRotation({});
    }
}

void WheeledRigReferences::Load(engine::Archive& archive) {
    RigReferences::Load(archive);
    archive("pelvis_offset", pelvis_offset)("follow_target", follow_target)("follow_transform", follow_transform);
}

void BmxRigReferences::Bend(float degrees) const {
    SetBend(head.Get(), degrees);
}

void BmxRigReferences::Load(engine::Archive& archive) {
    WheeledRigReferences::Load(archive);
    archive("skeleton", skeleton)("wheel_back", wheel_back)("wheel_front", wheel_front);
}

void SkateRigReferences::Bend(float degrees) const {
    // The head keeps its own pose; the spine below it curls forward and to the side alike.
    for (const Bone* bone : {&bend_neck, &bend_shoulders, &bend_chest, &bend_back, &bend_hips, &bend_waist}) {
        // A rig that lacks one of the joints still bends at the others.
        if (engine::SceneObject* joint = bone->Get())
            joint->SetLocalRotation(engine::EulerDegrees({degrees, 0, degrees}));
    }
}

// Position and rotation go to the same control bone and share one damp, so both ease at the same
// rate.
void SkateRigReferences::SetHandsLevel(float3 position, float3 degrees, float damp) const {
    MoveToward(hands_level_control.Get(), position, damp);
    TurnToward(hands_level_control.Get(), degrees, damp);
}

void SkateRigReferences::Load(engine::Archive& archive) {
    WheeledRigReferences::Load(archive);
    archive("character", character)("hands_level_control", hands_level_control);
    archive("bend_head", bend_head)("bend_neck", bend_neck)("bend_shoulders", bend_shoulders);
    archive("bend_chest", bend_chest)("bend_back", bend_back)("bend_hips", bend_hips)("bend_waist", bend_waist);
}

void FreerunRigReferences::Load(engine::Archive& archive) {
    RigReferences::Load(archive);
    archive("neck", neck)("shoulders", shoulders)("chest", chest)("back", back)("hips", hips)("waist", waist);
    archive("hands", hands)("feet", feet)("root", root);
}

void AnimationEventForwarder::Load(engine::Archive& archive) {
    archive("m_isGhost", m_isGhost);
}

void AnimationEventForwarder::HandleAnimationEvent(const std::string& name) {
    // This flag belongs to the rig and is read by Load. It is separate from the player's own ghost
    // flag, which decides whether the player subscribes at all.
    if (!m_isGhost) OnAnimationEvent.Raise(name);
}

}  // namespace Scrimlands
