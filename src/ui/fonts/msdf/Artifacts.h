#pragma once

#include "foundation/math/M.h"
#include "ui/fonts/msdf/Bitmap.h"
#include "ui/fonts/msdf/ShapeDistanceFinder.h"

// A field is read as the median of its interpolated channels. Between two texels, where two channels cross, that
// median can stray from what either texel says: an artifact.

namespace Pravix::MSDF {

/// The colour channels of a pixel of a field.
struct Texel : std::array<float, COLOR_CHANNELS> {
    /// The value on the shape's edge.
    static constexpr float EDGE = 0.5f;

    static Texel At(const BitmapF& field, int x, int y);
    /// Bilinear, at a position in pixels that is clamped to the field.
    static Texel Interpolate(const BitmapF& field, Float2 position);
    static Texel Lerp(const Texel& a, const Texel& b, float t);

    float Median() const { return M::Median((*this)[0], (*this)[1], (*this)[2]); }
    float FromEdge() const { return std::abs(Median() - EDGE); }
};

/// Judges the median `xm` at `xt` on the way from a texel (`am` at `at`) to a neighbour (`bm` at `bt`).
class BaseArtifactClassifier {
public:
    static constexpr int CLASSIFIER_FLAG_CANDIDATE = 1;
    static constexpr int CLASSIFIER_FLAG_ARTIFACT = 2;

    /// `span` is how much the median may change over the whole way. A protected texel is suspected only when the
    /// median is on the other side of the edge from both ends.
    BaseArtifactClassifier(float span, bool isProtected) : m_span(span), m_protected(isProtected) {}
    virtual ~BaseArtifactClassifier() = default;

    int RangeTest(float at, float bt, float xt, float am, float bm, float xm) const;
    virtual bool Evaluate(float /*t*/, int flags) const { return flags & CLASSIFIER_FLAG_ARTIFACT; }

    // Of two texels, only the one farther from the edge is blamed.

    bool HasLinearArtifact(const Texel& a, const Texel& b) const;
    /// `d` lies diagonally from `a`; `b` and `c` are beside both.
    bool HasDiagonalArtifact(const Texel& a, const Texel& b, const Texel& c, const Texel& d) const;

private:
    float m_span;
    bool m_protected;
};

/// Settles doubtful artifacts by the shape's exact distance.
class ShapeDistanceChecker {
public:
    class ArtifactClassifier final : public BaseArtifactClassifier {
    public:
        /// For the way from the texel centred on `centre` to its neighbour in `direction`.
        ArtifactClassifier(const BaseArtifactClassifier& base, ShapeDistanceChecker& parent, Float2 centre,
                           Float2 direction)
            : BaseArtifactClassifier(base), m_parent(parent), m_centre(centre), m_direction(direction) {}

        bool Evaluate(float t, int flags) const override;

    private:
        ShapeDistanceChecker& m_parent;
        Float2 m_centre;
        Float2 m_direction;
    };

    ShapeDistanceChecker(const BitmapF& sdf, const ShapeMSDF& shape, const Projection& projection, float invRange,
                         float minImproveRatio);

private:
    bool FlatteningImproves(Float2 centre, Float2 offset);

    const BitmapF& m_sdf;
    ShapeDistanceFinder m_distanceFinder;
    Projection m_projection;
    float m_invRange;
    float m_minImproveRatio;
};

}  // namespace Pravix::MSDF
