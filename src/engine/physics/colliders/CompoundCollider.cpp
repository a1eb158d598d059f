/*
 * Joins several colliders into one and passes most questions on to the children. A leaf's key
 * begins with the index of the child it lies in, followed by the child's own key, so compounds can
 * nest. Going down, a key loses its top bits and the placement gains the child's transform; coming
 * back, the index is put in front again.
 */
#include "engine/physics/colliders/CompoundCollider.h"

#include <bit>

namespace engine {

CompoundCollider::CompoundCollider(std::vector<Part> children) : m_children(std::move(children)) {
    // Other methods rely on this: `Filter` takes the first child unasked, and the children's
    // pointers are followed without a test, by `KeyBits` just below too.
    if (m_children.empty() || std::ranges::any_of(m_children, [](const Part& child) { return !child.collider; })) {
        throw std::invalid_argument("A compound collider needs children, each with a collider");
    }
    if (KeyBits() > ColliderKey::BITS) throw std::invalid_argument("A compound collider has too many leaves");
}

ColliderKey CompoundCollider::KeyOfChild(size_t index) const {
    // Of three children, the second has two index bits, 01, then ones: 0x7FFFFFFF.
    return ColliderKey().Under(uint32_t(index), IndexBits());
}

Collider* CompoundCollider::FindChild(ColliderKey key) const {
    // The empty key gives an index of all ones, which is past the last child, and so yields null.
    const uint32_t index = key.Top(IndexBits());
    return index < m_children.size() ? m_children[index].collider.get() : nullptr;
}

CollisionFilter CompoundCollider::Filter() const {
    CollisionFilter all = m_children.front().collider->Filter();
    for (const Part& child : Children().subspan(1)) {
        const CollisionFilter filter = child.collider->Filter();
        all.belongsTo |= filter.belongsTo;
        all.collidesWith |= filter.collidesWith;
        // A group survives only if all children share it: -1 and -1 stay -1, while -1 and 2 become
        // 0 and leave the decision to the joined masks.
        if (filter.groupIndex != all.groupIndex) all.groupIndex = 0;
    }
    return all;
}

void CompoundCollider::SetFilter(const CollisionFilter& filter) {
    // Overwrites the filter of each child, so differences between them are lost.
    for (const Part& child : m_children) child.collider->SetFilter(filter);
}

Aabb CompoundCollider::Bounds() const {
    Aabb bounds;
    for (const Part& child : m_children) {
        bounds.Include(BoundsInWorld(child.collider->Bounds(), Placement() * child.compoundFromChild));
    }
    return bounds;
}

MassProperties CompoundCollider::GetMassProperties() const {
    std::vector<MassProperties> parts;
    for (const Part& child : m_children) {
        MassProperties& part = parts.emplace_back(child.collider->GetMassProperties());
        part.transform = child.compoundFromChild * part.transform;
    }
    return MassProperties::OfParts(parts);
}

ColliderPtr CompoundCollider::Clone() const {
    std::vector<Part> children = m_children;
    // The copied vector still points to the same children; without this, changing the copy would
    // change the original.
    for (Part& child : children) child.collider = child.collider->Clone();
    return std::make_shared<CompoundCollider>(std::move(children));
}

std::optional<ColliderLeaf> CompoundCollider::FindLeaf(ColliderKey key, const Placement& placement) {
    const uint32_t index = key.Top(IndexBits());
    if (index >= m_children.size()) return std::nullopt;
    const Part& child = m_children[index];
    std::optional<ColliderLeaf> leaf =
        child.collider->FindLeaf(key.Below(IndexBits()), placement * child.compoundFromChild);
    if (leaf) leaf->key = leaf->key.Under(index, IndexBits());
    return leaf;
}

void CompoundCollider::CollectLeaves(const Placement& placement, const SweptBox& region,
                                     std::vector<ColliderLeaf>& leaves) {
    for (uint32_t index = 0; index < m_children.size(); ++index) {
        // Leaves before this mark belong to the caller or to earlier children; a second prefix
        // would spoil their keys.
        const size_t first = leaves.size();
        m_children[index].collider->CollectLeaves(placement * m_children[index].compoundFromChild, region, leaves);
        for (ColliderLeaf& leaf : std::span(leaves).subspan(first)) leaf.key = leaf.key.Under(index, IndexBits());
    }
}

int CompoundCollider::KeyBits() const {
    int deepest = 0;
    for (const Part& child : m_children) deepest = std::max(deepest, child.collider->KeyBits());
    // A key follows one path, so the deepest child counts and not the sum: 2 index bits over 10
    // make 12.
    return IndexBits() + deepest;
}

// Wide enough for the count itself, so that no index is all ones like the empty key.
int CompoundCollider::IndexBits() const {
    // Three children take 2 bits, but four take 3: in 2 bits the index 3 would be 11, the same as
    // padding.
    return int(std::bit_width(m_children.size()));
}

}  // namespace engine
