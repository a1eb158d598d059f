#pragma once

#include "content/world/Skeleton.h"
#include "engine/animation/AnimationClip.h"

// Clips from poses. A pose says where the hips are ("hipsAt"), how the spine and head turn, where the hands and feet
// reach (points of the rig's space, or anchors on the gear such as "grip_l"), and how the gear turns; the limbs are
// solved to reach. A clip is a list of keys, each a pose with changes, between which every channel moves smoothly.

namespace Content {

/// A point on a bone of the gear, in the rig's space at rest.
struct Anchor {
    int bone = -1;
    float3 point;
};

/// What clips are made on: the whole rig's tree and the gear's anchors.
struct RigFrame {
    Skeleton skeleton;
    std::map<std::string, Anchor, std::less<>> anchors;
    /// The bones that the game poses itself, which no clip keys.
    std::set<std::string, std::less<>> codeBones;
};

/// Makes a clip from `{"length", "loop", "linear", "keys": [{"t", "pose", channel...}], "events": [[t, name]]}`,
/// whose named poses are in `poses`. Raises `FormatError` for an unknown pose, channel, bone or anchor.
engine::ClipDescription MakeClip(const RigFrame& rig, const engine::Json& poses, const engine::Json& clip);

/// The rig's pose at one moment of a clip: what the clip's tracks hold then.
std::vector<BonePose> PoseAt(const RigFrame& rig, const engine::Json& poses, const engine::Json& clip, float time);

}  // namespace Content
