/*
 * Tests curve segments, the contours made of them and the normalising of a shape, chiefly in cases
 * where the plain formulas break down.
 */
#include "foundation/outline/Shape.h"

namespace Kandrel {
namespace {

TEST(Bezier, HandlesDegenerateControlPoints) {
    // A control point lying on an end is moved to the middle between both ends, here (1, 0).
    EXPECT_EQ(QuadraticBezier({0, 0}, {0, 0}, {2, 0})[1], Float2(1, 0));
    // The first control point equals the start, so the direction is taken from the second.
    EXPECT_EQ(CubicBezier({0, 0}, {0, 0}, {1, 1}, {2, 0}).GetDirection(0), Float2(1, 1));
    const LinearBezier line({0, 0}, {10, 0});
    EXPECT_EQ(line.GetContourSqrDistance({12, 0}), 4);
    EXPECT_GT(line.GetContourSqrDistance({-1, 0}), 1e38f);
    EXPECT_THROW(MakeBezier(std::array{Float2::One}), std::invalid_argument);
}

TEST(Contour, WindsReversesAndMitres) {
    Contour square;
    // Corner(4) wraps to corner 0, which closes the square.
    for (int i = 0; i < 4; ++i) square.AddSegment(Bounds::UV01.Corner(i), Bounds::UV01.Corner(i + 1));
    EXPECT_EQ(square.GetWinding(), 1);
    Bounds bounds = square.Bounds();
    square.BoundMiters(bounds, 1, 4, 1);
    // Each side moves out by 1, so the width is 1 + 1 + 1.
    EXPECT_NEAR(bounds.Width(), 3, 1e-5f);
    square.Reverse();
    EXPECT_EQ(square.GetWinding(), -1);
}

TEST(Shape, NormalizeSplitsALoneLoopAlongItself) {
    const CubicBezier loop({0, 0}, {3, 0}, {0, 3}, {0, 0});
    Contour contour;
    contour.AddSegment(loop.Clone());
    Shape shape;
    shape.AddContour(std::move(contour));
    shape.Normalize();
    ASSERT_EQ(shape.GetSegmentCount(), 3);
    EXPECT_TRUE(shape.IsValid());
    // The middle third runs from t = 1/3 to 2/3, so its midpoint is the loop's own at 0.5.
    EXPECT_LT(Float2::Distance(shape.Contours()[0].Segments()[1]->GetPoint(0.5f), loop.GetPoint(0.5f)), 1e-5f);
}

}  // namespace
}  // namespace Kandrel
