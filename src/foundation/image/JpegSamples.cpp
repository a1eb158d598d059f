#include "foundation/image/JpegSamples.h"

namespace Kandrel {
namespace {

// Four numbers worked on at once. They are unsigned because a corrupt file can make the transform overflow.
using Lanes = uint32_t __attribute__((vector_size(16)));
using SignedLanes = int32_t __attribute__((vector_size(16)));
using Line = std::array<Lanes, 8>;

// Wk is 2048 * sqrt(2) * cos(k * pi / 16).
constexpr uint32_t W1 = 2841, W2 = 2676, W3 = 2408, W5 = 1609, W6 = 1108, W7 = 565;
// The sums and differences that the rotations of the odd and the even half multiply by.
constexpr uint32_t W1mW7 = W1 - W7, W1pW7 = W1 + W7, W2mW6 = W2 - W6, W2pW6 = W2 + W6;
constexpr uint32_t W3mW5 = W3 - W5, W3pW5 = W3 + W5;
constexpr uint32_t SQRT_HALF = 181;  // in 256ths

// The taps of the upsampling filter in 128ths: four inside a line, three or two near its ends.
constexpr int CF4A = -9, CF4B = 111, CF4C = 29, CF4D = -3;
constexpr int CF3A = 28, CF3B = 109, CF3C = -9, CF3X = 104, CF3Y = 27, CF3Z = -3;
constexpr int CF2A = 139, CF2B = -11;

uint8_t Clip(int value) {
    return static_cast<uint8_t>(std::min(std::max(value, 0), 255));
}

Lanes ShiftRight(Lanes value, int bits) {
    return reinterpret_cast<Lanes>(reinterpret_cast<SignedLanes>(value) >> bits);
}

/// The fixed-point scaling of one of the transform's two passes.
struct Pass {
    int inputShift, productShift, outputShift;
};
constexpr Pass ROW_PASS{11, 0, 8};
constexpr Pass COLUMN_PASS{8, 3, 14};

/// The one-dimensional inverse transform of four lines, one in each lane.
template <Pass pass>
Line Transform(const Line& in) {
    // shared * (a + b) + toA * a, and shared * (a + b) - fromB * b. The lanes wrap, so a weight may be negated.
    const auto rotate = [](Lanes a, Lanes b, uint32_t shared, uint32_t toA, uint32_t fromB) {
        const Lanes product = shared * (a + b) + (1u << pass.productShift >> 1);
        return std::pair(ShiftRight(product + toA * a, pass.productShift),
                         ShiftRight(product - fromB * b, pass.productShift));
    };
    const auto [odd1, odd7] = rotate(in[1], in[7], W7, W1mW7, W1pW7);
    const auto [odd5, odd3] = rotate(in[5], in[3], W3, -W3mW5, W3pW5);
    const auto [even2, even6] = rotate(in[2], in[6], W6, W2mW6, W2pW6);
    const Lanes mean = (in[0] << pass.inputShift) + (1u << pass.outputShift >> 1);
    const Lanes even4 = in[4] << pass.inputShift;

    const Lanes even[] = {mean + even4 + even2, mean - even4 + even6, mean - even4 - even6, mean + even4 - even2};
    const Lanes odd[] = {odd1 + odd5, ShiftRight(SQRT_HALF * (odd1 - odd5 + odd7 - odd3) + 128, 8),
                         ShiftRight(SQRT_HALF * (odd1 - odd5 - odd7 + odd3) + 128, 8), odd7 + odd3};
    Line out;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        out[i] = ShiftRight(even[i] + odd[i], pass.outputShift);
        out[7 - i] = ShiftRight(even[i] - odd[i], pass.outputShift);
    }
    return out;
}

/// One output of the upsampling filter: four weights, for the four samples from `first` on.
struct Taps {
    int first;
    std::array<int, 4> weights;
};

/// The taps for an output of a line of `count` samples. A weight that reaches past the line is zero.
Taps TapsFor(int output, int count) {
    constexpr std::array<int, 4> EDGE[] = {{CF2A, CF2B}, {CF3X, CF3Y, CF3Z}, {CF3A, CF3B, CF3C}};
    if (output < 3) return {0, EDGE[output]};
    if (const int fromEnd = 2 * count - 1 - output; fromEnd < 3) {
        return {count - 3, {EDGE[fromEnd][2], EDGE[fromEnd][1], EDGE[fromEnd][0]}};
    }
    return {(output - 3) / 2,
            output % 2 == 1 ? std::array{CF4A, CF4B, CF4C, CF4D} : std::array{CF4D, CF4C, CF4B, CF4A}};
}

uint8_t Filter(const std::array<int, 4>& weights, int a, int b, int c, int d) {
    return Clip((weights[0] * a + weights[1] * b + weights[2] * c + weights[3] * d + 64) >> 7);
}

JpegPlane NewPlane(int width, int height) {
    return {width, height, width, MemoryUtils::Alloc(width * height)};
}

}  // namespace

JpegPlane JpegPlane::DoubledInWidth() const {
    JpegPlane result = NewPlane(2 * width, height);
    const int count = width;
    for (int y = 0; y < height; ++y) {
        const uint8_t* __restrict in = Row(y);
        uint8_t* __restrict out = result.Row(y);
        for (const int x : {0, 1, 2, 2 * count - 3, 2 * count - 2, 2 * count - 1}) {
            const auto [first, weights] = TapsFor(x, count);
            out[x] = Filter(weights, in[first], in[first + 1], in[first + 2], 0);
        }
        for (int i = 0; i + 3 < count; ++i) {
            out[2 * i + 3] = Filter({CF4A, CF4B, CF4C, CF4D}, in[i], in[i + 1], in[i + 2], in[i + 3]);
            out[2 * i + 4] = Filter({CF4D, CF4C, CF4B, CF4A}, in[i], in[i + 1], in[i + 2], in[i + 3]);
        }
    }
    return result;
}

JpegPlane JpegPlane::DoubledInHeight() const {
    JpegPlane result = NewPlane(width, 2 * height);
    const int count = width;
    for (int y = 0; y < result.height; ++y) {
        const auto [first, weights] = TapsFor(y, height);
        const uint8_t *a = Row(first), *b = Row(first + 1), *c = Row(first + 2),
                      *d = Row(std::min(first + 3, height - 1));
        uint8_t* __restrict out = result.Row(y);
        for (int x = 0; x < count; ++x) out[x] = Filter(weights, a[x], b[x], c[x], d[x]);
    }
    return result;
}

void InverseCosineTransform(const std::array<int32_t, 64>& coefficients, uint8_t* samples, int stride) {
    Line rows[2];  // the upper and the lower four
    for (int half = 0; half < 2; ++half) {
        const int32_t* in = &coefficients[32 * half];
        Line line;
#pragma GCC unroll 8
        for (int x = 0; x < 8; ++x)
            line[x] = reinterpret_cast<Lanes>(SignedLanes{in[x], in[8 + x], in[16 + x], in[24 + x]});
        rows[half] = Transform<ROW_PASS>(line);
    }

    int32_t values[64];
    for (int x = 0; x < 8; x += 4) {
        Line line;
#pragma GCC unroll 8
        for (int y = 0; y < 8; ++y) {
            const Lanes* in = &rows[y / 4][x];
            line[y] = Lanes{in[0][y % 4], in[1][y % 4], in[2][y % 4], in[3][y % 4]};
        }
        line = Transform<COLUMN_PASS>(line);
        for (int y = 0; y < 8; ++y) std::memcpy(&values[8 * y + x], &line[y], sizeof(Lanes));
    }

    uint8_t block[64];
    for (int i = 0; i < 64; ++i) block[i] = Clip(values[i] + 128);
    for (int y = 0; y < 8; ++y) std::memcpy(samples + y * stride, block + 8 * y, 8);
}

void YCbCrToRgb(const uint8_t* luma, const uint8_t* blue, const uint8_t* red, std::span<uint8_t> rgb) {
    uint8_t* __restrict out = rgb.data();
    for (size_t x = 0; x < rgb.size() / 3; ++x) {
        const int y = luma[x] * 256 + 128, cb = blue[x] - 128, cr = red[x] - 128;
        out[3 * x] = Clip((y + 359 * cr) >> 8);
        out[3 * x + 1] = Clip((y - 88 * cb - 183 * cr) >> 8);
        out[3 * x + 2] = Clip((y + 454 * cb) >> 8);
    }
}

}  // namespace Kandrel
