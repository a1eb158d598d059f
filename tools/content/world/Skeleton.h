#pragma once

#include "content/world/Geometry.h"

// The moving parts of a rig as one tree: the character's bones and the gear's. At rest no bone is turned, so a bone's
// rest frame is its position alone.

namespace Content {

struct Bone {
    std::string name;
    int parent = -1;
    /// In the rig's space, at rest.
    float3 head;
};

/// A bone's place in its parent's space.
struct BonePose {
    float3 position;
    quaternion rotation;
};

class Skeleton {
public:
    /// From `[{"name": ..., "parent": ..., "at": [x, y, z]}, ...]`, parents first.
    static Skeleton FromJson(const engine::Json& bones);
    /// Adds bones after those that are there, such as a bike's.
    void Append(const Skeleton& other, std::string_view parent);

    const std::vector<Bone>& Bones() const { return m_bones; }
    /// -1 for an unknown name.
    int Find(std::string_view name) const;
    /// Raises `FormatError` for an unknown name.
    int Require(std::string_view name) const;

    std::vector<BonePose> RestPose() const;
    /// Each bone's matrix in the rig's space.
    std::vector<float4x4> World(std::span<const BonePose> pose) const;
    /// From the rig's space into each bone's at rest: the skinned meshes' bind poses.
    std::vector<float4x4> BindPoses() const;

    /// Turns a limb of two bones (`upper`, its child `lower`, whose child `end` is the tip) so that the tip reaches
    /// `target` in the rig's space, bending towards `pole`. Both bones hang along -y at rest, bent towards +z.
    void Reach(std::vector<BonePose>& pose, int upper, int lower, int end, float3 target, float3 pole) const;
    /// Gives a bone the turn `rotation` in the rig's space.
    void SetWorldRotation(std::vector<BonePose>& pose, int bone, quaternion rotation) const;

private:
    std::vector<Bone> m_bones;
};

}  // namespace Content
