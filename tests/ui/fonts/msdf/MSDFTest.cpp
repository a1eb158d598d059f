/*
 * Tests the distance field generator from the bottom up: polynomial roots, edge segments, contours
 * and scanlines, edge colouring, then whole bitmaps and their error correction. Expected values
 * come from hand-made shapes, from dense sampling of the same curve, or from exact floats where
 * the last bit matters. Square and ShapeOf build most of the shapes; tests that orient, normalize
 * or colour a shape change it in place, so they build their own.
 */
#include <bit>

#include "ui/fonts/msdf/Artifacts.h"
#include "ui/fonts/msdf/EdgeColoring.h"
#include "ui/fonts/msdf/MSDFGenerator.h"
#include "ui/fonts/msdf/Polynomials.h"

namespace Pravix::MSDF {
namespace {

ContourMSDF Square(float from, float to) {
    const Bounds box = Lbrt(from, from, to, to);
    ContourMSDF contour;
    // The last edge asks for corner 4, which has to be corner 0 again for the contour to close.
    for (int i = 0; i < 4; ++i) contour.AddEdge(box.Corner(i), box.Corner(i + 1));
    return contour;
}

ShapeMSDF ShapeOf(std::initializer_list<ContourMSDF> contours) {
    ShapeMSDF shape;
    for (const ContourMSDF& contour : contours) shape.AddContour(contour);
    return shape;
}

TEST(MSDF, SolvesPolynomials) {
    // Every x solves 0 = 0, so the count is a marker here and not a number of roots to read.
    EXPECT_EQ(SolveQuadratic(0, 0, 0).count, Roots::EVERY_VALUE);
    // Coefficients run from the highest power down. A double root counts once, as in x² - 4x + 4,
    // and a cubic that starts with 0 is solved as a quadratic: x² - 3x + 2 gives 1 and 2.
    const std::pair<Roots, std::vector<float>> cases[] = {{SolveQuadratic(0, 0, 5), {}},
                                                          {SolveQuadratic(1, 0, 1), {}},
                                                          {SolveQuadratic(1, -4, 4), {2}},
                                                          {SolveCubic(0, 1, -3, 2), {1, 2}},
                                                          {SolveCubic(2, -12, 22, -12), {1, 2, 3}},
                                                          {SolveCubic(1, 0, 1, -10), {2}}};
    for (auto [roots, expected] : cases) {
        ASSERT_EQ(roots.count, std::ssize(expected));
        // Sorted because the order in which the solver finds its roots is not part of what is
        // tested.
        std::ranges::stable_sort(roots);
        for (int i = 0; i < roots.count; ++i) EXPECT_NEAR(roots.x[i], expected[i], 1e-4);
    }
}

TEST(MSDF, EvaluatesThePublishedFormulasToTheLastBit) {
    // Each of these differs in its last bits when an algebraically equal form is evaluated instead.
    const Roots roots = SolveQuadratic(1, 1e4f, 1);
    // The discriminant 1e8 - 4 rounds to 1e8 in a float, so -1e4 + 1e4 cancels to 0 where the true
    // root is near -1e-4. A more accurate formula would fail here.
    EXPECT_EQ(roots.count, 2);
    EXPECT_EQ((std::pair(roots.x[0], roots.x[1])), std::pair(0.0f, -1e4f)) << "the smaller root loses its digits";

    float param = 0;
    QuadraticSegment({0, 0}, {0x1.99999ap-4f, 0x1.b9999ap+2f}, {0x1.533332p+2f, -0x1.333338p+0f})
        .GetSignedDistance({0x1.1147aep+3f, -0x1.151ebap+2f}, param);
    // The origin lies beyond the curve's end, so param is not held to 1 but runs on to about 1.46.
    EXPECT_EQ(param, 0x1.749aep+0f) << "past the end, measured from the control point";

    const QuadraticSegment rising({2.2f, 0}, {0.6f, 8.7f}, {8.3f, 0x1.8cccccp+1f});
    ASSERT_EQ(rising.ScanlineIntersections(1).size(), 1u);
    EXPECT_EQ(rising.ScanlineIntersections(1)[0].x, 0x1.052eb6p+1f);
    const QuadraticSegment dipping({0, -7.5f}, {3, -9.2f}, {6, -5.9f});
    ASSERT_EQ(dipping.ScanlineIntersections(-7).size(), 1u);
    EXPECT_EQ(dipping.ScanlineIntersections(-7)[0].x, 0x1.34dc98p+2f) << "the height's bend is p2 - 2 p1 + p0";

    Bounds bounds = Bounds::Min;
    CubicSegment({-3.8f, -9.2f}, {-0.7f, -8}, {4.8f, 5.9f}, {-0.3f, -1.9f}).Bound(bounds);
    // The top, about 0.46, lies above both ends at -9.2 and -1.9, so it has to come from an
    // extremum inside the curve.
    EXPECT_EQ(bounds.top, 0x1.daf2a8p-2f);

    const EdgeSegment::Thirds thirds = CubicSegment({2, -4.9f}, {9, 7}, {-5.4f, -6.5f}, {1, 5.8f}).Split();
    EXPECT_EQ(dynamic_cast<const CubicSegment&>(*thirds[2]).p[1], Float2(-0x1.e93e96p-1f, 0x1.dddep-2f));

    // In decimals the three points lie on one line: 12.6 * -2.6 and -2.8 * 11.7 are both -32.76.
    // The sign is therefore left to float rounding, and summing in another order can turn it.
    ContourMSDF sliver;
    sliver.AddEdge({-5.3f, -2.5f}, {7.3f, -5.3f}, {6.4f, -5.1f});
    sliver.AddEdge({6.4f, -5.1f}, {-5.3f, -2.5f});
    EXPECT_EQ(sliver.Winding(), -1) << "two edges are summed from their first point";
}

TEST(MSDF, SegmentsAgreeWithTheirOwnPoints) {
    const QuadraticSegment arch({0, 0}, {3, 8}, {9, 1});
    for (Edge edge : {Edge(LinearSegment({0, 0}, {9, 4})), Edge(arch), Edge(arch.ConvertToCubic()),
                      Edge(CubicSegment({0, 0}, {2, 12}, {7, -6}, {9, 4}))}) {
        std::vector<Float2> points;
        // 900 steps divide evenly into thirds and into quarters of a third, which the check of
        // Split below relies on.
        for (int i = 0; i <= 900; ++i) points.push_back(edge->GetPoint(i / 900.0f));

        for (const Float2 origin : {Float2(-2, 1), {3, 5}, {4, -1}, {12, 2}}) {
            float param = 0, nearest = 100;
            for (const Float2 point : points) nearest = std::min(nearest, Float2::Distance(point, origin));
            EXPECT_NEAR(std::abs(edge->GetSignedDistance(origin, param).distance), nearest, 0.01);
        }
        for (const float y : {-1.0f, 0.0f, 0.5f, 1.0f, 2.5f, 4.0f}) {
            // The chords between neighbouring samples stand in for the curve. They are walked from
            // start to end and compared by index, so the edge must list its crossings in that
            // order too, and a height that meets the joint of two chords must not count twice.
            std::vector<Crossing> expected;
            for (int i = 0; i < 900; ++i)
                std::ranges::copy(LinearSegment(points[i], points[i + 1]).ScanlineIntersections(y),
                                  back_inserter(expected));
            const std::vector<Crossing> crossings = edge->ScanlineIntersections(y);
            ASSERT_EQ(crossings.size(), expected.size()) << y;
            for (size_t i = 0; i < expected.size(); ++i) {
                EXPECT_NEAR(crossings[i].x, expected[i].x, 0.01);
                EXPECT_EQ(crossings[i].direction, expected[i].direction);
            }
        }
        Bounds bounds = Bounds::Min;
        edge->Bound(bounds);
        EXPECT_NEAR(bounds.top, std::ranges::max(points, {}, &Float2::y).y, 0.001);
        // A quarter into piece i is (i + 0.25) / 3 of the whole edge, which is sample 300 * i +
        // 75: for i = 1, 375 of 900.
        for (int i = 0; i < 3; ++i)
            EXPECT_LT(Float2::Distance(edge.Split()[i]->GetPoint(0.25f), points[300 * i + 75]), 1e-4);

        // Kept for last, because the samples and bounds above describe the edge before it is
        // moved. Reverse follows the moves, so the moved end is found at 0.
        edge->MoveStartPoint({-1, 0});
        edge->MoveEndPoint({10, 1});
        edge->Reverse();
        EXPECT_LT(Float2::Distance(edge->GetPoint(0), {10, 1}) + Float2::Distance(edge->GetPoint(1), {-1, 0}), 1e-4);
    }
    EXPECT_NEAR(arch.Length(), EdgeColoring::EstimateEdgeLength(arch), 0.2);
    // The control point sits on the start, where the curve's derivative is zero; the path is still
    // the straight line of a 3-4-5 triangle.
    EXPECT_FLOAT_EQ(QuadraticSegment({0, 0}, {0, 0}, {3, 4}).Length(), 5);
}

TEST(MSDF, OrientsHolesAndFillsBetweenThem) {
    ShapeMSDF shape = ShapeOf({Square(0, 10), Square(3, 7)});
    const Scanline solid = shape.Scanline(5);
    // Both squares wind the same way, so their directions add up to 2 inside the inner one, which
    // the odd rule leaves empty.
    EXPECT_EQ(solid.SumIntersections(5), 2);
    EXPECT_FALSE(solid.Filled(5, FillRule::FILL_ODD));

    // Leaves the outer square at -1 and the inner at 1, opposite but the wrong way round, so
    // OrientContours has to turn both.
    shape.Contours()[0].Reverse();
    shape.OrientContours();
    EXPECT_TRUE(shape.IsValid());
    EXPECT_EQ(shape.Contours()[0].Winding(), 1);
    EXPECT_EQ(shape.Contours()[1].Winding(), -1);
    const Scanline hollow = shape.Scanline(5);
    // The positions jump back and forth, so an answer must not depend on the one before. A
    // crossing counts from its own x on: 0 is filled, while 3 and 10 are not.
    for (const float x : {8, -1, 0, 10, 3}) EXPECT_EQ(hollow.Filled(x, FillRule::FILL_POSITIVE), x == 0 || x == 8) << x;
    // Measures where both lines agree, filled or empty: 2 before the squares, 3 up to the hole and
    // 2 from 7 to 9. Backwards, the result is the whole -11 and not -7.
    EXPECT_EQ(Scanline::Overlap(solid, hollow, -2, 9, FillRule::FILL_NONZERO), 7);
    EXPECT_EQ(Scanline::Overlap(solid, hollow, 9, -2, FillRule::FILL_NONZERO), -11) << "a range backwards counts so";
    EXPECT_EQ(Scanline::Overlap({}, {}, 3, 1, FillRule::FILL_NONZERO), -2);
}

TEST(MSDF, NormalizesAndBoundsASpike) {
    ContourMSDF spike;
    spike.AddEdge({0, 0}, {1, 0}, {2, 1});
    spike.AddEdge({2, 1}, {2, -1});
    spike.AddEdge({2, -1}, {1, 0}, {0, 0});
    ShapeMSDF shape = ShapeOf({spike});
    EXPECT_EQ(shape.GetBounds(1).left, -1);
    EXPECT_EQ(shape.GetBounds(1, 5).left, -5);
    shape.Normalize();
    // Both curves leave the tip along the x axis, so this y is 0 until Normalize pulls them apart.
    EXPECT_GT(shape.Contours()[0].Around(0)->GetDirection(0).y, 0);
    EXPECT_TRUE(shape.IsValid());
}

TEST(MSDF, EdgesShareOneChannelAtCorners) {
    ContourMSDF drop;
    // One cubic that ends where it starts has a single corner. Colouring has to split it in three,
    // so that the corner shares one channel while the two smooth joints share two.
    drop.AddEdge({0, 0}, {-5, 9}, {5, 9}, {0, 0});
    for (uint64_t seed = 0; seed < 30; ++seed) {
        ShapeMSDF shape = ShapeOf({Square(0, 4), drop});
        EdgeColoring::EdgeColoringSimple(shape, 3, seed);
        const auto shared = [&](int contour, int edge) {
            const ContourMSDF& edges = shape.Contours()[contour];
            // For edge 0 this asks for edge -1, the last one of the closed contour.
            return std::popcount<unsigned>(edges.Around(edge - 1)->color & edges.Around(edge)->color);
        };
        for (int edge = 0; edge < 4; ++edge) EXPECT_EQ(shared(0, edge), 1);
        ASSERT_EQ(shape.Contours()[1].SegmentCount(), 3);
        EXPECT_EQ((std::array{shared(1, 0), shared(1, 1), shared(1, 2)}), (std::array{1, 2, 2}));
    }
}

TEST(MSDF, ASquareKeepsItsCornersWhenEnlargedSixteenTimes) {
    ShapeMSDF shape = ShapeOf({Square(3, 9)});
    BitmapF field(4, 12, 12);
    MSDFGenerator::GenerateCPU(field, shape, {.type = SDFType::SDF4, .range = 4});
    for (int i = 0; i < 192 * 192; ++i) {
        // Samples lie half a step off the sixteenths, at 47.5 / 16 and 48.5 / 16 around the side
        // at 3, so none falls on the square's outline, where inside and outside would be a matter
        // of rounding.
        const Float2 point = (Float2(i % 192, i / 192) + 0.5f) / 16;
        ASSERT_EQ(Texel::Interpolate(field, point).Median() > 0.5f, Lbrt(3, 3, 9, 9).IsInside(point))
            << point.ToString();
    }
    // The pixel's centre is about 2.12 from the corner, which gives about -0.03: values below 0
    // are kept, not clamped.
    EXPECT_NEAR(field.Pixel(1, 1)[3], 0.5 - std::hypot(1.5, 1.5) / 4, 1e-5) << "the fourth channel is round";

    EXPECT_THROW(MSDFGenerator::GenerateCPU(field, shape, {.range = 4}), std::invalid_argument);
    EXPECT_THROW(MSDFGenerator::GenerateCPU(field, shape, {.type = SDFType::SDF4, .range = 4, .overlapSupport = true}),
                 NotSupportedError);
}

TEST(MSDF, CorrectionFlattensTexelsBetweenWhichTheFillFlips) {
    using Mode = ErrorCorrectionConfig::Mode;
    const ShapeMSDF farAway = ShapeOf({Square(20, 30)});
    const auto with = [&](Mode mode) {
        // The mode is captured by value because the returned lambda outlives the parameter.
        return [&, mode](BitmapF& field) {
            MSDFGenerator::ErrorCorrectionInner(field, farAway, {.range = 8, .errorCorrection = {mode}});
        };
    };
    const auto medianBetween = [](int height, auto correct) {
        BitmapF field(4, 2, height);
        for (int i = 0; i < 2 * height; ++i) field.SetPixel(i % 2, i / 2, std::array{0.2f, 0.2f, 0.2f, 7.0f});
        // Each of the two texels has a median of 0.2, yet between them two channels rise together:
        // to 0.85 side by side, and to 0.525 across the diagonal of a field two high. Only three
        // channels are set, so the 7 in the fourth must survive this as well as the correction.
        field.SetPixel(0, 0, std::array{1.5f, 0.2f, 0.2f});
        field.SetPixel(1, height - 1, std::array{0.2f, 1.5f, 0.2f});
        correct(field);
        EXPECT_EQ(field.Pixel(0, 0)[3], 7);
        return Texel::Interpolate(field, {1, height / 2.0f}).Median();
    };
    for (const int height : {1, 2}) {
        EXPECT_GT(medianBetween(height, with(Mode::DISABLED)), 0.5f);
        for (const Mode mode : {Mode::INDISCRIMINATE, Mode::EDGE_PRIORITY, Mode::EDGE_ONLY})
            EXPECT_FLOAT_EQ(medianBetween(height, with(mode)), 0.2f);
        for (const auto fast : {MSDFGenerator::FastDistanceErrorCorrection, MSDFGenerator::FastEdgeErrorCorrection})
            EXPECT_FLOAT_EQ(medianBetween(height, [&](BitmapF& field) { fast(field, {.range = 8}, 1.1f); }), 0.2f);
    }
}

}  // namespace
}  // namespace Pravix::MSDF
