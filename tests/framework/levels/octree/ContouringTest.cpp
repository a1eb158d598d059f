#include "framework/levels/octree/ADC3D.h"
#include "framework/levels/octree/MDC3D.h"
#include "framework/levels/octree/Shapes.h"
#include "framework/levels/octree/SimplexNoise.h"
#include "support/engine/LogCapture.h"

namespace Tolvex::Contouring {
namespace {

using Field = float (*)(float3);
constexpr float NO_MERGING = -1;

float Ball(float3 point) {
    return glm::distance(point, float3(15.3f)) - 9;
}

float Box(float3 point) {
    return Shapes::Cube(float3(15.3f), {15, 10, 12}, point);
}

Sampler SamplerOf(Field field) {
    return {DensityImage(int3(Sampler::RESOLUTION + 1), field), 1};
}

/// Every edge is run along as often in one direction as in the other; in a manifold mesh, exactly once.
template <class Mesher>
void ExpectClosed(const Mesher& mesher, bool manifold) {
    const std::vector<int>& indices = mesher.IndexBuffer();
    ASSERT_FALSE(indices.empty());
    std::map<std::pair<int, int>, int> uses;
    for (size_t i = 0; i < indices.size(); ++i) ++uses[{indices[i], indices[i - i % 3 + (i + 1) % 3]}];
    for (const auto& [edge, count] : std::map(uses)) {
        ASSERT_EQ(count, (uses[{edge.second, edge.first}]));
        ASSERT_TRUE(count == 1 || !manifold);
    }
}

/// Vertices are not held to their cells, so a few stray where the planes of a cell are nearly parallel.
template <class Mesher>
void ExpectNear(const Mesher& mesher, Field field) {
    const std::set<int> used(mesher.IndexBuffer().begin(), mesher.IndexBuffer().end());
    size_t strays = 0;
    for (const int index : used) {
        const float distance = std::abs(field(mesher.VertexBuffer()[index].position));
        ASSERT_LT(distance, 2);
        strays += distance > 1;
    }
    EXPECT_LE(strays, used.size() / 100);
}

/// Where every edge gives a quad, each is outlined along its four sides from its first vertex: a quad of two triangles
/// (a, b, d) and (a, d, c) as a-b-d-c, and one turned the other way, (a, d, b) and (a, c, d), as a-b-d-c too.
void ExpectQuadOutlines(const MDC3D& mesher) {
    const auto& indices = mesher.IndexBuffer();
    ASSERT_EQ(mesher.WireframeBuffer().size(), indices.size() / 6 * 4);
    for (size_t quad = 0; quad < indices.size() / 6; ++quad) {
        const int* entry = &indices[6 * quad];
        const bool turned = entry[1] == entry[5];
        const std::array<int, 4> corners{entry[0], entry[1], entry[2], entry[turned ? 4 : 5]};
        const std::array<int, 8> segments =
            turned ? std::array{0, 2, 2, 1, 1, 3, 3, 0} : std::array{0, 1, 1, 2, 2, 3, 3, 0};
        const int first = static_cast<int>(4 * quad);
        for (int k = 0; k < 4; ++k) {
            ASSERT_EQ(mesher.WireframeBuffer()[first + k].position, mesher.VertexBuffer()[corners[k]].position) << quad;
        }
        for (int k = 0; k < 8; ++k) ASSERT_EQ(mesher.WireframeIndexBuffer()[8 * quad + k], first + segments[k]) << quad;
    }
}

TEST(ContouringTest, AdaptiveMeshesAreClosedCloseAndShrinkWithTheThreshold) {
    for (const Field field : {Ball, Box}) {
        const Sampler sampler = SamplerOf(field);
        ADC3D mesher;
        mesher.Contour(sampler, NO_MERGING);
        ExpectClosed(mesher, false);
        ExpectNear(mesher, field);

        const size_t full = mesher.IndexBuffer().size();
        mesher.Contour(sampler, 0.5f);
        ExpectClosed(mesher, false);
        EXPECT_LT(mesher.IndexBuffer().size(), full);
    }
}

TEST(ContouringTest, ManifoldMeshesHaveTwoTrianglesAtEveryEdgeAtAnyThreshold) {
    for (const Field field : {Ball, Box}) {
        MDC3D mesher;
        mesher.Contour(SamplerOf(field), NO_MERGING);
        ExpectClosed(mesher, true);
        ExpectNear(mesher, field);
        ExpectQuadOutlines(mesher);

        // The outline of the tree goes down only through cells without vertices: the root.
        std::vector<VertexPositionColor> grid;
        ConstructTreeGrid(*mesher.Tree(), grid);
        const auto children =
            std::ranges::count_if(mesher.Tree()->children, [](const auto& child) { return child != nullptr; });
        EXPECT_EQ(grid.size(), 24u * (1 + children));

        for (const float threshold : {0.5f, 1e6f}) {
            const size_t finer = mesher.IndexBuffer().size();
            mesher.CalculateIndexes(threshold);
            ExpectClosed(mesher, true);
            EXPECT_LT(mesher.IndexBuffer().size(), finer);
        }
    }
}

const OctreeNode& CellAt(const OctreeNode& root, float3 position, int size) {
    const OctreeNode* cell = &root;
    while (cell->size > size) {
        const int3 side = int3(glm::greaterThanEqual(position, cell->position + float(cell->size / 2)));
        cell = cell->children[side.x * 4 + side.y * 2 + side.z].get();
        EXPECT_TRUE(cell);
    }
    return *cell;
}

TEST(ContouringTest, ManifoldCellsJoinThePiecesOfSurfaceThatMeetWithinThem) {
    // A drop around the lattice point at the middle of a cell of two: a closed piece, which a manifold mesh keeps.
    // Two drops in one cell of four stay two pieces.
    MDC3D drops;
    drops.Contour(
        SamplerOf([](float3 p) { return std::min(glm::distance(p, float3(9)), glm::distance(p, float3(11))) - 0.5f; }),
        NO_MERGING);
    const OctreeNode& four = CellAt(*drops.Tree(), float3(8), 4);
    ASSERT_EQ(four.vertices.size(), 2u);
    for (const float corner : {8.f, 10.f}) {
        const OctreeNode& two = CellAt(*drops.Tree(), float3(corner), 2);
        ASSERT_EQ(two.vertices.size(), 1u);
        const Vertex& drop = *two.vertices[0];
        EXPECT_EQ(drop.euler, 2);
        EXPECT_TRUE(drop.faceProp2);
        for (const auto& leaf : two.children) {
            ASSERT_TRUE(leaf);
            ASSERT_EQ(leaf->vertices.size(), 1u);
            EXPECT_EQ(leaf->vertices[0]->parent, &drop);
        }
        EXPECT_TRUE(drop.parent == four.vertices[0].get() || drop.parent == four.vertices[1].get());
    }
    EXPECT_NE(CellAt(*drops.Tree(), float3(8), 2).vertices[0]->parent,
              CellAt(*drops.Tree(), float3(10), 2).vertices[0]->parent);

    // A wall through the upper half of a cell of two: one disc, crossing the four sides of the cell that it cuts.
    MDC3D wall;
    wall.Contour(SamplerOf([](float3 p) { return p.x - 9.5f; }), NO_MERGING);
    const OctreeNode& two = CellAt(*wall.Tree(), float3(8), 2);
    ASSERT_EQ(two.vertices.size(), 1u);
    const Vertex& disc = *two.vertices[0];
    EXPECT_EQ(disc.euler, 1);
    EXPECT_TRUE(disc.faceProp2);
    EXPECT_EQ(disc.eis, (std::array<int, 12>{1, 1, 1, 1}));
    for (int k = 0; k < 8; ++k) {
        ASSERT_EQ(two.children[k] != nullptr, k >= 4);
        if (k >= 4) {
            EXPECT_EQ(two.children[k]->vertices[0]->parent, &disc);
        }
    }
}

TEST(ContouringTest, OnlyTheManifoldTestKeepsASmallSolidFromVanishing) {
    MDC3D mesher;
    mesher.Contour({}, 1e6f);
    ExpectClosed(mesher, true);
    EXPECT_EQ(mesher.IndexCount(), static_cast<int>(mesher.IndexBuffer().size()));
    EXPECT_EQ(mesher.VertexCount(), mesher.IndexCount());

    // A triangulation without triangles says so by its counts, and leaves the buffers as they were.
    const std::vector<int> indices = mesher.IndexBuffer();
    const size_t outline = mesher.WireframeBuffer().size();
    const Testing::LogCapture log;
    mesher.SetEnforceManifold(false);
    mesher.CalculateIndexes(1e6f);
    EXPECT_EQ(mesher.IndexCount(), 0);
    EXPECT_EQ(mesher.VertexCount(), 0);
    EXPECT_EQ(mesher.IndexBuffer(), indices);
    EXPECT_EQ(mesher.WireframeBuffer().size(), outline);
    EXPECT_TRUE(log.Contains("0, 0"));
}

TEST(ContouringTest, AdaptiveFacesOfACellAreJoinedInTheirOwnOrder) {
    // Two walls, x = 20.5 and z = 20.5. Within the cube's middle plane y = 16, the first is crossed only between the
    // children 4 and 6, the second only between 1 and 3, and the face 4-6 is joined first.
    ADC3D mesher;
    mesher.Contour(SamplerOf([](float3 p) { return std::min(20.5f - p.x, 20.5f - p.z); }), NO_MERGING);
    const auto& indices = mesher.IndexBuffer();
    std::optional<size_t> lastOfFirstFace, firstOfSecondFace;
    for (size_t i = 0; i < indices.size(); i += 3) {
        float3 middle(0);
        for (size_t k = 0; k < 3; ++k) middle += mesher.VertexBuffer()[indices[i + k]].position / 3.f;
        if (std::abs(middle.y - 16) > 0.4f) continue;
        if (middle.x > 17 && middle.z < 15) lastOfFirstFace = i;
        if (middle.x < 15 && middle.z > 17 && !firstOfSecondFace) firstOfSecondFace = i;
    }
    ASSERT_TRUE(lastOfFirstFace && firstOfSecondFace);
    EXPECT_LT(*lastOfFirstFace, *firstOfSecondFace);
}

TEST(ContouringTest, AnAdaptiveTreeCanShrinkToOneVertexOrBeEmpty) {
    ADC3D mesher;
    mesher.Contour({}, 1e9f);
    EXPECT_EQ(mesher.VertexBuffer().size(), 1u);
    EXPECT_EQ(mesher.VertexCount(), 1);
    EXPECT_EQ(mesher.IndexCount(), 0);
    std::vector<VertexPositionColor> grid;
    ConstructTreeGrid(mesher.Tree(), grid);
    EXPECT_EQ(grid.size(), 24u);

    mesher.Contour(SamplerOf([](float3) { return 1.f; }), 1);
    EXPECT_TRUE(mesher.VertexBuffer().empty());
}

TEST(ContouringTest, TreesCanBeBuiltOverAnyCube) {
    const Sampler ball = SamplerOf(Ball);
    // A cube of eight that the ball's surface crosses, and one deep inside it.
    ADCOctreeNode crossed;
    crossed.Build(ball, float3(4, 12, 12), 8, NO_MERGING);
    EXPECT_EQ(crossed.position, float3(4, 12, 12));
    EXPECT_EQ(crossed.size, 8);
    EXPECT_TRUE(crossed.IsInternal());
    EXPECT_TRUE(std::ranges::any_of(crossed.children, [](const auto& child) { return child != nullptr; }));
    ADCOctreeNode inside;
    inside.Build(ball, float3(12), 4, NO_MERGING);
    EXPECT_TRUE(std::ranges::none_of(inside.children, [](const auto& child) { return child != nullptr; }));

    // Cells are numbered as they are built: a leaf takes the next number, a divided cell the one before its last
    // child, whether or not that child is kept.
    OctreeNode root;
    root.ConstructBase(SamplerOf([](float3 p) { return p.x - 0.5f; }), 4);
    EXPECT_EQ(root.size, 4);
    EXPECT_EQ(root.ToString(), "Index = 120, size = 4");
    EXPECT_EQ(root.children[0]->ToString(), "Index = 16, size = 2");
    ASSERT_FALSE(root.children[0]->children[7]);
    EXPECT_EQ(root.children[0]->children[3]->ToString(), "Index = 9, size = 1");
    EXPECT_EQ(root.children[0]->children[3]->vertices[0]->ToString(), "Surface = -1, parent = false");
}

TEST(ContouringTest, CellsKnowTheirTypeAndGatheringLabelsEachUnitCellsUnlabelledVertexOnce) {
    // A plane through the first column of cells: one piece of surface in each of the sixteen unit cells it crosses.
    OctreeNode root;
    root.ConstructBase(SamplerOf([](float3 p) { return p.x - 0.5f; }), 4);
    EXPECT_EQ(OctreeNode().type, NodeType::None);
    EXPECT_EQ(root.type, NodeType::Internal);
    EXPECT_EQ(root.children[0]->children[3]->type, NodeType::Leaf);
    std::vector<Vertex*> gathered;
    int label = 5;
    OctreeNode::GatherVertices(nullptr, gathered, label);
    EXPECT_TRUE(gathered.empty());
    EXPECT_EQ(label, 5);
    OctreeNode::GatherVertices(&root, gathered, label);
    ASSERT_EQ(gathered.size(), 16u);
    EXPECT_EQ(label, 21);
    for (size_t i = 0; i < gathered.size(); ++i) EXPECT_EQ(gathered[i]->surfaceIndex, 5 + static_cast<int>(i));
    // Labelled vertices are passed over.
    std::vector<Vertex*> again;
    OctreeNode::GatherVertices(&root, again, label);
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(label, 21);
}

TEST(ContouringTest, EdgesAreGroupedByTheInsideCornersThatTheyTouch) {
    using Groups = std::vector<CubeTables::EdgeGroup>;
    const CubeTables& cube = CubeTables::Transformed();
    EXPECT_EQ(cube.edgesTable[22], (Groups{{1, 5, 8}, {2, 4, 9}, {0, 6, 10}}));
    EXPECT_EQ(cube.edgesTable[62], (Groups{{0, 2, 3, 4, 6, 7, 8}}));
    EXPECT_EQ(cube.edgesTable[249].size(), 1u);

    std::string edges;
    for (const auto& edge : CubeTables::MarchingCubes().edgePairs)
        edges += fmt::format("{}{}{} ", edge.a, edge.b, edge.direction);
    EXPECT_EQ(edges, "010 122 320 032 450 562 760 472 401 511 621 731 ");
}

TEST(ContouringTest, EveryCrossedEdgeIsInOneGroupOfConnectedInsideCorners) {
    for (const CubeTables* cube : {&CubeTables::Transformed(), &CubeTables::MarchingCubes()}) {
        EXPECT_EQ(cube->VerticesNumber(0), 0);
        EXPECT_EQ(cube->VerticesNumber(255), 0);
        for (int mask = 1; mask < 255; ++mask) {
            std::vector<int> listed;
            for (const auto& group : cube->edgesTable[mask]) {
                ASSERT_FALSE(group.empty());
                ASSERT_LE(group.size(), 7u);
                listed.insert(listed.end(), group.begin(), group.end());
            }
            std::ranges::sort(listed);
            std::vector<int> crossed;
            for (int edge = 0; edge < 12; ++edge) {
                if (cube->Crosses(mask, edge)) crossed.push_back(edge);
            }
            ASSERT_EQ(listed, crossed) << mask;
            ASSERT_LE(cube->VerticesNumber(mask), 4) << mask;
        }
        // The children's edges along their parent's and within it make up all twelve.
        for (int child = 0; child < 8; ++child) {
            std::vector<int> all = cube->externalEdges[child];
            all.insert(all.end(), cube->internalEdges[child].begin(), cube->internalEdges[child].end());
            EXPECT_EQ(cube->externalEdges[child].size(), 3u);
            EXPECT_TRUE(std::ranges::is_sorted(cube->internalEdges[child]));
            std::ranges::sort(all);
            EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        }
    }
    const CubeTables& cube = CubeTables::Transformed();
    EXPECT_EQ(cube.VerticesNumber(6), 2);
    EXPECT_EQ(cube.VerticesNumber(249), 1);
    EXPECT_EQ(cube.VerticesNumber(105), 4);
    EXPECT_EQ(cube.internalEdges[5], (std::vector<int>{0, 2, 3, 4, 5, 6, 8, 9, 11}));

    const VertexPositionColorNormalNormal vertex({1, 2, 3}, {1, 0, 0, 1}, {3, 0, 4}, {0, 1e-6f, 0});
    EXPECT_EQ(vertex.normal, float3(0.6f, 0, 0.8f));
    EXPECT_EQ(vertex.normal2, float3(0));
    EXPECT_EQ(VertexPositionColorNormal({}, {}, float3(0)).normal, float3(0));
}

TEST(ContouringTest, TheSamplerReadsItsSceneOrAnImage) {
    EXPECT_EQ(Sampler().Sample(float3(7, 6, 6)), -2);
    EXPECT_EQ(Sampler().Sample(float3(0)), 5);
    const Sampler image{DensityImage(int3(4), [](float3 cell) { return cell.x + 10 * cell.y; }), 1, true};
    EXPECT_EQ(image.Sample(float3(0)), 30);
    EXPECT_EQ(image.Sample(float3(9)), 3);
    EXPECT_EQ(image.GetNormalSquared(float3(1.4f)), float3(2, -20, 0));
    EXPECT_NEAR(Sampler::GetNormal(float2(16, 30)).y, 1, 1e-3);
}

TEST(ContouringTest, ShapesAreZeroOnTheirSurface) {
    using namespace Shapes;
    for (const float value :
         {Circle({8, 11}, 3), Cuboid(float2(20, 17)), sdTorus88({32, 16}), Sphere(float3(15, 29, 15)), Sphere(0, 14, 0),
          Cuboid2({99, 20, 16}), Cuboid({16, 16, 19}, 3.f), Cube({24, 16, 16}), sdTorusX({1, 5, 0}, {5, 1}),
          sdTorusY({0, 1, 5}, {5, 1}), sdTorusZ({5, 0, 1}, {5, 1}), CappedCylinder({3, 0, 4}, {4, 1}) - 1,
          sdHexPrism({0, 2, 0}, {2, 1}), Cylinder({4, 99, 6}, {1, 2, 5}), Blend(2, 2, 1) - 1}) {
        EXPECT_NEAR(value, 0, 1e-5);
    }
}

TEST(ContouringTest, NoiseIsSmoothBoundedAndTiles) {
    using namespace SimplexNoise;
    const std::function<float(float)> lines[] = {
        [](float t) { return Noise(t, 0.7f * t); },
        [](float t) { return Noise(t, 0.7f * t, -0.3f * t); },
        [](float t) { return Noise(t, 0.7f * t, -0.3f * t, 0.2f * t); },
        [](float t) { return Noise(t, 0.7f * t, -0.3f * t, 2, 0.5f); },
    };
    for (const auto& noise : lines) {
        float largest = 0;
        for (float t = -20; t < 20; t += 0.01f) {
            ASSERT_NEAR(noise(t), noise(t + 0.002f), 0.04) << t;
            largest = std::max(largest, std::abs(noise(t)));
        }
        EXPECT_GT(largest, 0.4f);
        EXPECT_LE(largest, 1.01f);
    }
    EXPECT_NEAR(SeamlessNoise(0.25f, 0.5f, 3, 4, 1, 3, 0.5f), SeamlessNoise(1.25f, -0.5f, 3, 4, 1, 3, 0.5f), 1e-4);
    EXPECT_NEAR(BlurredNoise(0, 0.3f, 0.4f), Noise(0.3f, 0.4f), 1e-5);
    EXPECT_TRUE(std::isnan(BlurredNoise(-1, 0, 0, 0, 0)));
}

}  // namespace
}  // namespace Tolvex::Contouring
