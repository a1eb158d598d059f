#pragma once

#include "engine/physics/colliders/ColliderKey.h"
#include "engine/physics/colliders/CollisionFilter.h"
#include "engine/physics/colliders/MassProperties.h"
#include "engine/physics/colliders/PhysicsMaterial.h"
#include "engine/physics/geometry/BoundsTree.h"
#include "engine/physics/geometry/ConvexShape.h"

namespace engine {

class Collider;
class SimpleCollider;

/// Colliders may be made on any thread. Once a body has one, it is changed on the main thread only, and the change
/// counts from the next cast or step.
using ColliderPtr = std::shared_ptr<Collider>;

enum class ColliderType { SPHERE, CAPSULE, BOX, CONVEX, MESH, COMPOUND };

/// One convex piece of a placed collider: a convex collider, or a triangle of a mesh.
struct ColliderLeaf {
    ConvexShape shape;
    /// The convex collider or the mesh.
    SimpleCollider* collider = nullptr;
    ColliderKey key;
};

/// The shape of a body, and what it meets.
class Collider {
public:
    virtual ~Collider() = default;

    virtual ColliderType Type() const = 0;
    bool IsConvex() const { return Type() != ColliderType::MESH && Type() != ColliderType::COMPOUND; }

    virtual CollisionFilter Filter() const = 0;
    virtual void SetFilter(const CollisionFilter& filter) = 0;

    /// In the collider's own space.
    virtual Aabb Bounds() const = 0;
    virtual MassProperties GetMassProperties() const = 0;

    /// A collider that can be changed without changing this one. Vertex data is shared, so it is cheap.
    virtual ColliderPtr Clone() const = 0;

    /// The leaf that a key names, if it names one.
    virtual std::optional<ColliderLeaf> FindLeaf(ColliderKey key, const Placement& placement = {}) = 0;
    /// Appends the leaves that may be within `region` of the world, and perhaps a few more.
    virtual void CollectLeaves(const Placement& placement, const SweptBox& region,
                               std::vector<ColliderLeaf>& leaves) = 0;
    /// How many bits of a key its longest way to a leaf takes.
    virtual int KeyBits() const = 0;
};

/// A collider of one material and one filter: any but a compound.
class SimpleCollider : public Collider {
public:
    CollisionFilter Filter() const final { return m_filter; }
    void SetFilter(const CollisionFilter& filter) final { m_filter = filter; }

    const PhysicsMaterial& GetMaterial() const { return m_material; }
    void SetCollisionResponse(CollisionResponse response) { m_material.collisionResponse = response; }

protected:
    SimpleCollider(const CollisionFilter& filter, const PhysicsMaterial& material)
        : m_filter(filter), m_material(material) {}

private:
    CollisionFilter m_filter;
    PhysicsMaterial m_material;
};

}  // namespace engine
