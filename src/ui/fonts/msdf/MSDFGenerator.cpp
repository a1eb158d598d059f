/*
 * Turns a shape into a distance field in up to three stages: colouring the edges, sampling every
 * pixel, and correcting artifacts. The first and last are for fields of several channels only. The
 * type of field picks the selector, which decides what a distance means, while the sampling loop
 * is the same for all types. The correction functions can also be called alone on a finished
 * field, with the projection and range it was made with.
 */
#include "ui/fonts/msdf/MSDFGenerator.h"

#include "ui/fonts/msdf/Artifacts.h"
#include "ui/fonts/msdf/EdgeColoring.h"

namespace Pravix::MSDF::MSDFGenerator {

namespace {

constexpr float CORNER_ANGLE = 3;
constexpr uint64_t COLORING_SEED = 53453435;

std::unique_ptr<IEdgeSelector> MakeSelector(SDFType type) {
    switch (type) {
        case SDFType::PSDF: return std::make_unique<PseudoDistanceSelector>();
        case SDFType::SDF3: return std::make_unique<MultiDistanceSelector>();
        case SDFType::SDF4: return std::make_unique<MultiAndTrueDistanceSelector>();
        default: return std::make_unique<TrueDistanceSelector>();
    }
}

std::unique_ptr<IContourCombiner> MakeCombiner(const ShapeMSDF& shape, const Config& config) {
    // The constructor throws, so GenerateCPU ends before any pixel is written, though a
    // multi-channel shape has been coloured by then.
    if (config.overlapSupport) return std::make_unique<OverlappingContourCombiner>(shape);
    return std::make_unique<SimpleContourCombiner>(MakeSelector(config.type));
}

void Sample(BitmapF& output, const ShapeMSDF& shape, const Config& config) {
    // One finder serves the whole field, because its edge caches carry what was learnt from one
    // point to the next.
    ShapeDistanceFinder finder(shape, MakeCombiner(shape, config));
    const float invRange = 1 / config.range;
    for (int y = 0; y < output.Height(); ++y) {
        for (int step = 0; step < output.Width(); ++step) {
            // Back and forth, so that each point lies next to the previous one.
            const int x = y % 2 == 0 ? step : output.Width() - 1 - step;
            const Distances distances = finder.FindDistance(config.projection.Unproject(Float2(x, y) + 0.5f));
            // With a range of 4, a distance of 1 gives 0.75 and -2 gives 0. Nothing is clamped, so
            // points further off fall outside 0 to 1.
            for (int i = 0; float& value : output.Pixel(x, y)) value = invRange * distances[i++] + Texel::EDGE;
        }
    }
}

void ErrorCorrectionShapeless(BitmapF& sdf, const Config& config, float minDeviationRatio, bool protectAll) {
    ErrorCorrection correction(sdf, config.projection, config.range);
    // The improvement ratio is left at its default, as only the check against a shape uses it.
    correction.SetMinDeviationRatio(minDeviationRatio);
    if (protectAll) correction.ProtectAll();
    correction.FindErrors();
    correction.Apply();
}

}  // namespace

void GenerateCPU(BitmapF& output, ShapeMSDF& shape, const Config& config) {
    if (output.Channels() != ChannelCount(config.type))
        throw std::invalid_argument("The bitmap's channels do not suit the type of field");
    const bool multiChannel = output.Channels() > 1;
    // This must come before sampling, since the selectors of several channels choose edges by
    // colour. It is also why the shape is not const.
    if (multiChannel) EdgeColoring::EdgeColoringSimple(shape, CORNER_ANGLE, COLORING_SEED);
    Sample(output, shape, config);
    if (multiChannel) ErrorCorrectionInner(output, shape, config);
}

void ErrorCorrectionInner(BitmapF& sdf, const ShapeMSDF& shape, const Config& config) {
    using enum ErrorCorrectionConfig::Mode;
    using enum ErrorCorrectionConfig::DistanceCheckMode;
    const ErrorCorrectionConfig& settings = config.errorCorrection;
    if (settings.correctionMode == DISABLED) return;

    ErrorCorrection correction(sdf, config.projection, config.range);
    correction.SetMinDeviationRatio(settings.minDeviationRatio);
    correction.SetMinImproveRatio(settings.minImproveRatio);
    // INDISCRIMINATE matches neither branch and so protects nothing.
    if (settings.correctionMode == EDGE_PRIORITY) {
        correction.ProtectCorners(shape);
        correction.ProtectEdges();
    } else if (settings.correctionMode == EDGE_ONLY) {
        correction.ProtectAll();
    }

    switch (settings.distanceMode) {
        case DO_NOT_CHECK_DISTANCE: correction.FindErrors(); break;
        case CHECK_DISTANCE_AT_EDGE:
            // The first search judges by the field alone, and its errors stand whatever the shape
            // says. Protecting everything then leaves the check against the shape only what
            // changes the fill. In EDGE_ONLY all is protected already, so that first search is
            // skipped.
            if (settings.correctionMode != EDGE_ONLY) {
                correction.FindErrors();
                correction.ProtectAll();
            }
            [[fallthrough]];
        case ALWAYS_CHECK_DISTANCE: correction.FindErrors(shape); break;
    }
    correction.Apply();
}

void FastDistanceErrorCorrection(BitmapF& sdf, const Config& config, float minDeviationRatio) {
    ErrorCorrectionShapeless(sdf, config, minDeviationRatio, false);
}

void FastEdgeErrorCorrection(BitmapF& sdf, const Config& config, float minDeviationRatio) {
    ErrorCorrectionShapeless(sdf, config, minDeviationRatio, true);
}

}  // namespace Pravix::MSDF::MSDFGenerator
