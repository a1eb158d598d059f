/*
 * Finds which boxes a moving box may touch. `SweptBox` tests a straight move against one box, and
 * can be carried into the space of something placed. `BoundsTree` sorts many boxes into a flat,
 * depth-first array of nodes, so that a search can jump over a whole branch whose bounds the move
 * misses.
 */
#include "engine/physics/geometry/BoundsTree.h"

#include <numeric>

namespace engine {

namespace {

float3 RotatedExtents(float3 extents, quaternion rotation) {
    const float3x3 axes = glm::mat3_cast(rotation);
    // Absolute values add up the farthest reach on each world axis: extents of (2, 1, 1) turned 90
    // degrees about z become (1, 2, 1).
    return glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z;
}

int LongestAxis(float3 size) {
    if (size.x >= size.y && size.x >= size.z) return 0;
    return size.y >= size.z ? 1 : 2;
}

}  // namespace

Aabb BoundsInWorld(const Aabb& box, const Placement& placement) {
    if (box.IsEmpty()) return box;
    return Aabb::FromCenter(placement.ToWorld(box.Center()),
                            RotatedExtents(box.Extents() * placement.scale, placement.rotation));
}

SweptBox::SweptBox(const Aabb& start, float3 motion) : m_start(start), m_motion(motion), m_bounds(start) {
    m_bounds.Include(Aabb{start.min + motion, start.max + motion});
}

bool SweptBox::Touches(const Aabb& box) const {
    for (int axis = 0; axis < 3; ++axis) {
        // Negated so that a box holding NaN counts as not touched.
        if (!(box.min[axis] <= m_bounds.max[axis] && box.max[axis] >= m_bounds.min[axis])) return false;
    }
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Without motion on this axis, the loop above has already settled it.
        if (m_motion[axis] == 0) continue;
        const float first = (box.min[axis] - m_start.max[axis]) / m_motion[axis];
        const float second = (box.max[axis] - m_start.min[axis]) / m_motion[axis];
        // Narrows the part of the move, from 0 to 1, during which all axes overlap. A box at 0..1
        // moving by 10 in x and y meets one at x 8..9, y 0..1 from 0.7 to 0.9 in x but only until
        // 0.1 in y, so it misses.
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    return enter <= leave;
}

SweptBox SweptBox::InSpaceOf(const Placement& placement) const {
    const quaternion toLocal = glm::conjugate(placement.rotation);
    const float3 extents = RotatedExtents(m_start.Extents() / placement.scale, toLocal);
    return SweptBox(Aabb::FromCenter(placement.ToLocal(m_start.Center()), extents),
                    toLocal * m_motion / placement.scale);
}

BoundsTree::BoundsTree(std::span<const Aabb> boxes) {
    std::vector<uint32_t> items(boxes.size());
    std::iota(items.begin(), items.end(), 0u);
    std::erase_if(items, [&](uint32_t item) { return boxes[item].IsEmpty(); });
    // A tree of n leaves has 2n - 1 nodes.
    m_nodes.reserve(2 * items.size());
    if (!items.empty()) Build(boxes, items);
}

void BoundsTree::Build(std::span<const Aabb> boxes, std::span<uint32_t> items) {
    Aabb bounds;
    for (const uint32_t item : items) bounds.Include(boxes[item]);
    const size_t node = m_nodes.size();
    m_nodes.push_back({.bounds = bounds, .item = items.front()});

    if (items.size() > 1) {
        const int axis = LongestAxis(bounds.Size());
        const size_t half = items.size() / 2;
        std::ranges::nth_element(items, items.begin() + half, {}, [&](uint32_t item) {
            // Twice the centre, which sorts the same. The index breaks ties, so equal centres
            // still split in one fixed way.
            return std::pair(boxes[item].min[axis] + boxes[item].max[axis], item);
        });
        Build(boxes, items.first(half));
        Build(boxes, items.subspan(half));
    }
    // Known only once both halves are stored. Three boxes give ends of 5, 2, 5, 4 and 5; a leaf is
    // a node whose end is the next index.
    m_nodes[node].end = uint32_t(m_nodes.size());
}

}  // namespace engine
