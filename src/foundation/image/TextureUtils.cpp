/*
 * Spreads colour from visible pixels into transparent ones, one ring of neighbours per pass. Both
 * entry points check their input and hand a span to one template, which records in a separate
 * array the pass that coloured each pixel. Alpha cannot serve for that, because a filled pixel
 * keeps the alpha it had.
 */
#include "foundation/image/TextureUtils.h"

#include "foundation/image/RawImage.h"
#include "foundation/math/Color256.h"

namespace Kandrel::TextureUtils {
namespace {

/// The mark of a pixel without a colour. The others have the ring that coloured them, 0 for the visible ones.
constexpr int UNFILLED = -1;
constexpr int MIN_NEIGHBOURS = 2;

/// Neighbours are taken by index, so the left and right edges of the image meet.
template <class Pixel>
bool Fill(std::span<Pixel> pixels, std::span<const int> filled, std::ptrdiff_t index, int width, int ring) {
    using Channel = decltype(Pixel::r);
    using Sum = std::common_type_t<Channel, int>;
    // At least as wide as int, so that byte channels add up without wrapping: 200 + 100 stays 300
    // instead of 44.
    Sum red = 0, green = 0, blue = 0, count = 0;
    for (const std::ptrdiff_t middle : {index - width, index, index + width}) {
        for (const std::ptrdiff_t i : {middle - 1, middle, middle + 1}) {
            // Pixels coloured in this same pass are left out. Otherwise colour would run along the
            // scan direction, and one pass could fill far more than one ring.
            if (i < 0 || i >= std::ssize(pixels) || filled[i] == UNFILLED || filled[i] >= ring) continue;
            red += pixels[i].r;
            green += pixels[i].g;
            blue += pixels[i].b;
            ++count;
        }
    }
    if (count < MIN_NEIGHBOURS) return false;
    pixels[index].r = static_cast<Channel>(red / count);
    pixels[index].g = static_cast<Channel>(green / count);
    pixels[index].b = static_cast<Channel>(blue / count);
    return true;
}

template <class Pixel>
void FillRings(std::span<Pixel> pixels, int width, int padding) {
    std::vector<int> filled(pixels.size());
    std::ranges::transform(pixels, filled.begin(), [](const Pixel& pixel) { return pixel.a > 0 ? 0 : UNFILLED; });
    // A pass that fills nothing ends the work early, as the next one would see the same
    // neighbours.
    bool spreads = true;
    for (int ring = 1; ring <= padding && spreads; ++ring) {
        spreads = false;
        for (std::ptrdiff_t index = 0; index < std::ssize(pixels); ++index) {
            if (filled[index] != UNFILLED || !Fill(pixels, filled, index, width, ring)) continue;
            filled[index] = ring;
            spreads = true;
        }
    }
}

}  // namespace

void FillTransparentPixels(RawImage& image, int padding) {
    if (image.ChannelCount() != 4 || image.BytesPerChannel() != 1) {
        throw std::invalid_argument("Only an 8-bit RGBA image can have its transparent pixels filled.");
    }
    FillRings(std::span(reinterpret_cast<Color256*>(image.Ptr()), image.Pixels().size() / sizeof(Color256)),
              image.Width(), padding);
}

void FillTransparentPixels(std::span<Color> pixels, int width, int height, int padding) {
    if (width < 1 || height < 1) return;
    const size_t count = static_cast<size_t>(width) * height;
    if (pixels.size() < count) throw std::invalid_argument("There are fewer pixels than the size asks for.");
    // Pixels beyond width x height are neither read nor changed.
    FillRings(pixels.first(count), width, padding);
}

}  // namespace Kandrel::TextureUtils
