#pragma once

namespace Pravix::MSDF {

/// Up to three real roots, in no order.
struct Roots {
    static constexpr int EVERY_VALUE = -1;

    float* begin() { return x.data(); }
    float* end() { return x.data() + std::max(count, 0); }

    int count = 0;
    std::array<float, 3> x{};
};

/// a x² + b x + c = 0.
Roots SolveQuadratic(float a, float b, float c);
/// a x³ + b x² + c x + d = 0.
Roots SolveCubic(float a, float b, float c, float d);
/// x³ + a x² + b x + c = 0.
Roots SolveCubicNormed(float a, float b, float c);

}  // namespace Pravix::MSDF
