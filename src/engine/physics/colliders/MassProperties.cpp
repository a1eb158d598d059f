/*
 * Works out volume, centre of mass and principal inertia for simple solids, and merges those of
 * several parts into one. Inertia is kept per unit of mass, so parts are weighed by their share of
 * the total volume. Merging and recentring both go through `About`, which sums full tensors about
 * a point and then turns the sum back into axes and a diagonal.
 */
#include "engine/physics/colliders/MassProperties.h"

#include <numbers>

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
/// Keeps what has no thickness from having no mass or inertia.
constexpr float MIN_SIZE = 0.001f;

/// The axes in which a symmetric tensor is diagonal, by Jacobi rotations. One that already is keeps its own.
quaternion PrincipalAxes(const float3x3& tensor) {
    constexpr int SWEEPS = 8;
    const float negligible = 1e-6f * (tensor[0][0] + tensor[1][1] + tensor[2][2]);
    quaternion axes;
    // Each turn clears one off-diagonal pair by rotating about the third axis: turn 0 clears 1 and
    // 2 about axis 0. Clearing one pair can disturb the others, hence the repeated sweeps.
    for (int turn = 0; turn < 3 * SWEEPS; ++turn) {
        const int i = (turn + 1) % 3;
        const int j = (turn + 2) % 3;
        const float3x3 basis = glm::mat3_cast(axes);
        const float3x3 local = glm::transpose(basis) * tensor * basis;
        if (std::abs(local[i][j]) <= negligible) continue;
        // Equal diagonal entries divide to infinity, for which `atan` gives a quarter turn and so
        // an angle of 45 degrees, as needed. Zero over zero can't occur, as the check above skips
        // it.
        const float angle = std::atan(2 * local[i][j] / (local[i][i] - local[j][j])) / 2;
        axes = glm::normalize(glm::angleAxis(angle, basis[turn % 3]) * axes);
    }
    return axes;
}

/// Of parts that are equally dense, about a point, along the axes in which their inertia there is diagonal.
MassProperties About(std::span<const MassProperties> parts, float3 point, float volume) {
    float3x3 tensor(0);
    for (const MassProperties& part : parts) {
        const float3x3 axes = glm::mat3_cast(part.transform.rotation);
        const float3 offset = part.transform.position - point;
        // The parallel axis theorem for a unit mass: an offset of (2, 0, 0) adds 4 about y and z,
        // and nothing about x.
        float3x3 own = float3x3(glm::dot(offset, offset)) - glm::outerProduct(offset, offset);
        for (int i = 0; i < 3; ++i) own += glm::outerProduct(axes[i], axes[i]) * part.inertia[i];
        tensor += own * (part.volume / volume);
    }

    const quaternion axes = PrincipalAxes(tensor);
    const float3x3 basis = glm::mat3_cast(axes);
    const float3x3 diagonal = glm::transpose(basis) * tensor * basis;
    return {{axes, point}, {diagonal[0][0], diagonal[1][1], diagonal[2][2]}, volume};
}

}  // namespace

MassProperties MassProperties::OfSphere(float3 center, float radius) {
    radius = std::max(radius, MIN_SIZE);
    return {{{}, center}, float3(0.4f * radius * radius), 4 * PI / 3 * radius * radius * radius};
}

MassProperties MassProperties::OfCapsule(float3 vertex0, float3 vertex1, float radius) {
    radius = std::max(radius, MIN_SIZE);
    const float length = glm::distance(vertex0, vertex1);
    const float r2 = radius * radius;
    const float tube = PI * r2 * length;
    const float caps = 4 * PI / 3 * r2 * radius;
    const float along = tube * r2 / 2 + caps * 0.4f * r2;
    // The caps are two half spheres whose centres of mass lie 3/8 of the radius beyond the tube's
    // ends. With a radius of 1 and a length of 2, the inertia per mass comes to 1.21 across and
    // 0.46 along.
    const float across =
        tube * (r2 / 4 + length * length / 12) + caps * (0.4f * r2 + length * length / 4 + 3 * length * radius / 8);
    // `along` is the y component below, so the rotation must carry `UP` onto the capsule's line.
    // Ends that coincide have no direction and fall back to `UP`.
    const quaternion axes(UP, NormalizeSafe(vertex1 - vertex0, UP));
    return {{axes, (vertex0 + vertex1) / 2.0f}, float3(across, along, across) / (tube + caps), tube + caps};
}

MassProperties MassProperties::OfBox(float3 center, quaternion orientation, float3 size) {
    size = glm::max(glm::abs(size), MIN_SIZE);
    const float3 squared = size * size;
    return {{orientation, center},
            float3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) / 12.0f,
            size.x * size.y * size.z};
}

MassProperties MassProperties::OfParts(std::span<const MassProperties> parts) {
    float volume = 0;
    for (const MassProperties& part : parts) volume += part.volume;
    float3 center;
    // Shares are taken of the total, which must be above zero.
    for (const MassProperties& part : parts) center += part.transform.position * (part.volume / volume);
    return About(parts, center, volume);
}

MassProperties MassProperties::CenteredAt(float3 point) const {
    // Without volume there is no share to divide by, so only the centre moves and the inertia
    // stays.
    if (volume <= 0) return {{transform.rotation, point}, inertia, volume};
    return About(std::span(this, 1), point, volume);
}

}  // namespace engine
