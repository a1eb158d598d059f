#pragma once

#include "ui/fonts/scanline/SDFConfig.h"

/// Single-channel distance fields, a byte a pixel: 127.5 on the outline, brighter inside.
namespace Pravix::SDFGenerator {

/// Writes the field, bottom row first, into `output`, which the caller has cleared: the outermost pixels, and those
/// outside beyond the range, are left alone. False, with an error, when the field is missing or only partial.
bool Generate(std::span<uint8_t> output, const ISDFConfig& config);

/// `sign` is 1 inside and -1 outside.
void SqrDistanceToByte(double sqrDistance, double sign, double sqrRange, uint8_t& pixel);

}  // namespace Pravix::SDFGenerator
