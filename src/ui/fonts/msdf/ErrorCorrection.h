#pragma once

#include "ui/fonts/msdf/Bitmap.h"

namespace Pravix::MSDF {

class ShapeDistanceChecker;
class ShapeMSDF;

struct ErrorCorrectionConfig {
    /// What is spared unless it turns the fill inside out: nothing, corners and edges, or everything.
    enum class Mode { DISABLED, INDISCRIMINATE, EDGE_PRIORITY, EDGE_ONLY };
    /// When a suspected artifact is checked against the shape.
    enum class DistanceCheckMode { DO_NOT_CHECK_DISTANCE, CHECK_DISTANCE_AT_EDGE, ALWAYS_CHECK_DISTANCE };

    static constexpr float DEFAULT_MIN_DEVIATION_RATIO = 1.1111112f;
    static constexpr float DEFAULT_MIN_IMPROVE_RATIO = 1.1111112f;

    Mode correctionMode = Mode::EDGE_PRIORITY;
    DistanceCheckMode distanceMode = DistanceCheckMode::CHECK_DISTANCE_AT_EDGE;
    /// How much faster than a true distance the median must change to be an artifact.
    float minDeviationRatio = DEFAULT_MIN_DEVIATION_RATIO;
    /// How much nearer to the exact distance a correction must bring it.
    float minImproveRatio = DEFAULT_MIN_IMPROVE_RATIO;
};

/// Finds the texels of a multi-channel field that cause artifacts, and flattens each to its median.
/// Protect first, then find, then apply. A fourth channel is left alone.
class ErrorCorrection {
public:
    enum Flags : uint8_t { ERROR = 1, PROTECTED = 2 };

    /// Throws `std::invalid_argument` for a field of fewer than three channels.
    ErrorCorrection(BitmapF& sdf, const Projection& projection, float range);

    void SetMinDeviationRatio(float ratio) { m_minDeviationRatio = ratio; }
    void SetMinImproveRatio(float ratio) { m_minImproveRatio = ratio; }
    /// The `Flags` of each texel.
    const Bitmap& Stencil() const { return m_stencil; }

    /// The four texels around each point where the edges' colours change.
    void ProtectCorners(const ShapeMSDF& shape);
    /// Texels that shape an edge with a channel other than their median.
    void ProtectEdges();
    void ProtectAll();
    void FindErrors();
    void FindErrors(const ShapeMSDF& shape);
    void Apply();

private:
    struct Offset {
        int x, y;
    };

    void ForEachTexel(auto visit);
    bool Has(Flags flag, int x, int y) const { return m_stencil.Pixel(x, y)[0] & flag; }
    void Mark(Flags flag, int x, int y);
    float ChangeOver(Offset offset) const;
    void ProtectEdgeBetween(int x, int y, Offset offset);
    void MarkErrors(ShapeDistanceChecker* checker);
    bool HasArtifact(int x, int y, Offset offset, ShapeDistanceChecker* checker) const;

    BitmapF& m_sdf;
    Bitmap m_stencil;
    Projection m_projection;
    float m_invRange;
    float m_minDeviationRatio = ErrorCorrectionConfig::DEFAULT_MIN_DEVIATION_RATIO;
    float m_minImproveRatio = ErrorCorrectionConfig::DEFAULT_MIN_IMPROVE_RATIO;
};

}  // namespace Pravix::MSDF
