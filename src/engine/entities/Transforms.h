#pragma once

#include "engine/entities/System.h"

namespace engine {

class Archive;

/// An entity's place in the space of its `Parent`, or in the world when it has none.
struct LocalTransform {
    float3 position;
    quaternion rotation;
    float scale = 1;

    /// Takes a matrix apart; the scale is that of its x axis.
    static LocalTransform FromMatrix(const float4x4& matrix);

    float4x4 ToMatrix() const { return TRS(position, rotation, float3(scale)); }
    float3 TransformPoint(float3 point) const { return position + rotation * (point * scale); }
    float3 Right() const { return rotation * RIGHT; }
    float3 Up() const { return rotation * UP; }
    float3 Forward() const { return rotation * FORWARD; }

    void Serialize(Archive& archive);
    bool operator==(const LocalTransform&) const = default;
};

/// A scale per axis, applied before the `LocalTransform`.
struct NonUniformScale {
    float3 value{1};
};

/// The world matrix. `LocalToWorldSystem` computes it for an entity with a `LocalTransform`; any other keeps its own.
struct LocalToWorld {
    float4x4 value;

    float3 Position() const { return value[3]; }
    /// The identity for a matrix that has collapsed.
    quaternion Rotation() const;
};

/// Computes the world matrices, parents before their children.
class LocalToWorldSystem : public System {
protected:
    void OnUpdate() override;

private:
    void UpdateTree(Entity entity, const float4x4& parentToWorld);
};

}  // namespace engine
