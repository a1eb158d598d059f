/*
 * Keeps a stencil of flags beside a multi-channel field and uses it to remove false edges that
 * appear between texels. The Protect methods mark texels to spare, both FindErrors mark suspects
 * by comparing neighbours, and Apply rewrites those. Flags are only ever added, so several
 * searches can run in turn and their errors add up. Searching leaves the field itself unchanged.
 */
#include "ui/fonts/msdf/ErrorCorrection.h"

#include <bit>

#include "ui/fonts/msdf/Artifacts.h"

namespace Pravix::MSDF {

namespace {

constexpr float PROTECTION_RADIUS_TOLERANCE = 1.001f;

/// Whether a channel passes the edge between two texels while it is the median.
bool EdgeBetweenTexels(const Texel& a, const Texel& b, int channel) {
    // Where the channel meets the edge value: from 0.6 to 0.2 that is 0.1 / 0.4 = 0.25 of the way.
    // Equal values divide by zero, and the negated test below rejects the infinity or NaN.
    const float t = (a[channel] - Texel::EDGE) / (a[channel] - b[channel]);
    if (!(t > 0 && t < 1)) return false;
    const Texel between = Texel::Lerp(a, b, t);
    return between.Median() == between[channel];
}

}  // namespace

ErrorCorrection::ErrorCorrection(BitmapF& sdf, const Projection& projection, float range)
    : m_sdf(sdf), m_stencil(1, sdf.Width(), sdf.Height()), m_projection(projection), m_invRange(1 / range) {
    if (sdf.Channels() < COLOR_CHANNELS) throw std::invalid_argument("Only a multi-channel field can be corrected");
}

void ErrorCorrection::ForEachTexel(auto visit) {
    for (int y = 0; y < m_sdf.Height(); ++y) {
        for (int x = 0; x < m_sdf.Width(); ++x) visit(x, y);
    }
}

void ErrorCorrection::Mark(Flags flag, int x, int y) {
    // ProtectCorners relies on this check, as a corner near the border has texels outside the
    // field.
    if (m_stencil.Contains(x, y)) m_stencil.Pixel(x, y)[0] |= flag;
}

/// The most by which a true distance's value differs between a texel and a neighbour.
float ErrorCorrection::ChangeOver(Offset offset) const {
    return m_projection.UnprojectVector(Float2(offset.x, offset.y) * m_invRange).Magnitude();
}

void ErrorCorrection::ProtectCorners(const ShapeMSDF& shape) {
    for (const ContourMSDF& contour : shape.Contours()) {
        for (int i = 0; i < contour.SegmentCount(); ++i) {
            const Edge& edge = contour.Around(i);
            if (std::popcount<unsigned>(contour.Around(i - 1)->color & edge->color) > 1) continue;
            // Texel centres lie at halves. After the shift they are whole numbers, so rounding
            // down finds the lower left of four: 3.2 becomes 2.7, between texels 2 and 3.
            const Float2 corner = m_projection.Project(edge->GetPoint(0)) - Float2::Half;
            if (!Lbrt(-1, -1, m_sdf.Width(), m_sdf.Height()).IsInside(corner)) continue;
            const int left = static_cast<int>(std::floor(corner.x));
            const int bottom = static_cast<int>(std::floor(corner.y));
            for (const auto [dx, dy] : {Offset{0, 0}, {1, 0}, {0, 1}, {1, 1}}) Mark(PROTECTED, left + dx, bottom + dy);
        }
    }
}

void ErrorCorrection::ProtectEdges() {
    ForEachTexel([&](int x, int y) {
        // The other four directions are the reverse of these, so each pair is visited once.
        for (const Offset offset : {Offset{1, 0}, {0, 1}, {1, 1}, {-1, 1}}) {
            if (m_sdf.Contains(x + offset.x, y + offset.y)) ProtectEdgeBetween(x, y, offset);
        }
    });
}

void ErrorCorrection::ProtectEdgeBetween(int x, int y, Offset offset) {
    const Texel a = Texel::At(m_sdf, x, y);
    const Texel b = Texel::At(m_sdf, x + offset.x, y + offset.y);
    // An edge between two texels cannot be further from them, in sum, than a true distance changes
    // on the way. The tolerance absorbs rounding.
    if (!(a.FromEdge() + b.FromEdge() < PROTECTION_RADIUS_TOLERANCE * ChangeOver(offset))) return;
    for (int channel = 0; channel < COLOR_CHANNELS; ++channel) {
        if (!EdgeBetweenTexels(a, b, channel)) continue;
        // This channel draws the edge although it is not the median here, so flattening the texel
        // would move the edge.
        if (a[channel] != a.Median()) Mark(PROTECTED, x, y);
        if (b[channel] != b.Median()) Mark(PROTECTED, x + offset.x, y + offset.y);
    }
}

void ErrorCorrection::ProtectAll() {
    ForEachTexel([&](int x, int y) { Mark(PROTECTED, x, y); });
}

void ErrorCorrection::FindErrors() {
    MarkErrors(nullptr);
}

void ErrorCorrection::FindErrors(const ShapeMSDF& shape) {
    ShapeDistanceChecker checker(m_sdf, shape, m_projection, m_invRange, m_minImproveRatio);
    MarkErrors(&checker);
}

void ErrorCorrection::MarkErrors(ShapeDistanceChecker* checker) {
    // Only the texel at the centre gets marked, so here all eight directions are needed.
    static constexpr Offset NEIGHBOURS[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    ForEachTexel([&](int x, int y) {
        const auto hasArtifact = [&](Offset offset) { return HasArtifact(x, y, offset, checker); };
        if (!Has(ERROR, x, y) && std::ranges::any_of(NEIGHBOURS, hasArtifact)) Mark(ERROR, x, y);
    });
}

bool ErrorCorrection::HasArtifact(int x, int y, Offset offset, ShapeDistanceChecker* checker) const {
    if (!m_sdf.Contains(x + offset.x, y + offset.y)) return false;
    const auto at = [&](int dx, int dy) { return Texel::At(m_sdf, x + dx, y + dy); };
    const auto test = [&](const BaseArtifactClassifier& classifier) {
        // Along a row or column two texels settle the interpolation; on a diagonal all four
        // corners of the square do.
        if (offset.x == 0 || offset.y == 0) return classifier.HasLinearArtifact(at(0, 0), at(offset.x, offset.y));
        return classifier.HasDiagonalArtifact(at(0, 0), at(offset.x, 0), at(0, offset.y), at(offset.x, offset.y));
    };
    const BaseArtifactClassifier plain(m_minDeviationRatio * ChangeOver(offset), Has(PROTECTED, x, y));
    if (!checker) return test(plain);
    return test(
        ShapeDistanceChecker::ArtifactClassifier(plain, *checker, Float2(x, y) + 0.5f, Float2(offset.x, offset.y)));
}

void ErrorCorrection::Apply() {
    ForEachTexel([&](int x, int y) {
        // The median itself stays as it was, and only the interpolation around it changes: 0.2,
        // 0.6, 0.9 becomes 0.6 three times.
        if (Has(ERROR, x, y))
            std::ranges::fill(m_sdf.Pixel(x, y).first(COLOR_CHANNELS), Texel::At(m_sdf, x, y).Median());
    });
}

}  // namespace Pravix::MSDF
