/*
 * Holds a triangle mesh as a list of corners and a tree of boxes over it, both in the mesh's own
 * space. A triangle's index is its place in the list, its item in the tree and its value in a
 * collider key, so the three must keep the same order. Queries find indices through the tree or a
 * key, and `LeafAt` places the triangle in the world.
 */
#include "engine/physics/colliders/MeshCollider.h"

#include <bit>

namespace engine {

namespace {

/// The normal of a smaller triangle is mostly rounding error.
constexpr float MIN_AREA = 1e-6f;

/// Empty for a triangle that is too small, or not made of numbers.
Aabb BoundsOf(const std::array<float3, 3>& triangle) {
    Aabb bounds;
    const float area = glm::length(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0])) / 2;
    if (area >= MIN_AREA && std::isfinite(area)) {
        for (const float3& corner : triangle) bounds.Include(corner);
    }
    return bounds;
}

}  // namespace

// Not changed after construction, so clones can share it.
struct MeshCollider::Surface {
    std::vector<std::array<float3, 3>> triangles;
    BoundsTree tree;
};

MeshCollider::MeshCollider(std::span<const float3> vertices, std::span<const int3> triangles,
                           const CollisionFilter& filter, const PhysicsMaterial& material)
    : SimpleCollider(filter, material) {
    const auto vertexAt = [&](int index) {
        // A negative index turns into a huge `size_t`, so this one test catches both ends.
        if (size_t(index) >= vertices.size()) throw std::out_of_range("A triangle names a vertex that the mesh lacks");
        return vertices[index];
    };
    auto surface = std::make_shared<Surface>();
    std::vector<Aabb> bounds;
    surface->triangles.reserve(triangles.size());
    bounds.reserve(triangles.size());
    for (const int3& indices : triangles) {
        surface->triangles.push_back({vertexAt(indices.x), vertexAt(indices.y), vertexAt(indices.z)});
        // A triangle that is too small still takes its slot, with an empty box that the tree
        // leaves out. Dropping it here would shift the keys of those after it.
        bounds.push_back(BoundsOf(surface->triangles.back()));
    }
    surface->tree = BoundsTree(bounds);
    m_surface = std::move(surface);
}

size_t MeshCollider::TriangleCount() const {
    return m_surface->triangles.size();
}

Aabb MeshCollider::Bounds() const {
    return m_surface->tree.Bounds();
}

MassProperties MeshCollider::GetMassProperties() const {
    const Aabb bounds = Bounds();
    return bounds.IsEmpty() ? MassProperties() : MassProperties::OfBox(bounds.Center(), {}, bounds.Size());
}

ColliderPtr MeshCollider::Clone() const {
    return std::make_shared<MeshCollider>(*this);
}

std::optional<ColliderLeaf> MeshCollider::FindLeaf(ColliderKey key, const Placement& placement) {
    // The key may hold a number past the last triangle, which must be refused before it is used as
    // an index.
    const uint32_t triangle = key.Top(KeyBits());
    if (triangle >= TriangleCount()) return std::nullopt;
    return LeafAt(triangle, placement);
}

void MeshCollider::CollectLeaves(const Placement& placement, const SweptBox& region,
                                 std::vector<ColliderLeaf>& leaves) {
    // Moving the region once into mesh space spares placing every triangle. The moved region can
    // be wider, so some extra triangles may be listed.
    m_surface->tree.ForEachTouched(region.InSpaceOf(placement),
                                   [&](uint32_t triangle) { leaves.push_back(LeafAt(triangle, placement)); });
}

int MeshCollider::KeyBits() const {
    // The `| 1` gives an empty mesh one bit. Four triangles take 3 bits, since the count itself
    // must fit, which leaves a value of all ones that never names a triangle.
    return int(std::bit_width(TriangleCount() | 1));
}

ColliderLeaf MeshCollider::LeafAt(uint32_t triangle, const Placement& placement) {
    const auto& [a, b, c] = m_surface->triangles[triangle];
    return {ConvexShape::Triangle(placement.ToWorld(a), placement.ToWorld(b), placement.ToWorld(c)), this,
            ColliderKey().Under(triangle, KeyBits())};
}

std::vector<int3> IndexTriples(std::span<const int> indices) {
    std::vector<int3> triples;
    triples.reserve(indices.size() / 3);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) triples.emplace_back(indices[i], indices[i + 1], indices[i + 2]);
    return triples;
}

}  // namespace engine
