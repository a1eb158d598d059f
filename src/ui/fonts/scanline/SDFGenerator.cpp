/*
 * Fills a byte buffer with a glyph's distance field, row by row. Each row walks its sorted
 * crossings along with the pixels to know the sign, and asks the outline for the distance.
 */
#include "ui/fonts/scanline/SDFGenerator.h"

#include "ui/core/diagnostics/D.h"
#include "ui/fonts/scanline/SDFOutline.h"

namespace Pravix::SDFGenerator {

namespace {

void GenerateRow(std::span<uint8_t> pixels, const SDFOutline& outline, const SDFScanline& scanline,
                 const ISDFConfig& config) {
    const double step = config.PixelToGlyphScale().x;
    const double sqrRange = config.SqrRange();
    std::span<const double> crossingsAhead = scanline.Intersections();
    double sign = -1;
    double x = 0;
    for (size_t column = 1; column + 1 < pixels.size(); ++column) {
        x += step;
        // With a step of 1 and crossings at 2.5 and 5.5, columns 3 to 5 are inside. Two crossings
        // between neighbouring samples cancel out.
        for (; !crossingsAhead.empty() && x >= crossingsAhead.front(); sign = -sign)
            crossingsAhead = crossingsAhead.subspan(1);
        SqrDistanceToByte(outline.GetSqrDistance({x, scanline.Y()}, scanline), sign, sqrRange, pixels[column]);
    }
}

}  // namespace

bool Generate(std::span<uint8_t> output, const ISDFConfig& config) {
    // 64 bits keep the size product below from overflowing an int.
    const int64_t width = config.TotalWidth();
    if (width < 0 || std::ssize(output) < width * config.TotalHeight())
        throw std::invalid_argument("The buffer is too small for the distance field");
    try {
        const SDFOutline outline(config);
        for (int row = 1; row < config.TotalHeight() - 1; ++row)
            GenerateRow(output.subspan(row * width, width), outline, outline.GetScanline(row), config);
        // A field of only the contours that arrived is written, but not reported as whole.
        return outline.IsComplete();
    } catch (const std::exception& error) {
        // Rows finished before the exception remain in the buffer.
        D::E(error.what(), "SDFGenerator");
        return false;
    }
}

void SqrDistanceToByte(double sqrDistance, double sign, double sqrRange, uint8_t& pixel) {
    if (sqrDistance < sqrRange) {
        // At half the range this gives 191 inside and 63 outside. Comparing squares first spares
        // distant pixels the square root.
        pixel = static_cast<uint8_t>(127.5 * (1 + sign * static_cast<float>(std::sqrt(sqrDistance / sqrRange))));
    } else if (sign > 0) {
        pixel = 255;
    }
}

}  // namespace Pravix::SDFGenerator
