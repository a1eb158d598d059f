/*
 * Finds texels of a multi-channel distance field whose blend with a neighbour gives a false
 * median. The two `Has...Artifact` methods look for points where two channels cross, `RangeTest`
 * grades the median there as flags, and the virtual `Evaluate` turns the flags into a verdict. The
 * base class goes by the flags alone, while `ShapeDistanceChecker::ArtifactClassifier` measures
 * the shape in doubtful cases.
 */
#include "ui/fonts/msdf/Artifacts.h"

#include "ui/fonts/msdf/Polynomials.h"

namespace Pravix::MSDF {

namespace {

/// Channels that cross this close to a texel are simply equal there.
constexpr float ARTIFACT_T_EPSILON = 0.01f;

bool IsBetweenTexels(float t) {
    return t > ARTIFACT_T_EPSILON && t < 1 - ARTIFACT_T_EPSILON;
}

Texel EachChannel(auto value) {
    return {{value(0), value(1), value(2)}};
}

}  // namespace

Texel Texel::At(const BitmapF& field, int x, int y) {
    const std::span<const float> pixel = field.Pixel(x, y);
    return {{pixel[0], pixel[1], pixel[2]}};
}

Texel Texel::Interpolate(const BitmapF& field, Float2 position) {
    // Pixel centres lie at halves: position 2.5 becomes 2 with weight 0, which is exactly pixel 2.
    position -= Float2::Half;
    const Float2 corner(std::floor(position.x), std::floor(position.y));
    const Float2 weight = position - corner;
    const auto at = [&](int dx, int dy) {
        return At(field, std::clamp(static_cast<int>(corner.x) + dx, 0, field.Width() - 1),
                  std::clamp(static_cast<int>(corner.y) + dy, 0, field.Height() - 1));
    };
    return Lerp(Lerp(at(0, 0), at(1, 0), weight.x), Lerp(at(0, 1), at(1, 1), weight.x), weight.y);
}

Texel Texel::Lerp(const Texel& a, const Texel& b, float t) {
    return EachChannel([&](int i) { return a[i] + (b[i] - a[i]) * t; });
}

int BaseArtifactClassifier::RangeTest(float at, float bt, float xt, float am, float bm, float xm) const {
    constexpr float EDGE = Texel::EDGE;
    const bool inverted = (am > EDGE && bm > EDGE && xm <= EDGE) || (am < EDGE && bm < EDGE && xm >= EDGE);
    // A median of the three equal to `xm` means that `xm` lies between the two ends, as it should.
    // An inversion, such as 0.6 and 0.7 with 0.4 between them, goes on even for a protected texel.
    if (!inverted && (m_protected || M::Median(am, bm, xm) == xm)) return 0;

    const auto within = [&](float end, float reach) { return xm >= end - reach && xm <= end + reach; };
    // The allowed change grows with the distance from each end. With a span of 0.2 and `xt` a
    // quarter of the way from 0 to 1, `xm` may differ by 0.05 from `am` and by 0.15 from `bm`.
    const bool plausible = within(am, (xt - at) * m_span) && within(bm, (bt - xt) * m_span);
    return CLASSIFIER_FLAG_CANDIDATE | (plausible ? 0 : CLASSIFIER_FLAG_ARTIFACT);
}

bool BaseArtifactClassifier::HasLinearArtifact(const Texel& a, const Texel& b) const {
    if (a.FromEdge() < b.FromEdge()) return false;
    for (int i = 0; i < COLOR_CHANNELS; ++i) {
        const int j = (i + 1) % COLOR_CHANNELS;
        // Where channels i and j are equal: a difference of 0.2 at `a` and -0.6 at `b` gives 0.2 /
        // 0.8 = 0.25. Equal differences divide by zero, and `IsBetweenTexels` turns down the
        // infinity or NaN.
        const float t = (a[j] - a[i]) / ((a[j] - a[i]) - (b[j] - b[i]));
        if (IsBetweenTexels(t) &&
            Evaluate(t, RangeTest(0, 1, t, a.Median(), b.Median(), Texel::Lerp(a, b, t).Median())))
            return true;
    }
    return false;
}

bool BaseArtifactClassifier::HasDiagonalArtifact(const Texel& a, const Texel& b, const Texel& c, const Texel& d) const {
    if (a.FromEdge() < d.FromEdge()) return false;

    // Along the diagonal, each channel is a + linear t + quadratic t².
    const Texel linear = EachChannel([&](int i) { return -a[i] - (a[i] - b[i] - c[i]); });
    // The terms add up to `d` at t = 1 and to the mean of all four texels at 0.5.
    const Texel quadratic = EachChannel([&](int i) { return d[i] + (a[i] - b[i] - c[i]); });
    const auto flagsAt = [&](float t, std::array<int, 2> channels) {
        const float xm = EachChannel([&](int i) { return a[i] + (quadratic[i] * t + linear[i]) * t; }).Median();
        const auto test = [&](float from, float to) { return RangeTest(from, to, t, a.Median(), d.Median(), xm); };
        int flags = test(0, 1);
        for (const int i : channels) {
            const float extreme = -0.5f * linear[i] / quadratic[i];
            // A channel may turn around on the way, so the range is also tested with the turning
            // point as one end, which tightens the limit. For a turn at 0.6 and t = 0.2, the reach
            // from `d` shrinks from 0.8 to 0.4 of the span.
            if (extreme > 0 && extreme < 1) flags |= extreme > t ? test(0, extreme) : test(extreme, 1);
        }
        return flags;
    };

    for (int i = 0; i < COLOR_CHANNELS; ++i) {
        const int j = (i + 1) % COLOR_CHANNELS;
        const float start = a[j] - a[i];
        const float sides = b[j] - b[i] + c[j] - c[i];
        // Solves for a zero difference between the two channels. A start of 0.25, sides of -0.5
        // and 0.25 at `d` give t² - t + 0.25, which is zero at 0.5.
        for (const float t : SolveQuadratic(d[j] - d[i] - sides + start, sides - 2 * start, start)) {
            if (IsBetweenTexels(t) && Evaluate(t, flagsAt(t, {i, j}))) return true;
        }
    }
    return false;
}

bool ShapeDistanceChecker::ArtifactClassifier::Evaluate(float t, int flags) const {
    if (!(flags & CLASSIFIER_FLAG_CANDIDATE)) return false;
    // The shape is measured only for candidates that the range test has not already condemned.
    return flags & CLASSIFIER_FLAG_ARTIFACT || m_parent.FlatteningImproves(m_centre, t * m_direction);
}

ShapeDistanceChecker::ShapeDistanceChecker(const BitmapF& sdf, const ShapeMSDF& shape, const Projection& projection,
                                           float invRange, float minImproveRatio)
    : m_sdf(sdf),
      m_distanceFinder(shape, std::make_unique<SimpleContourCombiner>(std::make_unique<PseudoDistanceSelector>())),
      m_projection(projection),
      m_invRange(invRange),
      m_minImproveRatio(minImproveRatio) {}

bool ShapeDistanceChecker::FlatteningImproves(Float2 centre, Float2 offset) {
    const Texel texel = Texel::At(m_sdf, static_cast<int>(centre.x), static_cast<int>(centre.y));
    const Texel before = Texel::Interpolate(m_sdf, centre + offset);
    // The texel's bilinear share at the offset: 0.75 for (0.25, 0). Setting its channels to their
    // median changes the blend by only that part.
    const float weight = (1 - std::abs(offset.x)) * (1 - std::abs(offset.y));
    const Texel after = EachChannel([&](int i) { return before[i] + weight * (texel.Median() - texel[i]); });

    // The centre is converted as a point and the offset as a vector, so the projection's
    // translation counts once.
    const Float2 point = m_projection.Unproject(centre) + offset * m_projection.UnprojectVector(Float2::One);
    const float exact = m_invRange * m_distanceFinder.FindDistance(point)[0] + Texel::EDGE;
    // With a ratio of 1.1, an error of 0.11 must fall below 0.1 to count as improved.
    return m_minImproveRatio * std::abs(after.Median() - exact) < std::abs(before.Median() - exact);
}

}  // namespace Pravix::MSDF
