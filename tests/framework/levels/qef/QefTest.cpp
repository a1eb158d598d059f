/*
 * Runs two plane solvers on the same points and normals and compares both results with positions
 * worked out by hand. Solutions feeds one solver by adding up sums and the other by merging
 * solvers of a single plane, so the merging is exercised too. The later tests call the matrix
 * routines and the search of QEF3D directly.
 */
#include "framework/levels/octree/QEFSolver.h"
#include "framework/levels/qef/Qef.h"

namespace Tolvex {
namespace {

using Contouring::QEF3D;
using Contouring::QEFSolver;

/// Pairs of a point and a normal.
using Planes = std::vector<std::pair<float3, float3>>;

/// What each of the two solvers makes of the planes. The second gets them merged from single ones.
std::array<float3, 2> Solutions(const Planes& planes) {
    Qef::Mat3 ata(0);
    Qef::Vec3 atb, x;
    Qef::Vec4 points;
    QEFSolver merged;
    for (const auto& [point, normal] : planes) {
        // This solver is handed a unit normal, the other one the normal as given, and both must
        // still reach the same point.
        Qef::Add(glm::normalize(normal), point, ata, atb, points);
        QEFSolver single;
        single.Add(point, normal);
        merged.Add(single.Data());
    }
    EXPECT_NEAR(Qef::Solve(ata, atb, points, x), 0, 1e-4);
    const float3 other = merged.Solve();
    EXPECT_NEAR(merged.GetError(), 0, 1e-4);
    return {x, other};
}

TEST(QefTest, BothSolversFindACornerAndStayOnTheMassPointOfAPlane) {
    // In the second case the planes are x + y = 3, y + 2z = 8 and 3x - y + z = 4, which meet at
    // (1, 2, 3). The third has two points on y = 5, so nothing fixes x and z and the mean (1, 5,
    // 2) is expected.
    const std::pair<Planes, float3> cases[] = {
        {{{{1, 0, 0}, {1, 0, 0}}, {{0, 2, 0}, {0, 1, 0}}, {{0, 0, 3}, {0, 0, 1}}}, {1, 2, 3}},
        {{{{2, 1, 3}, {1, 1, 0}}, {{1, 4, 2}, {0, 1, 2}}, {{2, 2, 0}, {3, -1, 1}}}, {1, 2, 3}},
        {{{{0, 5, 0}, {0, 1, 0}}, {{2, 5, 4}, {0, 1, 0}}}, {1, 5, 2}},
        {{{{1, 2, 3}, {0, 0, 1}}}, {1, 2, 3}},
    };
    for (const auto& [planes, expected] : cases) {
        for (const float3& solution : Solutions(planes)) EXPECT_LT(glm::distance(solution, expected), 1e-3f);
    }
    EXPECT_THROW(QEFSolver().Solve(), InvalidOperationError);
}

TEST(QefTest, BothSolversStayFiniteOnASlantedPlane) {
    const float3 normal(1, 2, 2);
    for (const float3& solution : Solutions({{{1, 1, 1}, normal}, {{3, 0, 1}, normal}, {{1, 0, 2}, normal}})) {
        EXPECT_NEAR(glm::dot(solution, normal), 5, 1e-2);
    }
}

TEST(QefTest, ThreeEquationsAreSolved) {
    // Each triple is one equation: 2x + y = 4, y + 3z = 11, x + z = 4. Read as columns, the first
    // would be 2x + z, which is 5 at the solution.
    const Qef::Mat3 rows({2, 1, 0}, {0, 1, 3}, {1, 0, 1});
    Qef::Mat3 ata;
    Qef::Vec3 atb, x;
    EXPECT_LT(glm::distance(Qef::Svd::SolveAxB(rows, {4, 11, 4}, ata, atb), float3(1, 2, 3)), 1e-3f);
    Contouring::SVD::SolveLeastSquares({2, 1, 0, 0, 1, 3, 1, 0, 1}, {4, 11, 4}, x);
    EXPECT_LT(glm::distance(x, float3(1, 2, 3)), 1e-3f);
}

TEST(QefTest, JacobiRotationsDiagonaliseASymmetricMatrix) {
    using Contouring::Mat3;
    using Contouring::SMat3;
    using Contouring::SVD;
    const SMat3 a(4, 1, -2, 3, 0.5f, 5);
    SMat3 vtav;
    Mat3 v;
    SVD::GetSymmetricSvd(a, vtav, v, 1e-6f, 8);
    EXPECT_LT(vtav.Off(), 1e-4f * a.Fnorm());
    // Rotations keep the Frobenius norm, so what leaves the off-diagonal entries must turn up on
    // the diagonal.
    EXPECT_NEAR(vtav.Fnorm(), a.Fnorm(), 1e-4f);

    // V D Vᵀ gives the matrix back, and V is a rotation.
    Mat3 d;
    d.SetSymmetric(vtav.m00, 0, 0, vtav.m11, 0, vtav.m22);
    Mat3 full;
    full.SetSymmetric(a);
    const Mat3 back = v * d * v.Transpose();
    const Mat3 identity = v * v.Transpose();
    const float differences[] = {back.m00 - full.m00, back.m01 - full.m01, back.m02 - full.m02, back.m11 - full.m11,
                                 back.m12 - full.m12, back.m22 - full.m22, identity.m00 - 1,    identity.m11 - 1,
                                 identity.m01,        identity.m12};
    for (const float difference : differences) EXPECT_NEAR(difference, 0, 1e-4f);

    // The pseudo-inverse of an invertible matrix is its inverse.
    const Mat3 inverse = SVD::PseudoInverse(vtav, v, 1e-6f) * full;
    EXPECT_NEAR(inverse.m00, 1, 1e-4f);
    EXPECT_NEAR(inverse.m22, 1, 1e-4f);
    EXPECT_NEAR(inverse.Off(), 0, 1e-4f);

    // A diagonal matrix is not turned at all.
    SVD::GetSymmetricSvd(SMat3(1, 0, 0, 2, 0, 3), vtav, v, 1e-6f, 4);
    EXPECT_EQ(v.Off(), 0);
    EXPECT_EQ(v.m00 + v.m11 + v.m22, 3);

    // A value and its reciprocal must both reach the tolerance: 1e-7 is too small itself, and 1 /
    // 2e6 = 5e-7 is too small once inverted.
    EXPECT_EQ(SVD::Pinv(1e-7f, 1e-6f), 0);
    EXPECT_EQ(SVD::Pinv(2e6f, 1e-6f), 0);
    EXPECT_FLOAT_EQ(SVD::Pinv(-4, 1e-6f), -0.25f);
    float c, s;
    Mat3::CalcSymmetricGivensCoefficients(1, 0, 2, c, s);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(s, 0);
}

TEST(QefTest, TheSearchMovesFromTheMeanToACorner) {
    QEF3D search;
    search.Solve2();
    EXPECT_EQ(search.Error(), 100000);
    search.Add({0.6f, 0.4f, 0.5f}, {1, 0, 0});
    search.Add({0.4f, 0.6f, 0.5f}, {0, 1, 0});
    EXPECT_LT(glm::distance(float2(search.Solve2()), float2(0.6f)), 0.05f);
    // This is the error at the mean (0.5, 0.5, 0.5): 0.1² + 0.1² = 0.02. At the corner it would be
    // near 0.
    EXPECT_NEAR(search.Error(), 0.02, 1e-5);
}

}  // namespace
}  // namespace Tolvex
