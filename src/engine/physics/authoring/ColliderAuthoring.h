#pragma once

#include "engine/physics/authoring/PhysicsDescriptions.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Mesh;

/// A collider in a template. It becomes part of the nearest `PhysicsBodyAuthoring` on or above its object; without
/// one, the object's own entity becomes a static body.
class ColliderAuthoring : public Behaviour {
public:
    /// The collider, with its geometry carried from the object's space into a body's.
    virtual ColliderPtr CreateCollider(const float4x4& bodyFromObject) const = 0;

    void Bake(Baker& baker) final;
};

/// Gives an object's entity one collider made of `parts`, a compound if there are several, and returns it. Null when
/// there are none.
ColliderPtr BakeColliders(Baker& baker, const SceneObject& body, std::span<const ColliderAuthoring* const> parts);

std::vector<const ColliderAuthoring*> CollidersOf(const SceneObject& object);

/// The triangles of all its sub-meshes.
std::vector<int3> TrianglesOf(const Mesh& mesh);

class SphereColliderAuthoring : public ColliderAuthoring {
public:
    SphereColliderDescription description;

    void Load(Archive& archive) override { description.Serialize(archive); }
    ColliderPtr CreateCollider(const float4x4& bodyFromObject) const override;
};

class CapsuleColliderAuthoring : public ColliderAuthoring {
public:
    CapsuleColliderDescription description;

    void Load(Archive& archive) override { description.Serialize(archive); }
    ColliderPtr CreateCollider(const float4x4& bodyFromObject) const override;
};

class BoxColliderAuthoring : public ColliderAuthoring {
public:
    BoxColliderDescription description;

    float3 Center() const { return description.geometry.center; }
    float3 Size() const { return description.geometry.size; }

    void Load(Archive& archive) override { description.Serialize(archive); }
    ColliderPtr CreateCollider(const float4x4& bodyFromObject) const override;
};

class MeshColliderAuthoring : public ColliderAuthoring {
public:
    MeshColliderDescription description;

    const Mesh& SharedMesh() const;
    void SetSharedMesh(Ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

    void Load(Archive& archive) override;
    /// Raises `FormatError` for the hull of a flat mesh.
    ColliderPtr CreateCollider(const float4x4& bodyFromObject) const override;

private:
    Ptr<Mesh> m_mesh;
};

}  // namespace engine
