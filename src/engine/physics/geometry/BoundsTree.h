#pragma once

#include "engine/math/Shapes.h"
#include "engine/physics/geometry/RigidTransform.h"

namespace engine {

inline Aabb Expanded(const Aabb& box, float margin) {
    return {box.min - margin, box.max + margin};
}

/// The smallest box along the world's axes around a placed one.
Aabb BoundsInWorld(const Aabb& box, const Placement& placement);

/// The space that a box passes through on a straight move: what every search for colliders asks about.
class SweptBox {
public:
    explicit SweptBox(const Aabb& start, float3 motion = {});

    /// False only when `box` is clear of the whole move.
    bool Touches(const Aabb& box) const;

    /// The same move, or a wider one, in the space of something placed.
    SweptBox InSpaceOf(const Placement& placement) const;

    /// The box around the whole move.
    const Aabb& Bounds() const { return m_bounds; }

private:
    Aabb m_start;
    float3 m_motion;
    Aabb m_bounds;
};

/// Finds which of many fixed boxes a move touches.
class BoundsTree {
public:
    BoundsTree() = default;
    explicit BoundsTree(std::span<const Aabb> boxes);

    Aabb Bounds() const { return m_nodes.empty() ? Aabb{} : m_nodes.front().bounds; }

    /// Calls `visit` with the index of each such box, always in the same order.
    template <class Visitor>
    void ForEachTouched(const SweptBox& sweep, Visitor visit) const {
        for (uint32_t at = 0; at < m_nodes.size();) {
            const Node& node = m_nodes[at];
            if (!sweep.Touches(node.bounds)) {
                at = node.end;
                continue;
            }
            if (node.end == ++at) visit(node.item);
        }
    }

private:
    /// Stored depth first: a node's descendants follow it, up to `end`.
    struct Node {
        Aabb bounds;
        uint32_t end = 0;
        uint32_t item = 0;
    };

    void Build(std::span<const Aabb> boxes, std::span<uint32_t> items);

    std::vector<Node> m_nodes;
};

}  // namespace engine
