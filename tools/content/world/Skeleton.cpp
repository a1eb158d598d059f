/*
 * Bones are kept in one flat list where a parent stands before its children, an order that loading
 * and appending both keep. A pose is a parallel list of parent-relative positions and rotations,
 * which is turned into matrices in the rig's space by a single pass down that list. Limb posing
 * works out a triangle in the rig's space, then writes the two rotations back as parent-relative
 * ones. Broken input and unknown names raise `FormatError`.
 */
#include "content/world/Skeleton.h"

namespace Content {
namespace {

float3 ToFloat3(const engine::Json& json) {
    const auto& array = json.AsArray();
    if (array.size() != 3) throw FormatError("a point has three numbers");
    return {float(array[0].AsNumber()), float(array[1].AsNumber()), float(array[2].AsNumber())};
}

/// The turn that takes the rest pair (a1, a2) to (b1, b2): the first exactly, the second as nearly as it can.
quaternion Align(float3 a1, float3 a2, float3 b1, float3 b2) {
    // Builds an orthonormal basis: x is kept, y loses its part along x. The transpose below can
    // therefore stand in for the inverse. The two directions of a pair must not be parallel, or y
    // has no length left to normalize.
    const auto basis = [](float3 x, float3 y) {
        x = glm::normalize(x);
        y = glm::normalize(y - x * glm::dot(x, y));
        return engine::float3x3(x, y, glm::cross(x, y));
    };
    return glm::normalize(glm::quat_cast(basis(b1, b2) * glm::transpose(basis(a1, a2))));
}

}  // namespace

Skeleton Skeleton::FromJson(const engine::Json& bones) {
    Skeleton skeleton;
    for (const engine::Json& entry : bones.AsArray()) {
        Bone bone{.name = entry["name"].AsString(), .head = ToFloat3(entry["at"])};
        // Looked up before this bone is stored, so a parent that comes later in the list, or the
        // bone itself, is refused.
        if (const engine::Json* parent = entry.Find("parent")) bone.parent = skeleton.Require(parent->AsString());
        if (skeleton.Find(bone.name) >= 0) throw FormatError(fmt::format("the bone \"{}\" is there twice", bone.name));
        skeleton.m_bones.push_back(std::move(bone));
    }
    return skeleton;
}

void Skeleton::Append(const Skeleton& other, std::string_view parent) {
    const int offset = int(m_bones.size());
    const int anchor = Require(parent);
    for (Bone bone : other.m_bones) {
        if (Find(bone.name) >= 0) throw FormatError(fmt::format("the bone \"{}\" is there twice", bone.name));
        // Indices shift by the bones already here: after 20 bones, an added bone with parent 0
        // gets parent 20, while an added root hangs from the anchor.
        bone.parent = bone.parent < 0 ? anchor : bone.parent + offset;
        m_bones.push_back(std::move(bone));
    }
}

int Skeleton::Find(std::string_view name) const {
    for (size_t i = 0; i < m_bones.size(); ++i) {
        if (m_bones[i].name == name) return int(i);
    }
    return -1;
}

int Skeleton::Require(std::string_view name) const {
    const int bone = Find(name);
    if (bone < 0) throw FormatError(fmt::format("there is no bone \"{}\"", name));
    return bone;
}

std::vector<BonePose> Skeleton::RestPose() const {
    std::vector<BonePose> pose;
    for (const Bone& bone : m_bones) {
        pose.push_back({bone.parent < 0 ? bone.head : bone.head - m_bones[bone.parent].head, {}});
    }
    return pose;
}

std::vector<float4x4> Skeleton::World(std::span<const BonePose> pose) const {
    std::vector<float4x4> world(m_bones.size());
    for (size_t i = 0; i < m_bones.size(); ++i) {
        const float4x4 local = engine::TRS(pose[i].position, pose[i].rotation);
        // The parent's matrix is already final here, because its index is lower. The pose needs an
        // entry for each bone.
        world[i] = m_bones[i].parent < 0 ? local : world[m_bones[i].parent] * local;
    }
    return world;
}

std::vector<float4x4> Skeleton::BindPoses() const {
    std::vector<float4x4> poses;
    for (const Bone& bone : m_bones) poses.push_back(glm::translate(float4x4(1), -bone.head));
    return poses;
}

void Skeleton::SetWorldRotation(std::vector<BonePose>& pose, int bone, quaternion rotation) const {
    const int parent = m_bones[bone].parent;
    const quaternion parentRotation = parent < 0 ? quaternion() : glm::quat_cast(engine::float3x3(World(pose)[parent]));
    // Since world = parent * local, the local turn is the parent's inverse times the wanted one.
    // The parent is read from the pose as it stands, so turn parents before children.
    pose[bone].rotation = glm::normalize(glm::inverse(glm::normalize(parentRotation)) * rotation);
}

void Skeleton::Reach(std::vector<BonePose>& pose, int upper, int lower, int end, float3 target, float3 pole) const {
    const float3 start = engine::TransformPoint(World(pose)[upper], {});
    // Lengths come from the rest heads, so the pose must keep the rest offsets of `lower` and
    // `end`.
    const float upperLength = glm::length(m_bones[lower].head - m_bones[upper].head);
    const float lowerLength = glm::length(m_bones[end].head - m_bones[lower].head);
    const float3 toTarget = target - start;
    // Keeps the triangle from going flat. With two bones of 0.4, a target 1.0 away is treated as
    // 0.799 away, and the tip stops short on the line towards it.
    const float distance = glm::clamp(glm::length(toTarget), std::abs(upperLength - lowerLength) + 0.001f,
                                      upperLength + lowerLength - 0.001f);
    const float3 along = engine::NormalizeSafe(toTarget, {0, -1, 0});
    float3 bend = pole - along * glm::dot(pole, along);
    // A pole along the limb leaves no direction to bend in; the substitute axis is chosen so that
    // it isn't parallel to the limb as well.
    bend = engine::NormalizeSafe(bend, glm::abs(along.z) < 0.9f ? float3{0, 0, 1} : float3{0, 1, 0});
    // Law of cosines for the angle at the limb's start: lengths 0.3 and 0.4 at distance 0.5 give
    // 0.6, which puts the joint 0.18 along and 0.24 out towards the bend.
    const float cosine =
        (upperLength * upperLength + distance * distance - lowerLength * lowerLength) / (2 * upperLength * distance);
    const float angle = std::acos(glm::clamp(cosine, -1.0f, 1.0f));
    const float3 joint = start + along * (upperLength * std::cos(angle)) + bend * (upperLength * std::sin(angle));
    const float3 tip = start + along * distance;

    const float3 restDown{0, -1, 0}, restBend{0, 0, 1};
    // The upper bone goes first, as the lower one's local turn is worked out from it.
    SetWorldRotation(pose, upper, Align(restDown, restBend, joint - start, bend));
    // The lower bone bends back the other way, so that the joint's front stays on the bend's side.
    const float3 lowerDirection = glm::normalize(tip - joint);
    SetWorldRotation(pose, lower,
                     Align(restDown, restBend, lowerDirection, bend - lowerDirection * glm::dot(bend, lowerDirection)));
}

}  // namespace Content
