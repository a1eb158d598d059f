/*
 * Blends two runs of floats from one shared array, where an index outside the array reads as zero.
 */
#include "game/runs/ghosts/Interpolator.h"

namespace Scrimlands {

float Interpolator::At(int index) const {
    return index >= 0 && size_t(index) < m_source.size() ? m_source[size_t(index)] : 0.0f;
}

float Interpolator::Read(int offset) const {
    const float from = At(m_index0 + offset);
    return from + (At(m_index1 + offset) - from) * m_t;
}

quaternion Interpolator::ReadQuaternion(int offset) const {
    const auto read = [&](int index) {
        // Recorded as x, y, z, w, while the constructor takes w first.
        return quaternion(At(index + offset + 3), At(index + offset), At(index + offset + 1), At(index + offset + 2));
    };
    const quaternion from = read(m_index0);
    quaternion to = read(m_index1);
    // A quaternion and its negative are the same rotation; flipping one keeps the blend on the
    // shorter arc.
    if (glm::dot(from, to) < 0) to = -to;
    const float t = std::clamp(m_t, 0.0f, 1.0f);
    const quaternion blended = from * (1 - t) + to * t;
    const float length = glm::length(blended);
    // A blend of zeros, as out-of-range indices give, cannot be normalized.
    return length > 0 ? blended / length : quaternion(1, 0, 0, 0);
}

}  // namespace Scrimlands
