/*
 * Checks the geometry helpers with small shapes whose results can be worked out by hand. Outlines
 * are compared point by point or by the angle of their points, ribbons by their counts, texture
 * coordinates and colors, and matrices by going there and back. Nearly all tests call plain
 * functions and need no application; only the last one creates an entity and therefore uses the
 * level fixture.
 */
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "framework/levels/LevelFixture.h"
#include "framework/levels/meshing/MeshUtils.h"

namespace Tolvex {
namespace {

using Testing::LogCapture;

// The angle about the z axis in degrees, brought into one turn. The small shift keeps a point that
// rounding put just below 0 from turning into nearly 360: -0.0001 becomes 0.0009, is left alone,
// and comes back as -0.0001.
float AngleOf(float3 point) {
    return MeshUtils::GetCappedAngle(glm::degrees(std::atan2(point.y, point.x)) + 0.001f) - 0.001f;
}

std::vector<float> AnglesOf(const MeshUtils::Path& path) {
    std::vector<float> angles;
    // Rounded to whole degrees, so the lists can be compared exactly.
    for (const float3& point : path) angles.push_back(std::round(AngleOf(point)));
    return angles;
}

TEST(MeshUtils, MakesOutlinesThatRunClockwise) {
    // Falling angles mean clockwise. A closed circle of 4 points repeats its first, which leaves
    // three steps of 120 degrees; an open one has four steps of 90.
    EXPECT_EQ(AnglesOf(MeshUtils::GetCircle(1, 4, {}, true)), (std::vector<float>{0, 240, 120, 0}));
    EXPECT_EQ(AnglesOf(MeshUtils::GetCircle(1, 4, {}, false)), (std::vector<float>{270, 180, 90, 0}));
    EXPECT_EQ(MeshUtils::GetArc(2, 1, 90, 45, {1, 1, 3}).size(), 1u);
    // At 90 degrees the point lies straight above the center: 1 + 2 = 3.
    EXPECT_NEAR(MeshUtils::GetArc(2, 1, 90, 90, {1, 1, 3})[0].y, 3, 1e-6f);
    EXPECT_EQ(MeshUtils::GetArc(2, 1, 90, 90, {1, 1, 3})[0].z, 3);

    const MeshUtils::Path rect = MeshUtils::GetRect(4, 2, {10, 0, 0}, true);
    // Width 4 and height 2 about (10, 0) give x from 8 to 12 and y from -1 to 1, and closing the
    // outline adds the first corner again.
    const MeshUtils::Path corners{{12, -1, 0}, {8, -1, 0}, {8, 1, 0}, {12, 1, 0}, {12, -1, 0}};
    ASSERT_EQ(rect.size(), corners.size());
    for (size_t i = 0; i < rect.size(); ++i) EXPECT_LT(glm::distance(rect[i], corners[i]), 1e-5f) << i;

    // Three points on each of four corners make 12; the closed outline below has one more.
    EXPECT_EQ(MeshUtils::GetRoundedRect(4, 2, 0.5f, 3, {}, false).size(), 12u);
    EXPECT_EQ(MeshUtils::GetRoundedRect(1, 4, 1, 3, {}, false).size(), 12u) << "a stadium standing up";
    EXPECT_EQ(MeshUtils::GetRoundedRect(1, 1, 1, 3, {}, true).size(), 13u) << "a circle";

    EXPECT_EQ(MeshUtils::GetLine({0, 0, 0}, {3, 0, 0}, 0), (MeshUtils::Path{{0, 0, 0}, {3, 0, 0}}));
    // The last argument counts the points in between, so 2 of them split the line into thirds.
    EXPECT_EQ(MeshUtils::GetLine({0, 0, 0}, {3, 0, 0}, 2),
              (MeshUtils::Path{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    MeshUtils::Path swapped{{1, 2, 3}};
    EXPECT_EQ(MeshUtils::SwitchXZ(swapped), (MeshUtils::Path{{3, 2, 1}}));
}

TEST(MeshUtils, MovesAPathToItsLeft) {
    const MeshUtils::Path path{{0, 0, 5}, {1, 0, 5}, {2, 1, 5}};
    // The path is flattened: its z of 5 comes back as 0.
    const MeshUtils::Path expanded = MeshUtils::ExpandPath(path, 1);
    ASSERT_EQ(expanded.size(), 3u);
    EXPECT_EQ(expanded[0], float3(0, 1, 0));
    // The middle point moves at right angles to the line between its neighbors, from (0, 0) to (2,
    // 1), whose slope is atan(1/2) = 26.565 degrees.
    EXPECT_LT(
        glm::distance(expanded[1], float3(1 - std::sin(glm::radians(26.565f)), std::cos(glm::radians(26.565f)), 0)),
        1e-4f);
    LogCapture log;
    EXPECT_TRUE(MeshUtils::ExpandPath(std::span(path).first(2), 1).empty());
    EXPECT_TRUE(log.Contains("Cannot expand data under 3 verts."));
}

TEST(MeshUtils, RollsValuesIntoARange) {
    EXPECT_EQ(MeshUtils::GetRolledValue(370.0f, 0.0f, 360.0f), 10);
    EXPECT_EQ(MeshUtils::GetRolledValue(-10.0f, 0.0f, 360.0f), 350);
    // A range without width has only one value to give.
    EXPECT_EQ(MeshUtils::GetRolledValue(5.0f, 2.0f, 2.0f), 2);
    // For whole numbers both ends belong to the range, so 0 to 7 has eight values and 8 rolls over
    // to 0.
    EXPECT_EQ(MeshUtils::GetRolledValue(8, 0, 7), 0);
    EXPECT_EQ(MeshUtils::GetRolledValue(-1, 0, 7), 7);
    EXPECT_EQ(MeshUtils::GetRolledValue(7, 0, 7), 7);
}

TEST(MeshUtils, LaysARibbonAlongAPath) {
    const Ptr<engine::Mesh> two =
        MeshUtils::CreatePathMesh({{0, 0, 0}, {4, 0, 0}}, 2, MeshUtils::Position::Center, false);
    // Two vertices for each point of the path, and two triangles for each piece between points.
    EXPECT_EQ(two->Vertices().size(), 4u);
    EXPECT_EQ(two->Triangles().size(), 6u);
    // Vertex 2 is the first of the second point: 4 counted before the path begins and 4 for the
    // piece itself make 8.
    EXPECT_EQ(two->UVs()[2], float2(0, 8)) << "the first point already has the length of its made-up previous one";
    EXPECT_NEAR(std::abs(two->Vertices()[0].y - two->Vertices()[1].y), 2, 1e-5f);

    // A loop whose last point is its first gets none appended.
    const MeshUtils::Path square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
    // Four points give 8 vertices; one more point to close the loop would have made it 10.
    EXPECT_EQ(MeshUtils::CreatePathMesh(square, 1, MeshUtils::Position::Inside, true)->Vertices().size(), 8u);
    const Ptr<engine::Mesh> shaded = MeshUtils::CreatePathMesh(
        {{0, 0, 0}, {1, 2, 0}, {2, 4, 0}}, 1, MeshUtils::Position::Outside, false, {}, float4(0, 0, 0, 1), float4(1));
    EXPECT_EQ(shaded->Colors()[0], float4(0, 0, 0, 1));
    // The middle point lies at half the length, so its color is halfway between the two ends.
    EXPECT_EQ(shaded->Colors()[2], float4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(shaded->Vertices()[0], float3(0));
}

TEST(MeshUtils, GivesTangentsThatFollowTheTexture) {
    engine::Mesh mesh;
    mesh.SetVertices(std::vector<float3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 0}, {6, 5, 0}, {5, 6, 0}});
    // A triangle without area in the texture would lead to a division by zero, yet its tangents
    // must still be finite and of length 1.
    mesh.SetUVs(std::vector<float2>{{0, 0}, {1, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0}});  // the second has no area in it
    mesh.SetTriangles(std::vector<int>{0, 2, 1, 3, 5, 4});
    MeshUtils::CalculateMeshTangents(mesh, true);
    const auto tangents = mesh.Tangents();
    ASSERT_EQ(tangents.size(), 6u);
    // In the first triangle u grows along x, so the tangent is the x axis.
    EXPECT_LT(glm::distance(float3(tangents[0]), float3(1, 0, 0)), 1e-5f);
    for (const float4& tangent : tangents) {
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(std::isfinite(tangent[i]));
        EXPECT_NEAR(glm::length(float3(tangent)), 1, 1e-5f);
        EXPECT_EQ(std::abs(tangent.w), 1);
    }
}

TEST(MatrixUtils, MovesPointsAndDirectionsBothWays) {
    const float4x4 matrix = MatrixUtils::GetMatrix4X4({1, 2, 3}, engine::EulerDegrees({0, 90, 0}), float3(2));
    const float3 direction(1, 0, 0);
    EXPECT_LT(glm::distance(MatrixUtils::MultiplyVector(matrix, MatrixUtils::TransformDirection(matrix, direction)),
                            direction),
              1e-5f);
    const float3 point(0.5f, -1, 4);
    EXPECT_LT(
        glm::distance(MatrixUtils::InverseTransformPoint(matrix, MatrixUtils::TransformPoint(matrix, point)), point),
        1e-5f);
    EXPECT_LT(glm::distance(MatrixUtils::TransformPoint(matrix, {0, 0, 0}), float3(1, 2, 3)), 1e-6f);
    const engine::LocalToWorld placed{matrix};
    // Only position and rotation are taken over, and the scale is the one given. The x axis turned
    // by 90 degrees about y is (0, 0, -1), which leads to (1, 2, 2); with the old scale of 2 it
    // would be (1, 2, 1).
    EXPECT_LT(glm::distance(MatrixUtils::TransformPoint(MatrixUtils::GetMatrix4X4(placed, float3(1)), {1, 0, 0}),
                            float3(1, 2, 2)),
              1e-5f);
}

TEST(DotsUtils, RunsEveryJobOfACombination) {
    std::vector<int> done(50);
    std::vector<Action> jobs;
    // Each job writes only its own element, so the result does not depend on the order in which
    // the jobs run.
    for (size_t i = 0; i < done.size(); ++i) jobs.push_back([&done, i] { done[i] = int(i); });
    DotsUtils::CombineDependencies(std::move(jobs))();
    for (size_t i = 0; i < done.size(); ++i) EXPECT_EQ(done[i], int(i));
}

// Creating an entity needs the world of a running application, which the fixture provides.
class MeshEntityTest : public Testing::LevelFixture {};

TEST_F(MeshEntityTest, AnEntityWithAMeshIsDrawnInTheWorldWithoutShadows) {
    const auto mesh = MeshUtils::CreatePathMesh({{0, 0, 0}, {4, 0, 0}}, 2, MeshUtils::Position::Center, false);
    const engine::Entity entity = MeshUtils::CreateEntityWithMesh(mesh, New<engine::Material>("Unlit"));
    const auto& rendering = Ecs::Entities().Get<engine::MeshRendering>(entity);
    EXPECT_EQ(rendering.mesh, mesh);
    EXPECT_FALSE(rendering.castShadows);
    EXPECT_FALSE(rendering.receiveShadows);
    EXPECT_EQ(rendering.layer, engine::LAYER_WORLD);
    EXPECT_TRUE(Ecs::Entities().Has<engine::LocalToWorld>(entity));
}

}  // namespace
}  // namespace Tolvex
