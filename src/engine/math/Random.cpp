/*
 * Draws every number from one 64-bit state, which each call of NextBits moves on.
 */
#include "engine/math/Random.h"

namespace engine {

void Random::InitState(uint32_t seed) {
    m_state = seed;
}

// SplitMix64.
uint32_t Random::NextBits() {
    uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float Random::Value() {
    constexpr float LARGEST_24_BITS = (1 << 24) - 1;
    // A float holds 24 bits exactly, and dividing by the largest such number lets 1 itself occur.
    return static_cast<float>(NextBits() >> 8) / LARGEST_24_BITS;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the full int range would overflow. For 0 to 10, bits of 0x80000000 give 5.
    const uint64_t count = int64_t{max} - min;
    return static_cast<int>(min + static_cast<int64_t>((NextBits() * count) >> 32));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float2 Random::InsideUnitCircle() {
    // Points in the square's corners are drawn again, which keeps the rest evenly spread.
    while (true) {
        const float2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

float3 Random::InsideUnitSphere() {
    while (true) {
        const float3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace engine
