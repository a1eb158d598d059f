/*
 * Turns the collider behaviours of a template into the colliders of bodies. Each behaviour carries
 * its geometry into the body's space, and `BakeColliders` puts the results on the body's entity,
 * alone or as a compound. A `PhysicsBodyAuthoring` starts this for all the colliders it gathers;
 * where no body is on or above the object, its first collider does so for that object.
 */
#include "engine/physics/authoring/ColliderAuthoring.h"

#include "engine/assets/GraphicsAssets.h"
#include "engine/entities/Transforms.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/authoring/BodyAuthoring.h"
#include "engine/physics/colliders/CompoundCollider.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "engine/scene/Baker.h"
#include "engine/scene/TemplateFields.h"

namespace engine {

namespace {

// The columns are the images of the unit axes, so their lengths are the scales along x, y and z.
// They are never negative, even for a mirroring matrix.
float3 AxisLengths(const float3x3& axes) {
    return {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

/// What is round stays round, and grows by the largest of the scales.
float RoundScale(const float4x4& matrix) {
    const float3 scale = AxisLengths(float3x3(matrix));
    return std::max({scale.x, scale.y, scale.z});
}

// Looks at the object itself first and then climbs; the null parent above a root ends the search.
bool IsPartOfBody(const SceneObject* object) {
    return object && (object->GetBehaviour<PhysicsBodyAuthoring>() || IsPartOfBody(object->Parent()));
}

}  // namespace

std::vector<const ColliderAuthoring*> CollidersOf(const SceneObject& object) {
    std::vector<const ColliderAuthoring*> colliders;
    for (const Ptr<Behaviour>& behaviour : object.Behaviours()) {
        if (const auto* collider = dynamic_cast<ColliderAuthoring*>(behaviour.Get())) colliders.push_back(collider);
    }
    return colliders;
}

void ColliderAuthoring::Bake(Baker& baker) {
    const std::vector<const ColliderAuthoring*> colliders = CollidersOf(Owner());
    // Every collider of an object gets this call, but only the first one acts, on behalf of all.
    // The list holds at least this collider, so `front` is valid. Inside a body,
    // `PhysicsBodyAuthoring::Bake` does the work.
    if (colliders.front() == this && !IsPartOfBody(&Owner())) BakeColliders(baker, Owner(), colliders);
}

ColliderPtr BakeColliders(Baker& baker, const SceneObject& body, std::span<const ColliderAuthoring* const> parts) {
    EntityManager& entities = baker.Entities();
    const Entity entity = baker.GetEntity(body);
    // Added before the test for parts, so a body without colliders gets it too.
    entities.Add<PhysicsWorldIndex>(entity);
    if (parts.empty()) return nullptr;

    // Passing through `LocalTransform` leaves in the geometry whatever part of the object's matrix
    // that type does not keep.
    const float4x4 bodyFromWorld = glm::inverse(LocalTransform::FromMatrix(body.LocalToWorldMatrix()).ToMatrix());
    std::vector<CompoundCollider::Part> children;
    for (const ColliderAuthoring* part : parts) {
        children.push_back({part->CreateCollider(bodyFromWorld * part->Owner().LocalToWorldMatrix())});
    }
    // A lone collider is used bare only when it sits on the body's own object. One on a child
    // still becomes a compound, so that its key can lead to the child's entity.
    if (parts.size() == 1 && &parts.front()->Owner() == &body) {
        return entities.Add(entity, PhysicsCollider{children.front().collider, entity}).value;
    }

    const auto compound = std::make_shared<CompoundCollider>(std::move(children));
    for (size_t i = 0; i < parts.size(); ++i) {
        // The children were built in the order of `parts`, so index i names the same collider in
        // both.
        entities.Buffer<PhysicsColliderKeyEntityPair>(entity).push_back(
            {compound->KeyOfChild(i), baker.GetEntity(*parts[i])});
    }
    return entities.Add(entity, PhysicsCollider{compound, entity}).value;
}

// The indices are joined unchanged, so they must go with the vertices of the whole mesh, in their
// order.
std::vector<int3> TrianglesOf(const Mesh& mesh) {
    std::vector<int3> triangles;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        std::ranges::copy(IndexTriples(mesh.Triangles(subMesh)), std::back_inserter(triangles));
    }
    return triangles;
}

ColliderPtr SphereColliderAuthoring::CreateCollider(const float4x4& bodyFromObject) const {
    const auto& [center, radius] = description.geometry;
    // With scales of 1, 2 and 1, a radius of 0.5 becomes 1.
    const SphereGeometry geometry{TransformPoint(bodyFromObject, center), radius * RoundScale(bodyFromObject)};
    return std::make_shared<SphereCollider>(geometry, description.filter, description.material);
}

ColliderPtr CapsuleColliderAuthoring::CreateCollider(const float4x4& bodyFromObject) const {
    const auto& [vertex0, vertex1, radius] = description.geometry;
    // The two ends are moved separately, so the length follows the scale along the capsule while
    // the radius takes the largest.
    const CapsuleGeometry geometry{TransformPoint(bodyFromObject, vertex0), TransformPoint(bodyFromObject, vertex1),
                                   radius * RoundScale(bodyFromObject)};
    return std::make_shared<CapsuleCollider>(geometry, description.filter, description.material);
}

ColliderPtr BoxColliderAuthoring::CreateCollider(const float4x4& bodyFromObject) const {
    const auto& [center, orientation, size] = description.geometry;
    // The scale is measured along the box's own axes. If the matrix doubles x and the box is
    // turned 90 degrees about z, its y axis lies along x, and a size of 1, 1, 1 becomes 1, 2, 1.
    const float3x3 axes = float3x3(bodyFromObject) * glm::mat3_cast(orientation);
    const BoxGeometry geometry{TransformPoint(bodyFromObject, center), LookRotation(axes[2], axes[1]),
                               size * AxisLengths(axes)};
    return std::make_shared<BoxCollider>(geometry, description.filter, description.material);
}

// Needs a mesh from `Load` or `SetSharedMesh` first.
const Mesh& MeshColliderAuthoring::SharedMesh() const {
    return *m_mesh;
}

void MeshColliderAuthoring::Load(Archive& archive) {
    description.Serialize(archive);
    m_mesh = AssetsOf(archive).Require<Mesh>(description.mesh);
}

ColliderPtr MeshColliderAuthoring::CreateCollider(const float4x4& bodyFromObject) const {
    std::vector<float3> vertices;
    for (const float3& vertex : m_mesh->Vertices()) vertices.push_back(TransformPoint(bodyFromObject, vertex));
    if (!description.convex) {
        return std::make_shared<MeshCollider>(vertices, TrianglesOf(*m_mesh), description.filter, description.material);
    }
    try {
        return std::make_shared<HullCollider>(vertices, description.filter, description.material);
    } catch (const std::invalid_argument& error) {
        // Adds the mesh's address, so that the error tells which asset has no hull.
        throw FormatError(fmt::format("{}: {}", description.mesh, error.what()));
    }
}

}  // namespace engine
