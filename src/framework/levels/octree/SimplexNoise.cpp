/*
 * Makes smooth pseudo-random values by simplex noise in two, three and four dimensions. One
 * template does the work: it finds the simplex around a point, hashes its corners through a fixed
 * table to pick gradients, and sums their fading contributions. The other functions build on it by
 * scaling, by adding octaves, by wrapping two coordinates round circles so that the result tiles,
 * or by averaging neighbours. There is no state or seed, so equal input gives equal output.
 */
#include "framework/levels/octree/SimplexNoise.h"

namespace Tolvex::Contouring::SimplexNoise {

namespace {

template <int N>
using Vector = glm::vec<N, float>;

constexpr std::array<uint8_t, 256> PERMUTATION = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// With 256 entries and 256 different values seen, each byte occurs exactly once. A mistyped entry
// would repeat one value, miss another and stop the build.
static_assert([] {
    std::array<bool, 256> seen{};
    for (const uint8_t value : PERMUTATION) seen[value] = true;
    return std::ranges::count(seen, true) == 256;
}());

constexpr float3 GRADIENTS[] = {{1, 1, 0},  {-1, 1, 0},  {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                                {1, 0, -1}, {-1, 0, -1}, {0, 1, 1},  {0, -1, 1},  {0, 1, -1}, {0, -1, -1}};

/// In four dimensions, two bits of the hash say which component is zero, and three give the signs of the others.
template <int N>
Vector<N> Gradient(int hash) {
    if constexpr (N < 4) {
        // In two dimensions the conversion drops z, so some gradients there are shorter than
        // others.
        return Vector<N>(GRADIENTS[hash % 12]);
    } else {
        float4 gradient;
        for (int axis = 0, sign = 4; axis < 4; ++axis) {
            // The sign bit moves on only for an axis that is used. A hash of 13 leaves out axis 1,
            // and its low bits 101 make x negative, z positive and w negative.
            if (axis == hash % 32 / 8) continue;
            gradient[axis] = hash & sign ? -1 : 1;
            sign >>= 1;
        }
        return gradient;
    }
}

int FastFloor(float x) {
    // The cast cuts towards zero, so one is taken off unless x is positive: 2.7 gives 2 and -0.5
    // gives -1. Zero gives -1 as well, which puts the origin at the far corner of its cell.
    return static_cast<int>(x) - (x > 0 ? 0 : 1);
}

/// Sums the contributions of the corners of the simplex around a point.
template <int N>
float Simplex(Vector<N> point, float falloff) {
    const float root = std::sqrt(N + 1.f);
    // Skewing turns the lattice of simplices into one of unit cubes, where rounding down finds the
    // cell, and `unskew` leads back. In three dimensions they are 1/3 and 1/6.
    const float skew = (root - 1) / N;
    const float unskew = (1 - 1 / root) / N;
    const auto sum = [](Vector<N> v) { return glm::dot(v, Vector<N>(1)); };

    Vector<N> cell;
    for (int axis = 0; axis < N; ++axis) cell[axis] = static_cast<float>(FastFloor(point[axis] + sum(point) * skew));
    const Vector<N> inCell = point - (cell - sum(cell) * unskew);

    // The corners are reached by stepping along the axes, that of the largest coordinate first.
    glm::vec<N, int> rank(0);
    for (int a = 0; a < N; ++a) {
        // An axis ranks by how many others come before it, so the ranks are 0 to N - 1 without
        // repeats, even for ties. (0.2, 0.7, 0.5) ranks as (2, 0, 1): corner 1 steps along y,
        // corner 2 also along z, and corner 3 along all three.
        for (int b = a + 1; b < N; ++b) ++rank[inCell[a] > inCell[b] || (N == 3 && inCell[a] == inCell[b]) ? b : a];
    }

    float total = 0;
    for (int corner = 0; corner <= N; ++corner) {
        Vector<N> offset = inCell + static_cast<float>(corner) * unskew;
        int hash = 0;
        for (int axis = N - 1; axis >= 0; --axis) {
            const int step = rank[axis] < corner;
            offset[axis] -= static_cast<float>(step);
            // Each axis is hashed on top of the one after it, so the order of the coordinates
            // matters. The mask also brings negative cells into the table, and makes the pattern
            // repeat every 256 cells.
            hash = PERMUTATION[(static_cast<int>(cell[axis]) + step + hash) & 255];
        }
        // A corner counts only within a squared distance of `falloff`. The fourth power lets it
        // fade out smoothly at that border.
        const float t = falloff - glm::dot(offset, offset);
        if (t > 0) total += t * t * t * t * glm::dot(Gradient<N>(hash), offset);
    }
    return total;
}

template <int N, class Sample>
float Blurred(float stepSize, Vector<N> center, Sample sample) {
    if (stepSize < 0) return std::numeric_limits<float>::quiet_NaN();
    constexpr int COUNT = N == 2 ? 3 * 3 : 3 * 3 * 3 * 3;
    float total = 0;
    for (int index = 0; index < COUNT; ++index) {
        Vector<N> point = center;
        // The base-3 digits of `index` pick a step of -1, 0 or 1 for each axis: 5 has the digits 2
        // and 1, so x moves by one step and y stays.
        for (int axis = 0, digits = index; axis < N; ++axis, digits /= 3) point[axis] += (digits % 3 - 1) * stepSize;
        total += sample(point);
    }
    return total / COUNT;
}

}  // namespace

float Noise(float x, float y) {
    // The factor, like those of the other dimensions, stretches the small sum to roughly -1 to 1.
    return 70 * Simplex<2>({x, y}, 0.5f);
}

float Noise(float x, float y, float z) {
    return 32 * Simplex<3>({x, y, z}, 0.6f);
}

float Noise(float x, float y, float z, float w) {
    return 27 * Simplex<4>({x, y, z, w}, 0.6f);
}

float Noise(float x, float y, float z, int octaves, float persistence) {
    float total = 0;
    float weights = 0;
    for (float frequency = 1, weight = 1; octaves > 0; --octaves, frequency *= 2, weight *= persistence) {
        total += weight * Noise(frequency * x, frequency * y, frequency * z);
        weights += weight;
    }
    // Dividing by the weights keeps the range of a single octave: three octaves at a persistence
    // of 0.5 weigh 1.75 together. Without octaves this is 0 / 0, a NaN.
    return total / weights;
}

// Each coordinate runs round a circle in two of the four dimensions, so 0 and 1 meet at the same
// point and the edges join. The circle's circumference is `dx` or `dy`, the stretch of noise that
// one tile covers.
float SeamlessNoise(float x, float y, float dx, float dy, float xyOffset) {
    constexpr double TURN = glm::two_pi<double>();
    const auto onCircle = [=](double part, float frequency) {
        return xyOffset + static_cast<float>(part * frequency / TURN);
    };
    return Noise(onCircle(std::cos(x * TURN), dx), onCircle(std::cos(y * TURN), dy), onCircle(std::sin(x * TURN), dx),
                 onCircle(std::sin(y * TURN), dy));
}

float SeamlessNoiseAbs(float x, float y, float dx, float dy, float xyOffset) {
    // Shifts and halves the range, without folding it: -0.5 becomes 0.25.
    return (SeamlessNoise(x, y, dx, dy, xyOffset) + 1) * 0.5f;
}

float SeamlessNoise(float x, float y, float dx, float dy, float xyOffset, int octaves, float persistence) {
    float total = 0;
    octaves = std::max(octaves, 1);
    for (float frequency = 1, weight = 1; octaves > 0; --octaves, frequency *= 2, weight *= persistence) {
        // Doubling `dx` and `dy` widens the circles but still makes one turn, so each octave
        // tiles. The total is not divided by the weights, so it can outgrow one octave.
        total += weight * SeamlessNoise(x, y, frequency * dx, frequency * dy, xyOffset);
    }
    return total;
}

float BlurredNoise(float stepSize, float x, float y) {
    return Blurred<2>(stepSize, {x, y}, [](float2 p) { return Noise(p.x, p.y); });
}

// Takes 81 samples for each value, against nine in the plane.
float BlurredNoise(float stepSize, float x, float y, float z, float w) {
    return Blurred<4>(stepSize, {x, y, z, w}, [](float4 p) { return Noise(p.x, p.y, p.z, p.w); });
}

}  // namespace Tolvex::Contouring::SimplexNoise
