#pragma once

#include "engine/scene/Behaviour.h"

// The behaviours on the root of a rider's rig. "game/riders/RiderDescriptions.h" has them as a content tool writes
// them.

namespace engine {
class Animator;
}

namespace Scrimlands {

/// What every rig points out.
class RigReferences : public engine::Behaviour {
public:
    using Bone = Weak<engine::SceneObject>;

    Weak<engine::Animator> animator;
    Bone head;

    void Load(engine::Archive& archive) override;
};

/// The bones that the BMX and skate systems pose, and that no clip may key.
class WheeledRigReferences : public RigReferences {
public:
    Bone pelvis_offset, follow_target, follow_transform;

    /// Moves the pelvis the part `damp` of the way to an offset.
    void SetPelvisOffset(float3 offset, float damp) const;
    void SetPelvisRotation(float3 degrees, float damp) const;
    /// Centres the pelvis, and has the ragdolls follow at once.
    void ResetPelvis() const;

    void Load(engine::Archive& archive) override;
};

class BmxRigReferences : public WheeledRigReferences {
public:
    Bone skeleton, wheel_back, wheel_front;

    /// Nods the head.
    void Bend(float degrees) const;

    void Load(engine::Archive& archive) override;
};

class SkateRigReferences : public WheeledRigReferences {
public:
    Bone character, hands_level_control;
    Bone bend_head, bend_neck, bend_shoulders, bend_chest, bend_back, bend_hips, bend_waist;

    /// Curls the spine from the neck to the waist, by this much at each joint, forward and to the side.
    void Bend(float degrees) const;
    void SetHandsLevel(float3 position, float3 degrees, float damp) const;

    void Load(engine::Archive& archive) override;
};

class FreerunRigReferences : public RigReferences {
public:
    Bone neck, shoulders, chest, back, hips, waist, hands, feet, root;

    void Load(engine::Archive& archive) override;
};

/// A component of a rider's body that leads to its rig.
template <class References>
struct Rig {
    Weak<References> references;
};
using BmxRig = Rig<BmxRigReferences>;
using SkateRig = Rig<SkateRigReferences>;
using FreerunRig = Rig<FreerunRigReferences>;

/// Passes on the events of the rig's clips, unless the rig is a ghost's.
class AnimationEventForwarder : public engine::Behaviour {
public:
    Event<const std::string&> OnAnimationEvent;
    bool m_isGhost = false;

    void Load(engine::Archive& archive) override;
    /// Where the events of the rig's clips arrive.
    void HandleAnimationEvent(const std::string& name);
    void OnClipEvent(const std::string& name) override { HandleAnimationEvent(name); }
};

}  // namespace Scrimlands
