#pragma once

#include <array>
#include <span>

#include "foundation/memory/MemoryUtils.h"

// The arithmetic of JPEG decoding, all in integers: from coefficients to samples, and from samples to pixels.

namespace Kandrel {

/// The samples of one component, top row first.
struct JpegPlane {
    static constexpr int MIN_SIZE_TO_DOUBLE = 3;

    int width = 0;
    int height = 0;
    int stride = 0;
    MemoryUtils::Allocation<uint8_t> pixels;

    uint8_t* Row(int y) const { return pixels.get() + static_cast<size_t>(y) * stride; }

    /// Upsampled through a cubic filter.
    JpegPlane DoubledInWidth() const;
    JpegPlane DoubledInHeight() const;
};

/// Writes the 8 by 8 samples of a block, with rows `stride` apart.
void InverseCosineTransform(const std::array<int32_t, 64>& coefficients, uint8_t* samples, int stride);

/// Fills a row of RGB pixels.
void YCbCrToRgb(const uint8_t* luma, const uint8_t* blue, const uint8_t* red, std::span<uint8_t> rgb);

}  // namespace Kandrel
