/*
 * Holds the bodies of a step and answers which of them a moving ray or shape meets first. Moving
 * bodies come first in the list and are tested one by one; the fixed ones after them are found
 * through a tree of bounds. The tree numbers its items from the first fixed body, so the moving
 * count is added to get a body index. The public casts describe the region they sweep and the
 * exact test to run, and `Cast` does the search. `SetBodies` must come before any query.
 */
#include "engine/physics/simulation/CollisionWorld.h"

#include "engine/physics/geometry/Sweep.h"

namespace engine {

namespace {

/// Keeps rounding from hiding a leaf that a cast only just reaches.
constexpr float SEARCH_MARGIN = 0.001f;

// Compares exactly, so the slightest move of a fixed body leads to a new tree.
bool AreSame(const Aabb& a, const Aabb& b) {
    return a.min == b.min && a.max == b.max;
}

}  // namespace

Aabb BoundsInWorld(const RigidBody& body) {
    // A body without a collider still gets a box, which keeps the boxes in step with the body
    // indices.
    return body.collider ? BoundsInWorld(body.collider->Bounds(), body.placement) : Aabb();
}

void CollisionWorld::SetBodies(std::vector<RigidBody> bodies, size_t movingCount) {
    m_bodies = std::move(bodies);
    m_movingCount = movingCount;

    std::vector<Aabb> bounds;
    bounds.reserve(m_bodies.size() - movingCount);
    for (const RigidBody& body : Bodies().subspan(movingCount)) bounds.push_back(BoundsInWorld(body));
    // The tree depends on nothing but these boxes, so it can stay while they are equal. Casts read
    // the colliders from the new bodies either way.
    if (std::ranges::equal(bounds, m_staticBounds, AreSame)) return;
    m_staticBounds = std::move(bounds);
    m_staticTree = BoundsTree(m_staticBounds);
}

// Searches the whole list in order, so its cost grows with the number of bodies.
std::optional<int> CollisionWorld::IndexOf(Entity entity) const {
    const auto found = std::ranges::find(m_bodies, entity, &RigidBody::entity);
    if (found == m_bodies.end()) return std::nullopt;
    return int(found - m_bodies.begin());
}

void CollisionWorld::FindStaticBodies(const SweptBox& region, std::vector<int>& found) const {
    // Adds to what `found` already holds; clearing it is up to the caller.
    m_staticTree.ForEachTouched(region, [&](uint32_t item) { found.push_back(int(m_movingCount + item)); });
}

// The region only narrows the search and must cover the whole motion, or hits are lost; `test`
// decides what is really met. Its fractions must all refer to the same motion to be comparable.
template <class Test>
std::optional<CastHit> CollisionWorld::Cast(const SweptBox& region, const CollisionFilter& filter, Test test) const {
    std::optional<CastHit> first;
    std::vector<ColliderLeaf> leaves;
    const auto castAt = [&](size_t index) {
        const RigidBody& body = m_bodies[index];
        // The filter is asked twice: here for the collider as a whole, and below for each leaf,
        // which may have a filter of its own.
        if (!body.collider || !filter.Meets(body.collider->Filter())) return;
        leaves.clear();
        body.collider->CollectLeaves(body.placement, region, leaves);
        for (const ColliderLeaf& leaf : leaves) {
            if (!filter.Meets(leaf.collider->Filter())) continue;
            const std::optional<Impact> impact = test(leaf.shape);
            // On equal fractions the earlier hit stays. Moving bodies are tested first, so they
            // win a tie with fixed ones.
            if (!impact || (first && first->fraction <= impact->fraction)) continue;
            first = {.fraction = impact->fraction,
                     .position = impact->separation.point,
                     .surfaceNormal = impact->separation.normal,
                     .bodyIndex = int(index),
                     .entity = body.entity,
                     .colliderKey = leaf.key,
                     .material = leaf.collider->GetMaterial()};
        }
    };
    for (size_t index = 0; index < m_movingCount; ++index) castAt(index);
    m_staticTree.ForEachTouched(region, [&](uint32_t item) { castAt(m_movingCount + item); });
    return first;
}

std::optional<CastHit> CollisionWorld::CastRay(float3 start, float3 end, const CollisionFilter& filter) const {
    return Cast(SweptBox(Aabb::FromCenter(start, float3(SEARCH_MARGIN)), end - start), filter,
                [&](const ConvexShape& target) { return SweepRay(start, end - start, target); });
}

std::optional<CastHit> CollisionWorld::CastShape(const ConvexShape& shape, float3 motion,
                                                 const CollisionFilter& filter) const {
    // Only the search region is enlarged; the sweep uses the shape at its true size, so the margin
    // does not bring the hit forward.
    return Cast(SweptBox(Expanded(shape.Bounds(), SEARCH_MARGIN), motion), filter,
                [&](const ConvexShape& target) { return Sweep(shape, motion, target); });
}

std::optional<CastHit> CollisionWorld::CastSphere(float radius, float3 start, float3 end,
                                                  const CollisionFilter& filter) const {
    return CastShape(ConvexShape::Sphere(start, radius), end - start, filter);
}

template <class FilterOf>
std::optional<CastHit> CollisionWorld::CastLeaves(Collider& collider, quaternion orientation, float3 start, float3 end,
                                                  FilterOf filterOf) const {
    const Placement placement{orientation, start};
    std::vector<ColliderLeaf> leaves;
    // The region is the collider's own box at the start, without motion, so that its leaves are
    // gathered whatever lies in the way.
    collider.CollectLeaves(placement, SweptBox(BoundsInWorld(collider.Bounds(), placement)), leaves);

    std::optional<CastHit> first;
    for (const ColliderLeaf& leaf : leaves) {
        const std::optional<CastHit> hit = CastShape(leaf.shape, end - start, filterOf(leaf));
        if (!hit || (first && first->fraction <= hit->fraction)) continue;
        first = hit;
        // `colliderKey` already names the leaf that was hit; this one names the leaf of the cast
        // collider that hit it.
        first->queryColliderKey = leaf.key;
    }
    return first;
}

// Each leaf meets the world by its own filter; the other overload uses the given filter for all
// leaves instead.
std::optional<CastHit> CollisionWorld::CastCollider(Collider& collider, quaternion orientation, float3 start,
                                                    float3 end) const {
    return CastLeaves(collider, orientation, start, end,
                      [](const ColliderLeaf& leaf) { return leaf.collider->Filter(); });
}

std::optional<CastHit> CollisionWorld::CastCollider(Collider& collider, quaternion orientation, float3 start,
                                                    float3 end, const CollisionFilter& filter) const {
    return CastLeaves(collider, orientation, start, end, [&filter](const ColliderLeaf&) { return filter; });
}

}  // namespace engine
