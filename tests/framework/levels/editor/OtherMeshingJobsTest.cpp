#include <gtest/gtest.h>

#include "framework/levels/meshing/OtherMeshingJobs.h"

namespace Testing {
namespace {

using namespace Tolvex;

constexpr float SPACING = 0.5555556f;
constexpr int RESOLUTION = 14;
const float3 CENTER(3.6f, 3.7f, 3.5f);

/// The points of a chunk and a density byte for each, full inside a ball or a box and fading over one spacing.
struct Field {
    explicit Field(const std::function<float(float3)>& distance) {
        for (int z = 0; z < RESOLUTION; ++z) {
            for (int y = 0; y < RESOLUTION; ++y) {
                for (int x = 0; x < RESOLUTION; ++x) {
                    const float3 point = float3(x, y, z) * SPACING;
                    points.push_back(point);
                    const float value = std::clamp(0.5f - distance(point) / SPACING, 0.0f, 1.0f);
                    bytes.push_back(static_cast<uint8_t>(std::lround(value * 255)));
                }
            }
        }
    }

    std::vector<float3> points;
    Bytes bytes;
};

float Ball(float3 point) {
    return glm::distance(point, CENTER) - 2.3f;
}

float Box(float3 point) {
    const float3 outside = glm::abs(point - CENTER) - float3(2.1f, 1.6f, 2.4f);
    return glm::length(glm::max(outside, 0.0f)) + std::min(std::max(outside.x, std::max(outside.y, outside.z)), 0.0f);
}

TEST(OtherMeshingJobsTest, MarchingCubesMakesAClosedWeldedSurfaceNearTheField) {
    for (const auto& distance : {Ball, Box}) {
        const Field field(distance);
        const float3 offset(10, 0, 0);
        const ChunkMesh mesh = TriangulationJob{field.points, field.bytes, offset, int3(RESOLUTION), 0.5f}.Execute();
        ASSERT_TRUE(mesh.HasSurface());
        ASSERT_EQ(mesh.m_triangles.size() % 3, 0u);
        std::map<std::pair<int, int>, int> runs;
        for (size_t i = 0; i < mesh.m_triangles.size(); i += 3) {
            for (int corner = 0; corner < 3; ++corner) {
                const int from = mesh.m_triangles[i + corner];
                const int to = mesh.m_triangles[i + (corner + 1) % 3];
                if (from != to) ++runs[{std::min(from, to), std::max(from, to)}];
            }
        }
        for (const auto& [edge, count] : runs) ASSERT_EQ(count % 2, 0) << edge.first << " " << edge.second;
        for (const float3& vertex : mesh.m_vertices) ASSERT_LT(std::abs(distance(vertex - offset)), SPACING);
        EXPECT_EQ(mesh.m_vertices.size(), mesh.m_normals.size());
    }
}

TEST(OtherMeshingJobsTest, DualContouringPlacesVerticesWithinACellPointingIntoTheSolid) {
    for (const auto& distance : {Ball, Box}) {
        const Field field(distance);
        const ChunkMesh mesh = MeshingJob{field.points, field.bytes, {}, int3(RESOLUTION)}.Execute();
        ASSERT_TRUE(mesh.HasSurface());
        ASSERT_EQ(mesh.m_triangles.size(), mesh.m_vertices.size()) << "no vertex is shared";
        size_t inward = 0;
        for (size_t i = 0; i < mesh.m_vertices.size(); ++i) {
            ASSERT_LT(std::abs(distance(mesh.m_vertices[i])), SPACING);
            inward += glm::dot(mesh.m_normals[i], CENTER - mesh.m_vertices[i]) > 0;
        }
        EXPECT_GT(inward, mesh.m_vertices.size() * 9 / 10);
    }

    const Field empty([](float3) { return 5.0f; });
    EXPECT_FALSE((MeshingJob{empty.points, empty.bytes, {}, int3(RESOLUTION)}.Execute().HasSurface()));
    const Field full([](float3) { return -5.0f; });
    EXPECT_FALSE((TriangulationJob{full.points, full.bytes, {}, int3(RESOLUTION)}.Execute().HasSurface()));
    const Field ball(Ball);
    EXPECT_FALSE((ManifoldDualContouring{ball.points, ball.bytes, {}, int3(RESOLUTION)}.Execute().HasSurface()));
}

TEST(OtherMeshingJobsTest, TheHelpersFindCrossingsAndTheGradientOfACell) {
    EXPECT_FLOAT_EQ(MeshingJob::Intersect(0.8f, 0.6f), 0.75f);
    EXPECT_FLOAT_EQ(MeshingJob::Intersect(0, 0), 0.5f);
    const MeshingJob::Corner corners[8] = {{0, 0, 0, 0}, {1, 0, 0, 1}, {0, 1, 0, 0}, {1, 1, 0, 1},
                                           {0, 0, 1, 0}, {1, 0, 1, 1}, {0, 1, 1, 0}, {1, 1, 1, 1}};
    EXPECT_EQ(MeshingJob::GetNormal(corners), float3(1, 0, 0));
}

}  // namespace
}  // namespace Testing
