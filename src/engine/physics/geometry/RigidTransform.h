#pragma once

namespace engine {

/// A rotation followed by a translation.
struct RigidTransform {
    quaternion rotation;
    float3 position;

    float3 TransformPoint(float3 point) const { return position + rotation * point; }

    RigidTransform Inverse() const {
        const quaternion inverse = glm::conjugate(rotation);
        return {inverse, inverse * -position};
    }

    /// `inner` first, then this.
    RigidTransform operator*(const RigidTransform& inner) const {
        return {rotation * inner.rotation, TransformPoint(inner.position)};
    }
};

/// Where a collider is in the world, and how large.
struct Placement {
    quaternion rotation;
    float3 position;
    float scale = 1;

    float3 ToWorld(float3 point) const { return position + rotation * (point * scale); }
    float3 ToLocal(float3 point) const { return glm::conjugate(rotation) * (point - position) / scale; }

    Placement operator*(const RigidTransform& inner) const {
        return {rotation * inner.rotation, ToWorld(inner.position), scale};
    }
};

}  // namespace engine
