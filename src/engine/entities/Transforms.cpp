/*
 * Converts between matrices and position, rotation and scale, and computes `LocalToWorld` down
 * each tree of entities. The system starts at entities without a `Parent` and hands each matrix on
 * to the children, so a parent is done before they are.
 */
#include "engine/entities/Transforms.h"

#include "engine/serialization/Archive.h"

namespace engine {

namespace {

/// Files keep the rotation one level down.
struct StoredRotation {
    quaternion& value;

    void Serialize(Archive& archive) { archive("value", value); }
};

}  // namespace

LocalTransform LocalTransform::FromMatrix(const float4x4& matrix) {
    // The scale is the length of the x axis alone: a matrix scaled by (2, 3, 4) gives 2.
    return {matrix[3], LocalToWorld{matrix}.Rotation(), glm::length(float3(matrix[0]))};
}

void LocalTransform::Serialize(Archive& archive) {
    StoredRotation stored{rotation};
    archive("Position", position)("Scale", scale)("Rotation", stored);
}

quaternion LocalToWorld::Rotation() const {
    return LookRotation(NormalizeSafe(float3(value[2])), NormalizeSafe(float3(value[1])));
}

void LocalToWorldSystem::OnUpdate() {
    EntityManager& entities = Entities();
    const auto updateTree = [this](Entity root) { UpdateTree(root, {}); };
    entities.Query<LocalToWorld>().Without<Parent>().ForEach(updateTree);
    // Roots that have children but no matrix of their own; excluding `LocalToWorld` keeps the two
    // queries from visiting a root twice.
    entities.Query<DynamicBuffer<Child>>().Without<Parent, LocalToWorld>().ForEach(updateTree);
}

void LocalToWorldSystem::UpdateTree(Entity entity, const float4x4& parentToWorld) {
    EntityManager& entities = Entities();
    auto* stored = entities.TryGet<LocalToWorld>(entity);
    // Without a `LocalTransform`, an entity passes on its stored matrix as it stands, or its
    // parent's if it has none.
    float4x4 toWorld = stored ? stored->value : parentToWorld;
    if (const auto* local = entities.TryGet<LocalTransform>(entity)) {
        toWorld = parentToWorld * local->ToMatrix();
        if (const auto* scale = entities.TryGet<NonUniformScale>(entity)) toWorld = glm::scale(toWorld, scale->value);
        if (stored) stored->value = toWorld;
    }
    if (const auto* children = entities.TryGetBuffer<Child>(entity)) {
        for (const Child child : *children) UpdateTree(child.value, toWorld);
    }
}

}  // namespace engine
