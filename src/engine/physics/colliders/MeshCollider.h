#pragma once

#include "engine/physics/colliders/Collider.h"

namespace engine {

/// A surface of triangles. It has no inside, and each triangle's front is the side from which it runs clockwise.
class MeshCollider final : public SimpleCollider {
public:
    /// Throws `std::out_of_range` for an index without a vertex. Triangles without area are never met.
    MeshCollider(std::span<const float3> vertices, std::span<const int3> triangles, const CollisionFilter& filter = {},
                 const PhysicsMaterial& material = {});

    size_t TriangleCount() const;

    ColliderType Type() const override { return ColliderType::MESH; }
    Aabb Bounds() const override;
    /// As in the box around the mesh.
    MassProperties GetMassProperties() const override;
    ColliderPtr Clone() const override;
    std::optional<ColliderLeaf> FindLeaf(ColliderKey key, const Placement& placement = {}) override;
    void CollectLeaves(const Placement& placement, const SweptBox& region, std::vector<ColliderLeaf>& leaves) override;
    int KeyBits() const override;

private:
    struct Surface;

    ColliderLeaf LeafAt(uint32_t triangle, const Placement& placement);

    std::shared_ptr<const Surface> m_surface;
};

/// Groups a list of indices in threes; what is left over is dropped.
std::vector<int3> IndexTriples(std::span<const int> indices);

}  // namespace engine
