/*
 * Checks brushes and point fills as plain arrays, with no level or engine running. The builders
 * return a brush whose bytes each pack a density and a material, and the tests read single points
 * back to compare them with values worked out by hand. Sizes that cannot be built must throw. The
 * point jobs are run index by index over one shared value array, so each check there starts from
 * what the previous job left.
 */
#include <gtest/gtest.h>

#include "framework/levels/brushes/PointValueJobs.h"
#include "framework/levels/brushes/VoxelBrush.h"
#include "framework/levels/voxels/ArrayUtils.h"
#include "framework/levels/voxels/MarchingUtils.h"

namespace Testing {
namespace {

using namespace Tolvex;

// Strength of one brush point, from 0 to 31. The byte holds it above three material bits, so 31 <<
// 3 is full strength with material 0.
int FieldAt(const VoxelBrush& brush, int3 point) {
    return MarchingUtils::GetDensityByte(brush.m_bytes[ArrayUtils::To1D(point, brush.m_size)]);
}

TEST(BrushBuildersTest, AnEditorBrushHasAnEmptyBorderAndTheSameStrengthAtEveryDepth) {
    // Each axis gains one border point per side, so 4, 4, 3 becomes 6, 6, 5. Material 9 must read
    // back as 7, the highest that three bits hold; masking would have given 1.
    const VoxelBrush disc = BrushUtils::CreateEditorBrush({4, 4, 3}, false, 9, 1, BrushActionType::AddSubstract);
    EXPECT_EQ(disc.m_size, int3(6, 6, 5));
    EXPECT_EQ(disc.m_bytes.size(), 6u * 6 * 5);
    EXPECT_EQ(disc.m_type, BrushActionType::AddSubstract);
    for (int z = 0; z < 5; ++z) {
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 6; ++y) {
                const bool border = x == 0 || y == 0 || x == 5 || y == 5 || z == 0 || z == 4;
                const int field = FieldAt(disc, {x, y, z});
                ASSERT_EQ(field, border ? 0 : FieldAt(disc, {x, y, 1})) << x << y << z;
                ASSERT_EQ(MarchingUtils::GetMaterialByte(disc.m_bytes[ArrayUtils::To1D({x, y, z}, disc.m_size)]), 7);
            }
        }
    }
    // Centre 2.5, half size 2: the four middle points are at r = 0.354, giving trunc(31 × 0.646).
    EXPECT_EQ(FieldAt(disc, {2, 2, 1}), 20);
    // Offsets of 1.5 on both axes over the half size 2 are 0.75 each, and their length is 1.06.
    EXPECT_EQ(FieldAt(disc, {1, 1, 1}), 0) << "r = 1.06 lies outside";

    // A square brush goes by the larger offset: at (2, 2) that is 0.5 / 2 = 0.25, which still
    // gives full strength, where the disc has already faded to 20.
    const VoxelBrush box = BrushUtils::CreateEditorBrush({4, 4, 1}, true, 2, 1, BrushActionType::SmoothSharpen);
    EXPECT_EQ(FieldAt(box, {2, 2, 1}), 31);
    EXPECT_EQ(FieldAt(box, {1, 2, 1}), 0) << "q = 0.75 rounds to no strength";

    const VoxelBrush squared = BrushUtils::CreateEditorBrush({4, 4, 1}, false, 0, 2, BrushActionType::None);
    EXPECT_EQ(FieldAt(squared, {2, 2, 1}), 12) << "0.646 squared";
    // An axis of zero is accepted and keeps just its two border points.
    EXPECT_EQ(BrushUtils::CreateEditorBrush({0, 3, 3}, false, 0, 1, BrushActionType::None).m_size, int3(2, 5, 5));
}

TEST(BrushBuildersTest, ARoundBrushFadesFromItsCentreToItsRim) {
    const VoxelBrush ball = BrushUtils::CreateRoundBrush({2, 2, 2}, 1, 0, 1);
    EXPECT_EQ(ball.m_size, int3(5));
    EXPECT_EQ(ball.m_type, BrushActionType::None);
    EXPECT_EQ(FieldAt(ball, {2, 2, 2}), 31);
    // 31 × (1 - 2 / 2.5) is 6.2, cut to 6.
    EXPECT_EQ(FieldAt(ball, {4, 2, 2}), 6) << "d = 2 of R = 2.5";
    EXPECT_EQ(FieldAt(ball, {0, 0, 0}), 0);
    EXPECT_EQ(FieldAt(BrushUtils::CreateRoundBrush({1, 1, 1}, 0.5f, 0.5f, 1), {1, 1, 1}), 15);
}

TEST(BrushBuildersTest, ABrushWhosePointsCannotBeCountedIsRefused) {
    EXPECT_THROW(BrushUtils::CreateRoundBrush({-1, 0, 0}, 1, 0, 1), std::invalid_argument);
    EXPECT_THROW(BrushUtils::CreateEditorBrush({4, -3, 4}, false, 0, 1, BrushActionType::None), std::invalid_argument);
    // 2002 points along each axis are more than a brush can number.
    EXPECT_THROW(BrushUtils::CreateEditorBrush(int3(2000), true, 0, 1, BrushActionType::None), std::invalid_argument);
    EXPECT_EQ(BrushUtils::CreateRoundBrush({0, 0, 0}, 1, 0, 1).m_bytes, Bytes{31 << 3}) << "a single point";
}

TEST(BrushBuildersTest, PointJobsDrawAndEraseShapes) {
    const std::vector<float3> points = {{0, 0, 0}, {1, 0, 0}, {0, 0, 2}, {3, 0, 0}, {-0.5f, 0, 0}};
    std::vector<uint8_t> values(points.size(), 0);
    const auto run = [&](const auto& job) {
        for (size_t i = 0; i < points.size(); ++i) job.Execute(i);
    };
    run(DrawSphereJob{{0, 0, 0}, 2, points, values});
    EXPECT_EQ(values, (std::vector<uint8_t>{255, 127, 0, 0, 191}));
    // Radius 4 also reaches the point at x = 3, which holds 0 already and must stay there instead
    // of wrapping round.
    run(EraseSphereJob{{0, 0, 0}, 4, points, values});
    EXPECT_EQ(values, (std::vector<uint8_t>{0, 0, 0, 0, 0}));

    run(DrawCircleJob{2, 1, {0, 0, 0}, points, {-1, -1, -1}, {2, 1, 1}, values});
    EXPECT_EQ(values, (std::vector<uint8_t>{255, 127, 0, 0, 191})) << "the far point is thicker than the disc";
    run(EraseCircleJob{4, 1, {0, 0, 0}, points, values});
    EXPECT_EQ(values, (std::vector<uint8_t>{0, 0, 0, 0, 0}));

    const std::vector<float3> slope = {{0, 0, 0}, {0, 19, 0}, {0, 30, 0}, {0, 0, 5}};
    // Starting at 9 shows that the job overwrites: points outside the wave become 0.
    std::vector<uint8_t> heights(slope.size(), 9);
    for (size_t i = 0; i < slope.size(); ++i) DrawSinWaveJob{slope, heights}.Execute(i);
    EXPECT_EQ(heights, (std::vector<uint8_t>{255, 63, 0, 0}));
}

}  // namespace
}  // namespace Testing
