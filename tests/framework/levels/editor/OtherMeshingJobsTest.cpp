/*
 * Checks the chunk meshing jobs against shapes with a known distance function: a ball or a box is
 * sampled on a grid, turned to density bytes and given to a job, and the vertices that come back
 * are measured with the same function. The marching cubes table is tested apart from the jobs,
 * first by what must hold for the surface of every corner mask, then against a few fixed rows. Two
 * helpers of the dual contouring job are called directly.
 */
#include <gtest/gtest.h>

#include "framework/levels/meshing/MarchingTables.h"
#include "framework/levels/meshing/OtherMeshingJobs.h"

namespace Testing {
namespace {

using namespace Tolvex;

// The grid runs from 0 to 13 * 0.5555556 = 7.22 on each axis. Both shapes must stay more than half
// a spacing inside it, or their surface would be cut off at the border and not be closed.
constexpr float SPACING = 0.5555556f;
constexpr int RESOLUTION = 14;
const float3 CENTER(3.6f, 3.7f, 3.5f);

/// The points of a chunk and a density byte for each, full inside a ball or a box and fading over one spacing.
struct Field {
    explicit Field(const std::function<float(float3)>& distance) {
        // x runs fastest, then y, then z, so the point (x, y, z) is at x + 14 * (y + 14 * z) in
        // both vectors.
        for (int z = 0; z < RESOLUTION; ++z) {
            for (int y = 0; y < RESOLUTION; ++y) {
                for (int x = 0; x < RESOLUTION; ++x) {
                    const float3 point = float3(x, y, z) * SPACING;
                    points.push_back(point);
                    // The surface itself gives 0.5, stored as 128. A quarter of a spacing outside
                    // gives 0.25, stored as 64, and from half a spacing on the byte stays at 0
                    // outside and 255 inside.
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
    // Positive parts measure how far the point is beyond each pair of sides. At CENTER all three
    // are negative, so the length is 0 and the largest, -1.6, is the result.
    const float3 outside = glm::abs(point - CENTER) - float3(2.1f, 1.6f, 2.4f);
    return glm::length(glm::max(outside, 0.0f)) + std::min(std::max(outside.x, std::max(outside.y, outside.z)), 0.0f);
}

/// A triangle of edges, turned so that its smallest edge comes first, its winding kept.
std::array<int, 3> Turned(int a, int b, int c) {
    // Only rotations are used, as a swap would reverse the winding: (9, 2, 10) becomes (2, 10, 9).
    if (b < a && b < c) return {b, c, a};
    if (c < a && c < b) return {c, a, b};
    return {a, b, c};
}

std::set<std::array<int, 3>> TrianglesOf(std::span<const int> edges) {
    std::set<std::array<int, 3>> triangles;
    for (size_t i = 0; i + 2 < edges.size(); i += 3) triangles.insert(Turned(edges[i], edges[i + 1], edges[i + 2]));
    return triangles;
}

TEST(MarchingTablesTest, EachRowIsAClosedSurfaceAroundItsSolidCornersFacingOut) {
    using namespace MarchingTables;
    // Twice the middle of an edge, so that a face of the cell is a coordinate of 0 or 2.
    const auto middle = [](int edge) {
        return CUBE_CORNERS[EDGE_CONNECTIONS[edge].x] + CUBE_CORNERS[EDGE_CONNECTIONS[edge].y];
    };
    for (int mask = 0; mask < 256; ++mask) {
        const std::span<const int> row = Triangulation(mask);
        ASSERT_EQ(row.size() % 3, 0u) << mask;
        int edges = 0;
        // Collects the edges used as bits, so a missing edge and a surplus one both show. The row
        // 0, 2, 4, 4, 2, 6 gives 1 + 4 + 16 + 64 = 85.
        for (const int edge : row) edges |= 1 << edge;
        EXPECT_EQ(edges, EDGE_TABLE[mask]) << mask;

        std::set<std::pair<int, int>> sides;
        float facing = 0;
        for (size_t i = 0; i < row.size(); i += 3) {
            const int3 a = middle(row[i]), b = middle(row[i + 1]), c = middle(row[i + 2]);
            const float3 normal = glm::cross(float3(b - a), float3(c - a));
            for (int k = 0; k < 3; ++k) {
                // Two neighbours with the same winding run along their common side in opposite
                // directions, so a repeated directed side means a flipped or doubled triangle.
                EXPECT_TRUE(sides.emplace(row[i + k], row[i + (k + 1) % 3]).second) << mask << " winds a side twice";
                const int2 ends = EDGE_CONNECTIONS[row[i + k]];
                const int solid = (mask >> ends.x & 1) ? ends.x : ends.y;
                // The vector goes from the middle of the edge to its solid end, in doubled
                // coordinates. It is summed over the row, so only the total has to point away from
                // the solid.
                facing += glm::dot(normal, float3(2 * CUBE_CORNERS[solid] - middle(row[i + k])));
            }
        }
        for (const auto& [from, to] : sides) {
            // A side that is also run in reverse lies between two triangles of the row. The rest
            // form the border, which must lie on the faces of the cell for the next cell to
            // continue it.
            if (sides.contains({to, from})) continue;
            const int3 ends[] = {middle(from), middle(to)};
            // Both ends share a coordinate of 0 or 2, so they are on one face. Sharing a 1 only
            // puts them both on a plane through the middle.
            const bool onAFace = glm::any(glm::equal(ends[0], ends[1]) && glm::notEqual(ends[0] % 2, int3(1)));
            EXPECT_TRUE(onAFace) << mask << ": an open side " << from << "-" << to << " crosses the cell";
        }
        if (!row.empty()) {
            EXPECT_LT(facing, 0) << mask << " faces into the solid";
        }
    }

    // Rows of the classic table where a quadrilateral or hexagon could be cut along another diagonal.
    const std::pair<int, std::vector<int>> classic[] = {
        {6, {9, 2, 10, 0, 2, 9}},
        {23, {2, 10, 9, 2, 9, 7, 2, 7, 3, 7, 9, 4}},
        {87, {7, 3, 9, 7, 9, 4, 3, 2, 9, 5, 9, 6, 2, 6, 9}},
        {102, {0, 2, 4, 4, 2, 6}},
        {150, {4, 11, 8, 4, 6, 11, 0, 2, 9, 2, 10, 9}},
    };
    // The checks above accept either diagonal of a quadrilateral, this one does not. The order of
    // triangles and their first edge are still free.
    for (const auto& [mask, edges] : classic) EXPECT_EQ(TrianglesOf(Triangulation(mask)), TrianglesOf(edges)) << mask;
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
                // A triangle with a repeated index has a side of no length, which is not counted.
                if (from != to) ++runs[{std::min(from, to), std::max(from, to)}];
            }
        }
        // An even count leaves no open border, and still lets four triangles meet at one edge.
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
            // Adds 1 for each normal within a right angle of the direction to the center; more
            // than nine in ten must be.
            inward += glm::dot(mesh.m_normals[i], CENTER - mesh.m_vertices[i]) > 0;
        }
        EXPECT_GT(inward, mesh.m_vertices.size() * 9 / 10);
    }

    const Field empty([](float3) { return 5.0f; });
    // The extra parentheses keep the commas within the braces from splitting the macro's argument.
    EXPECT_FALSE((MeshingJob{empty.points, empty.bytes, {}, int3(RESOLUTION)}.Execute().HasSurface()));
    const Field full([](float3) { return -5.0f; });
    EXPECT_FALSE((TriangulationJob{full.points, full.bytes, {}, int3(RESOLUTION)}.Execute().HasSurface()));
    const Field ball(Ball);
    EXPECT_FALSE((ManifoldDualContouring{ball.points, ball.bytes, {}, int3(RESOLUTION)}.Execute().HasSurface()));
}

TEST(OtherMeshingJobsTest, TheHelpersFindCrossingsAndTheGradientOfACell) {
    EXPECT_FLOAT_EQ(MeshingJob::Intersect(0.8f, 0.6f), 0.75f);
    // Equal values must give the middle, not the result of a division by zero.
    EXPECT_FLOAT_EQ(MeshingJob::Intersect(0, 0), 0.5f);
    // The fourth number equals the first in each corner, so it grows along x alone and the normal
    // is exactly (1, 0, 0).
    const MeshingJob::Corner corners[8] = {{0, 0, 0, 0}, {1, 0, 0, 1}, {0, 1, 0, 0}, {1, 1, 0, 1},
                                           {0, 0, 1, 0}, {1, 0, 1, 1}, {0, 1, 1, 0}, {1, 1, 1, 1}};
    EXPECT_EQ(MeshingJob::GetNormal(corners), float3(1, 0, 0));
}

}  // namespace
}  // namespace Testing
