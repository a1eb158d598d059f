#pragma once

#include <span>

#include "foundation/math/Color.h"

namespace Kandrel {

class RawImage;

namespace TextureUtils {

/// Gives transparent pixels the average colour of their visible neighbours, `padding` rings deep, so that filtering
/// draws no dark fringe around a shape. No alpha changes. The image must be 8-bit RGBA.
void FillTransparentPixels(RawImage& image, int padding);
void FillTransparentPixels(std::span<Color> pixels, int width, int height, int padding);

}  // namespace TextureUtils
}  // namespace Kandrel
