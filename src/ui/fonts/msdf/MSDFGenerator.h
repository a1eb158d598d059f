#pragma once

#include "ui/fonts/msdf/ErrorCorrection.h"

namespace Pravix::MSDF {

enum class SDFType {
    SDF,   ///< The true distance.
    PSDF,  ///< The pseudo-distance.
    SDF3,  ///< Three channels, to be read as their median.
    SDF4,  ///< Those three, and the true distance.
};

constexpr int ChannelCount(SDFType type) {
    return type == SDFType::SDF3 ? 3 : type == SDFType::SDF4 ? 4 : 1;
}

/// Distance fields of shapes, in floats: 0.5 on the edge, greater inside.
namespace MSDFGenerator {

struct Config {
    SDFType type = SDFType::SDF;
    /// The distance, in the shape's units, from the value 0 to the value 1. It must be set.
    float range = 0;
    Projection projection;
    ErrorCorrectionConfig errorCorrection;
    /// Not supported: generating with it throws `NotSupportedError`.
    bool overlapSupport = false;
};

/// Samples the shape at the centres of the pixels. For several channels it colours the shape's edges first, and
/// corrects the field last. Throws `std::invalid_argument` unless `output` has the type's `ChannelCount`.
void GenerateCPU(BitmapF& output, ShapeMSDF& shape, const Config& config);

/// Corrects a multi-channel field as `config.errorCorrection` says.
void ErrorCorrectionInner(BitmapF& sdf, const ShapeMSDF& shape, const Config& config);
/// Without the shape: removes every artifact, at some cost to the corners.
void FastDistanceErrorCorrection(BitmapF& sdf, const Config& config, float minDeviationRatio);
/// Without the shape: removes only the artifacts that change the fill.
void FastEdgeErrorCorrection(BitmapF& sdf, const Config& config, float minDeviationRatio);

}  // namespace MSDFGenerator

}  // namespace Pravix::MSDF
