#pragma once

namespace engine {

/// A convex polyhedron: a core, and a thin skin around it. While only skins overlap, as they do when bodies rest on
/// one another, the direction between the cores is well defined.
struct ConvexHull {
    struct Face {
        /// Points outward.
        float3 normal;
        /// In their order round the face.
        std::vector<float3> corners;
    };

    std::vector<float3> vertices;
    std::vector<Face> faces;
    float skin = 0;

    /// Throws `std::invalid_argument` when the points enclose no volume.
    static ConvexHull Around(std::span<const float3> points);
    static ConvexHull Box(float3 center, quaternion orientation, float3 size);
};

}  // namespace engine
