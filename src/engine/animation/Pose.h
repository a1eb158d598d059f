#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

class AnimationClip;

/// What clips say of one scene object. An empty channel is one that they leave alone.
struct BonePose {
    std::optional<float3> position;
    std::optional<quaternion> rotation;
    std::optional<float3> scale;
};

/// By the bone numbers of a `PoseBinding`. Bones past its end are left alone.
using Pose = std::vector<BonePose>;

/// Ties the tracks of clips to the objects of one tree, and so turns clips into poses and poses into transforms.
/// An object's rest pose is its transform when a clip first names it.
class PoseBinding {
public:
    /// Tracks whose object the tree lacks are skipped.
    Pose Sample(SceneObject& root, AnimationClip& clip, float time);

    /// Where only one of the two has a channel, the rest pose stands in for the other.
    Pose Blend(const Pose& from, const Pose& to, float weight) const;

    /// Writes a pose. A channel that the previous pose had and this one lacks goes back to rest, once.
    void Apply(Pose pose);
    const Pose& Applied() const { return m_applied; }

private:
    struct Bone {
        Weak<SceneObject> object;
        float3 restPosition;
        quaternion restRotation;
        float3 restScale;
    };

    const std::vector<std::optional<size_t>>& BonesOfTracks(SceneObject& root, AnimationClip& clip);
    size_t BoneOf(SceneObject& object);

    std::vector<Bone> m_bones;
    std::unordered_map<Ptr<AnimationClip>, std::vector<std::optional<size_t>>> m_bonesOfTracks;
    Pose m_applied;
    /// The pose applied before, whose room the next sample takes.
    Pose m_spare;
};

}  // namespace engine
