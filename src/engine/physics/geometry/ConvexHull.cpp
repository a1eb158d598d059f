/*
 * Builds convex hulls as a core drawn in by a skin, so that core and skin together come close to
 * the solid asked for. `Around` lets Bullet compute and shrink the hull of any points, then copies
 * out its vertices and faces, while `Box` writes the six faces directly.
 */
#include "engine/physics/geometry/ConvexHull.h"

#include <LinearMath/btConvexHullComputer.h>

namespace engine {

namespace {

constexpr float SKIN = 0.005f;
/// The skin never takes more than this share of a thin hull's inner radius.
constexpr float MAX_SKIN_SHARE = 0.5f;
// Half the least thickness of a core. A side of 0.01 would leave 0.005 - 0.005 = 0, so it is held
// at 0.001, and with the skin the box is 0.012 thick.
constexpr float MIN_BOX_EXTENT = 0.001f;
// A tetrahedron has the fewest faces of any solid; flat or too few points give less.
constexpr int MIN_FACES = 4;

float3 OutwardNormal(std::span<const float3> corners, float3 inside) {
    float3 area;
    for (size_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    // The summed cross products follow the corners' winding, which may run either way, so a point
    // inside decides the sign.
    return glm::normalize(glm::dot(area, corners[0] - inside) < 0 ? -area : area);
}

}  // namespace

ConvexHull ConvexHull::Around(std::span<const float3> points) {
    btConvexHullComputer computer;
    ConvexHull hull;
    if (!points.empty()) {
        hull.skin = computer.compute(&points.front().x, sizeof(float3), int(points.size()), SKIN, MAX_SKIN_SHARE);
    }
    if (computer.faces.size() < MIN_FACES) throw std::invalid_argument("The points of a hull enclose no volume");

    float3 inside;
    for (int i = 0; i < computer.vertices.size(); ++i) {
        const btVector3& vertex = computer.vertices[i];
        // The average of the vertices lies inside a convex solid, which is what `OutwardNormal`
        // needs.
        inside += hull.vertices.emplace_back(vertex.x(), vertex.y(), vertex.z()) / float(computer.vertices.size());
    }
    for (int i = 0; i < computer.faces.size(); ++i) {
        Face face;
        const btConvexHullComputer::Edge* const first = &computer.edges[computer.faces[i]];
        const btConvexHullComputer::Edge* edge = first;
        do {
            face.corners.push_back(hull.vertices[edge->getSourceVertex()]);
            edge = edge->getNextEdgeOfFace();
        } while (edge != first);
        face.normal = OutwardNormal(face.corners, inside);
        // A face without area gets a normal of NaN and is left out; its corners remain in
        // `vertices`.
        if (std::isfinite(face.normal.x)) hull.faces.push_back(std::move(face));
    }
    return hull;
}

ConvexHull ConvexHull::Box(float3 center, quaternion orientation, float3 size) {
    ConvexHull hull{.skin = SKIN};
    const float3 extents = glm::max(glm::abs(size) * 0.5f - SKIN, MIN_BOX_EXTENT);
    const float3x3 axes = glm::mat3_cast(orientation);
    for (int axis = 0; axis < 3; ++axis) {
        const float3 u = axes[(axis + 1) % 3] * extents[(axis + 1) % 3];
        const float3 v = axes[(axis + 2) % 3] * extents[(axis + 2) % 3];
        for (const float3& normal : {axes[axis], -axes[axis]}) {
            const float3 middle = center + normal * extents[axis];
            hull.faces.push_back({normal, {middle + u + v, middle - u + v, middle - u - v, middle + u - v}});
        }
    }
    // The first two faces are opposite each other, so between them they hold all eight corners
    // once.
    for (const Face& face : std::span(hull.faces).first(2)) {
        hull.vertices.insert(hull.vertices.end(), face.corners.begin(), face.corners.end());
    }
    return hull;
}

}  // namespace engine
