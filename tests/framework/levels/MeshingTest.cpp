/*
 * Follows voxel bytes on their way to chunk meshes and colliders, first stage by stage and then as
 * a whole. Helpers sample a function of the grid point into a layer of bytes, and the contouring
 * job turns that layer into a mesh. Vertex placement, welding, crease splitting and collider
 * choice get small inputs made by hand, so that their results can be worked out on paper. The
 * optimization job changes the mesh it is given, so a comparison needs a copy taken before it. The
 * last test generates a rolling ground with one thread and with eight and expects equal meshes.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Mesh.h"
#include "engine/jobs/Jobs.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "framework/levels/meshing/DualContouringJob.h"
#include "framework/levels/meshing/GeneratedChunkData.h"
#include "framework/levels/meshing/HermiteData.h"
#include "framework/levels/meshing/MeshOptimizationJob.h"
#include "framework/levels/voxels/ArrayUtils.h"
#include "framework/levels/voxels/ChunkData.h"
#include "framework/levels/voxels/MarchingUtils.h"

namespace Tolvex {
namespace {

using MarchingUtils::SetDensityAndMaterial;
using Voxels = std::function<uint8_t(int3 point)>;

// Two of the 20 points on an axis belong to the next chunk as well, so 18 spacings, not 19, fill
// the chunk's size of 10.
constexpr float SPACING = 10.0f / 18;
// LayerOf also passes 20 to To1D as a plain number and takes its length from
// ChunkData::POINT_COUNT, so a new resolution has to reach all of these.
constexpr int RESOLUTION = 20;
/// The height of point y of chunk 0, from the chunk's centre.
constexpr float PointY(float y) {
    // The grid reaches half a spacing past the chunk at both ends: point 0 lies at -5.278, point
    // 19 at 5.278, and 9.5 at the centre, 0.
    return -5 - SPACING / 2 + y * SPACING;
}

Bytes LayerOf(const Voxels& voxels) {
    Bytes layer(ChunkData::POINT_COUNT);
    ArrayUtils::ForEachPoint(int3(RESOLUTION),
                             [&](int3 point) { layer[ArrayUtils::To1D(point, 20, 20)] = voxels(point); });
    return layer;
}

/// Meshes a layer of chunk 0, as the volume does, without the later jobs.
ChunkMesh Contour(const Voxels& voxels, uint8_t hardEdgeMaterials = 0) {
    const Bytes layer = LayerOf(voxels);
    return DualContouringJob{.m_densities = layer,
                             .m_offset = {},
                             .m_chunkResolution = int3(RESOLUTION),
                             .m_chunkCoordinate = {},
                             .m_chunkSize = float3(10),
                             .m_pointSpacing = float3(SPACING),
                             .m_hardEdgeMaterials = hardEdgeMaterials}
        .Execute();
}

Voxels Slab(int top, uint8_t below, uint8_t above = 0) {
    // The lambda outlives this call, so it captures by value; references to the parameters would
    // dangle.
    return [=](int3 point) { return point.y <= top ? below : above; };
}

template <class Vector>
bool AllFinite(const std::vector<Vector>& vectors) {
    // length() is static in the GLM vectors, so one template serves both UVs and normals. An empty
    // list counts as finite, so a test has to check separately that there is a mesh.
    return std::ranges::all_of(vectors, [](const Vector& vector) {
        for (int i = 0; i < Vector::length(); ++i) {
            if (!std::isfinite(vector[i])) return false;
        }
        return true;
    });
}

// Makes two index lists comparable when only the order of their triangles differs. The order of
// corners inside a triangle is kept, so a turned or flipped triangle still counts as a difference.
std::vector<int3> SortedTriangles(const ChunkMesh& mesh) {
    std::vector<int3> triangles = engine::IndexTriples(mesh.m_triangles);
    std::ranges::sort(triangles, [](int3 a, int3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
    return triangles;
}

TEST(DualContouring, PutsTheSurfaceWhereTheSignedDensityIsZero) {
    const uint8_t FULL = SetDensityAndMaterial(31, 0);
    struct Case {
        const char* name;
        uint8_t below, above;
        std::optional<float> height;
    };
    // A stored density d stands for 1 - 2d / 31, negative inside: 31 gives -1, 16 gives -1/31, 15
    // gives 1/31 and 0 gives 1. The surface lies where the line between two neighbours passes
    // zero. From -1 at point 9 to 1/31 at point 10 that is after 1 / (1 + 1/31) = 0.969 of the
    // spacing.
    const Case cases[] = {
        {"full below, empty above", FULL, 0, PointY(9.5f)},
        {"16 is inside and 15 outside", SetDensityAndMaterial(16, 0), SetDensityAndMaterial(15, 0), PointY(9.5f)},
        {"zero lies at 15.5 of 31", FULL, SetDensityAndMaterial(15, 0), PointY(9 + 1 / (1 + 1 / 31.0f))},
        {"all outside", SetDensityAndMaterial(15, 0), 0, {}},
        {"all inside", FULL, FULL, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ChunkMesh mesh = Contour(Slab(9, test.below, test.above));
        if (!test.height) {
            EXPECT_FALSE(mesh.HasSurface());
            continue;
        }
        // A vertex in each of the 19 × 19 cells of the plane, and a quad for each edge that has four of them: the
        // edges in the chunk's border planes have not.
        EXPECT_EQ(mesh.m_vertices.size(), 19u * 19);
        EXPECT_EQ(mesh.m_triangles.size(), 18u * 18 * 2 * 3);
        for (const float3& vertex : mesh.m_vertices) ASSERT_NEAR(vertex.y, *test.height, 1e-4f);
        for (const float3& normal : mesh.m_normals) ASSERT_NEAR(normal.y, 1, 1e-5f);
        for (size_t i = 0; i < mesh.m_vertices.size(); ++i) {
            ASSERT_FLOAT_EQ(mesh.m_UVs[i].x, mesh.m_vertices[i].x / 5);
            ASSERT_EQ(mesh.m_colors[i], float4(1, 0, 0, 0));
        }
    }
}

TEST(DualContouring, WeighsEachVertexByTheMaterialOfItsDensestCorner) {
    // Every cell of the surface has a corner of material 6 that is denser than its others. 6 is in the second channel.
    const ChunkMesh mesh = Contour([](int3 point) {
        // The surface runs between points 9 and 10, so only the row at 9 gives its cells inside
        // corners. Two neighbours in x always include an even one, with density 31 and material 6,
        // against 20 for the odd one. Material 6 is component 6 - 4 = 2 of m_colors2.
        if (point.y != 9) return point.y < 9 ? SetDensityAndMaterial(31, 2) : uint8_t(0);
        return point.x % 2 == 0 ? SetDensityAndMaterial(31, 6) : SetDensityAndMaterial(20, 2);
    });
    ASSERT_TRUE(mesh.HasSurface());
    for (size_t i = 0; i < mesh.m_vertices.size(); ++i) {
        ASSERT_EQ(mesh.m_colors[i], float4(0, 0, 0, 0));
        ASSERT_EQ(mesh.m_colors2[i], float4(0, 0, 1, 0));
    }
}

TEST(DualContouring, DrawsSoftSidesInByACellAndKeepsHardOnesOnTheGrid) {
    // A ledge that ends at depth point 9; the densest corner of each cell is material 1.
    const auto ledge = [](int3 point) {
        return point.y <= 9 && point.z <= 9 ? SetDensityAndMaterial(31, 1) : uint8_t(0);
    };
    // The chunk is a cube, so PointY serves for depth too. The density crosses zero at depth 0,
    // between points 9 and 10; the hard side is expected at 0.278 and the soft one at -0.278, a
    // whole spacing apart.
    const float farFace = PointY(10), nearFace = PointY(9);
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard" : "soft");
        // Bit 1 of the mask makes material 1 hard.
        const ChunkMesh mesh = Contour(ledge, hard ? 0b10 : 0);
        int sides = 0;
        for (size_t i = 0; i < mesh.m_vertices.size(); ++i) {
            const float3 normal = mesh.m_normals[i];
            if (hard) {
                // The absolute components of a unit vector add up to 1 only when it lies along an
                // axis; a diagonal one gives 1.41.
                ASSERT_EQ(glm::dot(glm::abs(normal), float3(1)), 1) << "an axis vector";
            }
            // Leaves out the top of the ledge and the bend between top and side. The count after
            // the loop keeps the test from passing when no vertex gets this far.
            if (normal.z < 0.9f) continue;
            ++sides;
            EXPECT_NEAR(mesh.m_vertices[i].z, hard ? farFace : nearFace, 1e-4f);
        }
        EXPECT_GT(sides, 10);
    }
}

TEST(HermiteData, PlacesAVertexByEachOfItsRules) {
    using namespace HermiteData;
    // Without crossings a mean would be 0 / 0, so each rule has to answer zero instead of NaN.
    EXPECT_EQ(SchmitzVertexFromHermiteData({}, 0.01f), float3(0));
    EXPECT_EQ(WeightedVertexPlacement({}, 0.01f), float3(0));
    EXPECT_EQ(RoundedVertexFromHermiteData({}), float3(0));

    // A floor at y = 1 and a wall at x = 2 meet in a corner, which the mean misses and the walks find.
    const std::array<Crossing, 4> corner{
        {{{0, 1, 0}, {0, 1, 0}}, {{1, 1, 0}, {0, 1, 0}}, {{2, 0, 0}, {1, 0, 0}}, {{2, -1, 0}, {1, 0, 0}}}};
    // The mean of x is (0 + 1 + 2 + 2) / 4 = 1.25 and of y (1 + 1 + 0 - 1) / 4 = 0.25. The corner
    // itself is (2, 1, 0).
    EXPECT_EQ(RoundedVertexFromHermiteData(corner), float3(1.25f, 0.25f, 0));
    for (const float3& placed : {SchmitzVertexFromHermiteData(corner, 1e-6f), WeightedVertexPlacement(corner, 1e-3f),
                                 WeightedVertexPlacementWithSpikiness(corner, 1e-3f, 2)}) {
        EXPECT_LT(glm::distance(placed, float3(2, 1, 0)), 0.02f);
    }
    EXPECT_EQ(FlattenedVertexPlacement(corner, 0).z, 0);
    EXPECT_EQ(float2(FlattenedVertexPlacement(corner, 0)), float2(1.25f, 0.25f));
    // The position is itself a crossing, where a weight of one over the distance would be
    // infinite; the crossing is the answer.
    EXPECT_EQ(SmoothPosition({0, 1, 0}, corner), float3(0, 1, 0));
    EXPECT_LT(glm::distance(SmoothPosition({0.5f, 2, 0}, std::span(corner).first(2)), float3(0.5f, 1, 0)), 1e-6f);
    // The distances are 2 and √5, so the weights are 0.5 and 0.4472, and x is 0.4472 / 0.9472 =
    // 0.4721.
    EXPECT_LT(glm::distance(SmoothPosition({0, 3, 0}, std::span(corner).first(2)), float3(0.4721f, 1, 0)), 1e-3f)
        << "the nearer counts more";
    EXPECT_FLOAT_EQ(CubicInterpolation(1, 3, 0.5f), 2 * 0.125f + 0.25f + 0.5f);

    // The gradient of a cell filled below its middle points up; a hard cell gets only its main axis.
    const CornerValues floor{-1, -1, 1, 1, -1, -1, 1, 1};
    // The second bit of a corner's index is its y: corners 0, 1, 4 and 5 are the lower, filled
    // ones.
    EXPECT_LT(glm::distance(CalculateNormal(floor, float3(0.5f)), float3(0, 1, 0)), 1e-6f);
    EXPECT_EQ(CalculateNormal(CornerValues{}, float3(0.5f)), float3(0));
    EXPECT_EQ(ConvertToDominantAxis({0.5f, -0.7f, 0.7f}), float3(0, 0, 1)) << "a tie goes to the later axis";
    EXPECT_EQ(ConvertToDominantAxis({-0.9f, 0.1f, 0}), float3(-1, 0, 0));
    EXPECT_EQ(ConvertToDominantAxis({}), float3(0));
    // Unclamped, y = 2 would carry the line from -1 to 1 on to 3.
    EXPECT_EQ(InterpolateDensity(floor, {0.3f, 2, 0.3f}), 1) << "clamped to the cell";
}

TEST(VertexWelder, JoinsPositionsThatAgreeToATenthTowardsZero) {
    // Weld returns the vertex index and whether it is new, and each call depends on those before
    // it. The key is each coordinate times ten with its fraction cut off: 0.05 and -0.05 both give
    // 0, while 0.15 gives 1 and -0.15 gives -1.
    VertexWelder welder;
    EXPECT_EQ(welder.Weld({0.05f, 1.01f, 2}), std::pair(0, true));
    EXPECT_EQ(welder.Weld({-0.05f, 1.09f, 2}), std::pair(0, false));  // the key cell around zero is twice as wide
    EXPECT_EQ(welder.Weld({0.15f, 1.01f, 2}), std::pair(1, true));
    EXPECT_EQ(welder.Weld({-0.15f, 1.01f, 2}), std::pair(2, true));
}

/// Two triangles for each quad of corners, all facing up before they bend.
ChunkMesh Strip(std::span<const float> anglesInDegrees) {
    ChunkMesh mesh;
    float3 at;
    const auto addPair = [&] {
        mesh.AddVertex(at, {}, 0, {});
        mesh.AddVertex(at + float3(0, 0, 1), {}, 0, {});
    };
    addPair();
    for (const float angle : anglesInDegrees) {
        // Each angle is the slope of its own quad against the x axis, not a bend from the quad
        // before. A list of n angles gives 2n + 2 vertices and 2n triangles.
        at += float3(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), 0);
        addPair();
        // The indices count back from the end, so the new pair must have been added already. The
        // corner order makes a flat quad face up: its edge along +z crossed with its edge along +x
        // is +y.
        const int next = static_cast<int>(mesh.m_vertices.size()) - 2, previous = next - 2;
        mesh.m_triangles.insert(mesh.m_triangles.end(), {previous, previous + 1, next, next, previous + 1, next + 1});
    }
    return mesh;
}

TEST(MeshOptimization, LeavesAFlatPatchWholeAndProjectsItFromAbove) {
    const float3 offset(-10, 0, 0);
    ChunkMesh mesh = Contour(Slab(9, SetDensityAndMaterial(31, 0)));
    for (float3& vertex : mesh.m_vertices) vertex += offset;
    const ChunkMesh before = mesh;

    MeshOptimizationJob{offset}.Execute(mesh);
    EXPECT_EQ(mesh.m_vertices, before.m_vertices);
    EXPECT_EQ(SortedTriangles(mesh), SortedTriangles(before));
    for (size_t i = 0; i < mesh.m_vertices.size(); ++i) {
        const float3 inChunk = mesh.m_vertices[i] - offset;
        // Seen from above, z becomes the first coordinate and x the second. The job has to take
        // the offset off again, or the second would be wrong by 10 / 5 = 2.
        ASSERT_NEAR(mesh.m_UVs[i].x, inChunk.z / 5, 1e-6f);
        ASSERT_NEAR(mesh.m_UVs[i].y, inChunk.x / 5, 1e-6f);
    }
}

TEST(MeshOptimization, SplitsTheVerticesOnCreasesByTheSeedsAxis) {
    // 40 degrees from the seed's axis joins it; 50 does not, though only 10 from the triangle before.
    ChunkMesh mesh = Strip(std::array{0.0f, 40.0f, 50.0f});
    MeshOptimizationJob{}.Execute(mesh);

    ASSERT_EQ(mesh.m_triangles.size(), 18u);
    EXPECT_EQ(mesh.m_vertices.size(), 8u + 4);  // the crease's two vertices, once for each side
    const std::span last(mesh.m_triangles.end() - 6, mesh.m_triangles.end());
    for (const int vertex : last) {
        if (vertex >= 8) {
            EXPECT_NEAR(mesh.m_normals[vertex].y, std::cos(glm::radians(50.0f)), 1e-5f);
        }
    }
    // The last quad's corners are 4, 5, 6 and 6, 5, 7 before the split. Vertex 4 occurs once and
    // vertex 5 twice on the crease, which makes three replaced indices.
    EXPECT_EQ(std::ranges::count_if(last, [](int vertex) { return vertex >= 8; }), 3);
    // The crease's copies on the near side are not shared with the far side.
    std::set<int> nearSide(mesh.m_triangles.begin(), mesh.m_triangles.end() - 6);
    for (const int vertex : last) {
        if (vertex >= 8) {
            EXPECT_FALSE(nearSide.contains(vertex));
        }
    }
}

TEST(MeshOptimization, GivesEveryFaceOfABoxItsOwnCorners) {
    ChunkMesh mesh;
    for (int corner = 0; corner < 8; ++corner)
        mesh.AddVertex(float3(corner & 1, corner >> 1 & 1, corner >> 2 & 1), {}, 0, {});
    // Each face as two triangles, facing out.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& face : faces)
        mesh.m_triangles.insert(mesh.m_triangles.end(), {face[0], face[1], face[2], face[0], face[2], face[3]});

    MeshOptimizationJob{}.Execute(mesh);
    // Each of the 8 corners lies on three faces and gets a copy for each, which makes 24. The
    // originals stay in the list, but no triangle refers to them, so the used indices start at 8.
    EXPECT_EQ(mesh.m_vertices.size(), 8u + 6 * 4);
    std::set<int> used(mesh.m_triangles.begin(), mesh.m_triangles.end());
    EXPECT_EQ(used.size(), 24u);
    EXPECT_EQ(*used.begin(), 8);
    for (const int vertex : used) EXPECT_EQ(glm::dot(glm::abs(mesh.m_normals[vertex]), float3(1)), 1);
}

TEST(MeshOptimization, GivesATriangleWithoutAreaNoNonsense) {
    ChunkMesh mesh = Strip(std::array{0.0f});
    // Vertices 4 and 5 coincide and belong to no other triangle. The cross product of their
    // triangle is zero, and normalizing it plainly would give NaN. The triangle is kept, hence
    // nine indices.
    mesh.AddVertex({0.5f, 0, 0}, {}, 0, {});
    mesh.AddVertex({0.5f, 0, 0}, {}, 0, {});
    mesh.m_triangles.insert(mesh.m_triangles.end(), {0, 4, 5});  // shares no edge, has no area

    MeshOptimizationJob{}.Execute(mesh);
    EXPECT_EQ(mesh.m_triangles.size(), 9u);
    EXPECT_TRUE(AllFinite(mesh.m_normals));
    EXPECT_TRUE(AllFinite(mesh.m_UVs));
    EXPECT_TRUE(AllFinite(engine::CalculateNormals(mesh.m_vertices, mesh.m_triangles)));
}

TEST(ColliderJob, TakesAllTrianglesOrThoseThatCrossTheMiddleDepth) {
    ChunkMesh mesh;
    // Only the first and last triangles have corners on both sides of depth 0. The second touches
    // the plane and the third lies in it, and neither counts as crossing.
    const float depths[][3] = {{-0.3f, 0, 0.4f}, {0, 0.2f, 0.5f}, {0, 0, 0}, {-1, -0.5f, 2}};
    for (const auto& triangle : depths) {
        for (int corner = 0; corner < 3; ++corner) {
            mesh.m_triangles.push_back(static_cast<int>(mesh.m_vertices.size()));
            mesh.AddVertex({corner == 1, corner == 2, triangle[corner]}, {}, 0, {});
        }
    }
    const auto trianglesOf = [&](VoxelMeshColliderType type) -> int {
        // A null collider becomes -1, which sets "no collider" apart from one with no triangles.
        // The mesh is captured by reference, so later calls see the erased triangles.
        const engine::ColliderPtr collider = GenerateColliderJob{type}.Execute(mesh);
        return collider ? static_cast<int>(dynamic_cast<const engine::MeshCollider&>(*collider).TriangleCount()) : -1;
    };
    EXPECT_EQ(trianglesOf(VoxelMeshColliderType::Full), 4);
    EXPECT_EQ(trianglesOf(VoxelMeshColliderType::Stripped), 2);
    EXPECT_EQ(trianglesOf(VoxelMeshColliderType::None), -1);

    // The tail goes first, while index 9 still begins the fourth triangle. What is left are the
    // two triangles that do not cross.
    mesh.m_triangles.erase(mesh.m_triangles.begin() + 9, mesh.m_triangles.end());
    mesh.m_triangles.erase(mesh.m_triangles.begin(), mesh.m_triangles.begin() + 3);
    EXPECT_EQ(trianglesOf(VoxelMeshColliderType::Stripped), -1);
    EXPECT_EQ(trianglesOf(VoxelMeshColliderType::Full), 2);
    EXPECT_EQ(GenerateColliderJob{VoxelMeshColliderType::Full}.Execute(ChunkMesh()), nullptr);
}

TEST(GenerateChunks, FacesTheGroundUpAndDoesNotDependOnTheThreads) {
    VoxelFeatureDescription grid("track", int3(10), int3(20), 2, 2);
    grid.SetLayerDescription(0, {.m_colliderType = VoxelMeshColliderType::Full});
    VoxelVolumeData volume(grid);
    volume.InitArrays(8);
    std::vector<LayerKey> keys;
    for (int x = 0; x < 6; ++x) {
        const LayerKey key(x, 0, 0, 0);
        keys.push_back(key);
        const Bytes hill = LayerOf([x](int3 point) {
            // Neighbouring chunks are 18 points apart, so the wave runs on across their borders.
            // The height stays between 4 and 13.9, inside the 20 points, so each chunk has a
            // surface.
            const float height = 8 + 4 * std::sin(0.3f * float(point.x + 18 * x)) + 0.1f * float(point.z);
            const float depth = std::clamp(height - float(point.y), -1.0f, 1.0f);
            // Maps depth -1 to density 0 and depth 1 to 31. At the surface 15.5 rounds up to 16,
            // which is inside.
            return SetDensityAndMaterial(static_cast<int>(std::lround(15.5f * (1 + depth))), x % 8);
        });
        std::ranges::copy(hill, volume.Slot(volume.GetOrCreateLayer(key, 0)).begin());
    }
    keys.push_back({0, 0, 0, 1});  // a layer without a slot
    keys.push_back({1, 0, 0, 5});  // and one without settings
    // Gives layer 5 a slot, so that only its missing settings can leave it out: the grid describes
    // just layers 0 and 1.
    volume.GetOrCreateLayer({1, 0, 0}, 5);

    std::vector<GeneratedChunkData> one, many;
    engine::WithThreads(1, [&] { one = GenerateChunks(volume, keys); });
    engine::WithThreads(8, [&] { many = GenerateChunks(volume, keys); });
    ASSERT_EQ(one.size(), 6u);
    ASSERT_EQ(many.size(), 6u);
    for (size_t i = 0; i < one.size(); ++i) {
        SCOPED_TRACE(i);
        // The results keep the order of the keys, whichever thread finishes first.
        EXPECT_EQ(one[i].m_coordinate, int3(keys[i]));
        EXPECT_TRUE(one[i].HasSurface());
        EXPECT_TRUE(static_cast<const ChunkMesh&>(one[i]) == static_cast<const ChunkMesh&>(many[i]));
        EXPECT_TRUE(one[i].m_collider);
        EXPECT_TRUE(AllFinite(one[i].m_normals));
        float up = 0;
        for (const float3& normal : one[i].m_normals) up += normal.y;
        // Triangles wound the wrong way would turn this mean negative.
        EXPECT_GT(up / float(one[i].m_normals.size()), 0.5f);
    }
}

}  // namespace
}  // namespace Tolvex
