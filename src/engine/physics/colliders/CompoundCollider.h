#pragma once

#include "engine/physics/colliders/Collider.h"

namespace engine {

/// A few colliders that move as one. They are held, not copied: whoever keeps a pointer to one can change it, and
/// will know it again in a `ColliderLeaf`.
class CompoundCollider final : public Collider {
public:
    struct Part {
        ColliderPtr collider;
        RigidTransform compoundFromChild;
    };

    /// Throws `std::invalid_argument` without children, or with more leaves than a key can tell apart.
    explicit CompoundCollider(std::vector<Part> children);

    std::span<const Part> Children() const { return m_children; }
    ColliderKey KeyOfChild(size_t index) const;
    /// The child that a key leads into, or null.
    Collider* FindChild(ColliderKey key) const;

    ColliderType Type() const override { return ColliderType::COMPOUND; }
    /// The union of the children's filters as they are now.
    CollisionFilter Filter() const override;
    /// Sets that of every child.
    void SetFilter(const CollisionFilter& filter) override;
    Aabb Bounds() const override;
    MassProperties GetMassProperties() const override;
    ColliderPtr Clone() const override;
    std::optional<ColliderLeaf> FindLeaf(ColliderKey key, const Placement& placement = {}) override;
    void CollectLeaves(const Placement& placement, const SweptBox& region, std::vector<ColliderLeaf>& leaves) override;
    int KeyBits() const override;

private:
    int IndexBits() const;

    std::vector<Part> m_children;
};

}  // namespace engine
