/*
 * Numbers the objects that clips animate and moves poses, indexed by those numbers, between clips
 * and transforms. Sample makes a pose from a clip, Blend may mix two, and Apply writes the result.
 * The bone list only grows, so a pose made earlier can be shorter than it.
 */
#include "engine/animation/Pose.h"

#include "engine/animation/AnimationClip.h"

namespace engine {

namespace {

// A bone numbered after the pose was made reads as one with no channels.
BonePose At(const Pose& pose, size_t bone) {
    return bone < pose.size() ? pose[bone] : BonePose();
}

template <class T>
std::optional<T> BlendChannel(const std::optional<T>& from, const std::optional<T>& to, T rest, float weight) {
    // Only a channel that both poses lack stays empty. With `from` empty, a rest of 0, `to` at 10
    // and a weight of 0.25, the result is 2.5.
    if (!from && !to) return {};
    if constexpr (std::is_same_v<T, quaternion>) {
        return glm::slerp(from.value_or(rest), to.value_or(rest), weight);
    } else {
        return glm::mix(from.value_or(rest), to.value_or(rest), weight);
    }
}

}  // namespace

Pose PoseBinding::Sample(SceneObject& root, AnimationClip& clip, float time) {
    // This may append to m_bones, so it must come before the pose is sized by that list.
    const std::vector<std::optional<size_t>>& bones = BonesOfTracks(root, clip);
    // In the room of the pose applied before the last, since an animation samples one in every frame.
    Pose pose = std::move(m_spare);
    // Clears what the reused pose held, or old channels would leak into this sample.
    pose.assign(m_bones.size(), BonePose{});
    for (size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i]) continue;
        const ClipTrack& track = clip.Tracks()[i];
        BonePose& bone = pose[*bones[i]];
        if (!track.positions.empty()) bone.position = engine::Sample(track.positions, time);
        if (!track.rotations.empty()) bone.rotation = engine::Sample(track.rotations, time);
        if (!track.scales.empty()) bone.scale = engine::Sample(track.scales, time);
    }
    return pose;
}

Pose PoseBinding::Blend(const Pose& from, const Pose& to, float weight) const {
    Pose pose(m_bones.size());
    for (size_t i = 0; i < pose.size(); ++i) {
        const BonePose a = At(from, i);
        const BonePose b = At(to, i);
        pose[i] = {BlendChannel(a.position, b.position, m_bones[i].restPosition, weight),
                   BlendChannel(a.rotation, b.rotation, m_bones[i].restRotation, weight),
                   BlendChannel(a.scale, b.scale, m_bones[i].restScale, weight)};
    }
    return pose;
}

void PoseBinding::Apply(Pose pose) {
    for (size_t i = 0; i < m_bones.size(); ++i) {
        const Bone& bone = m_bones[i];
        SceneObject* object = bone.object.Get();
        // A lost object keeps its slot, so the numbers of the other bones still hold.
        if (!object) continue;
        const BonePose before = At(m_applied, i);
        const BonePose now = At(pose, i);
        // The previous pose decides whether a missing channel is reset; after that reset neither
        // pose has it, and other code may move the object freely.
        if (now.position || before.position) object->SetLocalPosition(now.position.value_or(bone.restPosition));
        if (now.rotation || before.rotation) object->SetLocalRotation(now.rotation.value_or(bone.restRotation));
        if (now.scale || before.scale) object->SetLocalScale(now.scale.value_or(bone.restScale));
    }
    m_spare = std::exchange(m_applied, std::move(pose));
}

// Resolves a clip's tracks once and keeps the answer, so the root of later calls with that clip is
// not consulted.
const std::vector<std::optional<size_t>>& PoseBinding::BonesOfTracks(SceneObject& root, AnimationClip& clip) {
    const auto [entry, isNew] = m_bonesOfTracks.try_emplace(&clip);
    if (isNew) {
        for (const ClipTrack& track : clip.Tracks()) {
            SceneObject* object = root.Resolve(track.target);
            // Unresolved tracks get an empty entry, which keeps this list parallel to
            // clip.Tracks().
            entry->second.push_back(object ? std::optional(BoneOf(*object)) : std::nullopt);
        }
    }
    return entry->second;
}

size_t PoseBinding::BoneOf(SceneObject& object) {
    const auto known = std::ranges::find_if(m_bones, [&](const Bone& bone) { return bone.object.Get() == &object; });
    if (known != m_bones.end()) return known - m_bones.begin();
    // Captures the rest transform now, before Sample's caller can apply a pose to this object
    // through this binding.
    m_bones.push_back({&object, object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
    return m_bones.size() - 1;
}

}  // namespace engine
