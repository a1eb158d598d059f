#pragma once

#include "foundation/math/Float3.h"

namespace Kandrel {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static const Quaternion Identity;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    /// From angles in radians, applied about x, then y, then z.
    Quaternion(float xAngle, float yAngle, float zAngle);
    explicit Quaternion(Float3 angles) : Quaternion(angles.x, angles.y, angles.z) {}

    static Quaternion Euler(float x, float y, float z) { return {x, y, z}; }
    static Quaternion EulerDegrees(float x, float y, float z);
    /// The rotation into the frame of a viewer: it takes `forward` to the z axis.
    static Quaternion LookRotation(Float3 forward, Float3 upwards);

    /// Pitch, yaw and roll in radians: the angles about y, z and x, which is not the order that `Euler` takes.
    Float3 ToEuler() const;
    std::string ToString() const;

    constexpr bool operator==(const Quaternion&) const = default;
    friend constexpr Quaternion operator+(Quaternion a, Quaternion b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Quaternion operator-(Quaternion a, Quaternion b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend Quaternion operator*(Quaternion l, Quaternion r);
};

inline constexpr Quaternion Quaternion::Identity{0, 0, 0, 1};

}  // namespace Kandrel
