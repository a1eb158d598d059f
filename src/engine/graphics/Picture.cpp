/*
 * Reads single pixels of an image and writes it as a PNG, telling the encoder that the bottom row
 * comes first.
 */
#include "engine/graphics/Picture.h"

#include "engine/files/Files.h"
#include "foundation/image/PngEncoder.h"

namespace engine {

int4 Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) throw std::out_of_range(fmt::format("No pixel at {}, {}", x, y));
    // Rows have no padding: at a width of 10, pixel (3, 2) starts at byte 4 * 23 = 92.
    const uint8_t* pixel = &pixels[4 * (static_cast<size_t>(y) * size.x + x)];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Picture::SavePng(const std::filesystem::path& file) const {
    WriteFile(file, EncodePng(pixels, size.x, size.y, 4, RowOrder::BottomFirst));
}

}  // namespace engine
