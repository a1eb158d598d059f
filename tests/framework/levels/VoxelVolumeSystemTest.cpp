#include "engine/entities/MeshRendering.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/device/ResourceData.h"
#include "engine/jobs/Jobs.h"
#include "engine/physics/PhysicsSystems.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/physics/NarrowphaseContacts.h"
#include "framework/levels/LevelFixture.h"
#include "framework/levels/voxels/LayerIntersections.h"

namespace Testing {
namespace {

using engine::Entity;

/// Positions to a thousandth, so that the meshes of neighbouring chunks can be compared.
using Point = std::array<int, 3>;

Point PointOf(float3 position) {
    return {int(std::lround(position.x * 1000)), int(std::lround(position.y * 1000)),
            int(std::lround(position.z * 1000))};
}

class VoxelVolumeSystemTest : public LevelFixture {
protected:
    struct Shown {
        std::shared_ptr<const engine::MeshData> data;
        bool collides;
    };

    /// What each chunk layer's entity shows, by its name.
    std::map<std::string, Shown> ShownChunks() {
        std::map<std::string, Shown> shown;
        for (const auto& [key, entity] : Track().ChunkEntities()) {
            shown[Ecs::Entities().Name(entity)] = {Ecs::Entities().Get<engine::MeshRendering>(entity).mesh->Data(),
                                                   Ecs::Entities().Has<engine::PhysicsCollider>(entity)};
        }
        return shown;
    }

    /// The triangles of every chunk, in the world.
    std::vector<std::array<float3, 3>> WorldTriangles(int layer = 0) {
        std::vector<std::array<float3, 3>> triangles;
        for (const auto& [key, entity] : Track().ChunkEntities()) {
            if (key.w != layer) continue;
            const engine::Mesh& mesh = *Ecs::Entities().Get<engine::MeshRendering>(entity).mesh;
            const float4x4& toWorld = Ecs::Entities().Get<engine::LocalToWorld>(entity).value;
            const auto indices = mesh.Triangles();
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                std::array<float3, 3> triangle;
                for (int corner = 0; corner < 3; ++corner) {
                    triangle[corner] = engine::TransformPoint(toWorld, mesh.Vertices()[indices[i + corner]]);
                }
                triangles.push_back(triangle);
            }
        }
        return triangles;
    }

    /// Every edge of the surface within a box, over all chunks, is run along once in each direction: there is no hole
    /// and no crack between chunks. Neighbouring chunks both draw the cells that they share, the same triangles, which
    /// count once. The ends in depth are left out, where the mesher snaps the vertices of a side to those of the face
    /// before it, which leaves edges used more often.
    void ExpectClosedSurface(engine::Aabb within, int layer = 0) {
        const auto inside = [&](float3 point) {
            return glm::all(glm::greaterThanEqual(point, within.min)) &&
                   glm::all(glm::lessThanEqual(point, within.max));
        };
        std::set<std::array<Point, 3>> triangles;
        for (const auto& corners : WorldTriangles(layer)) {
            if (!inside(corners[0]) || !inside(corners[1]) || !inside(corners[2])) continue;
            std::array<Point, 3> triangle{PointOf(corners[0]), PointOf(corners[1]), PointOf(corners[2])};
            if (triangle[0] == triangle[1] || triangle[1] == triangle[2] || triangle[2] == triangle[0]) continue;
            std::ranges::rotate(triangle, std::ranges::min_element(triangle));
            triangles.insert(triangle);
        }
        ASSERT_GT(triangles.size(), 100u);

        std::map<std::pair<Point, Point>, int> runs;
        for (const auto& triangle : triangles) {
            for (int corner = 0; corner < 3; ++corner) ++runs[{triangle[corner], triangle[(corner + 1) % 3]}];
        }
        // An edge that leaves the box is open, so only those whose triangles lie wholly in it on both sides count.
        int open = 0;
        for (const auto& [edge, count] : runs) {
            const auto back = runs.find({edge.second, edge.first});
            if (count == 1 && back != runs.end() && back->second == 1) continue;
            const auto near = [&](const Point& point) {
                return inside(float3(point[0], point[1], point[2]) / 1000.0f - 0.6f) &&
                       inside(float3(point[0], point[1], point[2]) / 1000.0f + 0.6f);
            };
            if (!near(edge.first) || !near(edge.second)) continue;
            if (++open < 4) {
                ADD_FAILURE() << "open at " << edge.first[0] << " " << edge.first[1] << " " << edge.first[2] << " to "
                              << edge.second[0] << " " << edge.second[1] << " " << edge.second[2] << " x" << count;
            }
        }
        EXPECT_EQ(open, 0) << "of " << runs.size() << " edges";
    }

    std::optional<engine::CastHit> CastDown(float x, float z = 0) {
        return engine::GetPhysicsWorld(Ecs::World()).CastRay({x, 20, z}, {x, -20, z});
    }

    /// The meshes are put on in the voxel volumes' step, and physics sees them in the next.
    void Settle() {
        Step();
        Step();
    }
};

TEST_F(VoxelVolumeSystemTest, APlacedLevelIsMergedMeshedAndCollided) {
    StoreLevel("block", [](TerrainSculptor& terrain) {
        terrain.Add(Ground(1, -8, 8), TerrainMaterial::GRASS);
        terrain.Add(TerrainShape::Box({-2, 1, -4}, {2, 3, 4}), TerrainMaterial::WOOD, 2);
    });
    const Ptr<TestLevel> level = Place("block", {0, 0, 0});
    ASSERT_TRUE(level);
    Settle();

    EXPECT_EQ(log.Count("blocks moved: 1"), 1);
    const auto shown = ShownChunks();
    ASSERT_TRUE(shown.contains("mc_track_0_0_0_0"));
    ASSERT_TRUE(shown.contains("mc_track_0_0_0_2"));
    EXPECT_TRUE(shown.at("mc_track_0_0_0_0").collides);
    EXPECT_FALSE(shown.at("mc_track_0_0_0_2").collides) << "its layer has no collider";
    const Entity chunk = Track().ChunkEntities().at({0, 0, 0, 0});
    EXPECT_EQ(Ecs::Entities().Get<VoxelLayerIdComponent>(chunk).m_layerId, 0u);
    EXPECT_TRUE(Ecs::Entities().Has<NarrowphaseContactsTag>(chunk));
    ExpectClosedSurface({{-7, -10, -3}, {7, 10, 3}});

    // A cast meets the ground where it is drawn, and only there.
    for (const float x : {-7.0f, -5.1f, -5.0f, -4.9f, -0.01f, 0.0f, 3.3f, 4.99f, 5.01f, 7.0f}) {
        const auto hit = CastDown(x);
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->position.y, 1, 0.03f) << x;
        EXPECT_NEAR(hit->surfaceNormal.y, 1, 1e-3f) << x;
    }
    EXPECT_FALSE(CastDown(9));
}

TEST_F(VoxelVolumeSystemTest, AGradedRampIsSmoothAcrossChunkBorders) {
    // From the left of chunk -1 up to the right of chunk 1, at one in three.
    StoreLevel("ramp", [](TerrainSculptor& terrain) {
        terrain.Add(TerrainShape::Profile({{-14, -3}, {14, -3}, {14, 6.33f}, {-14, -3 + 0.01f}}, -4, 4),
                    TerrainMaterial::CONCRETE);
        terrain.Paint(TerrainShape::Box({-3, -4, -5}, {3, 8, 5}), TerrainMaterial::BRICK);
    });
    Place("ramp", {0, 0, 0});
    Settle();
    ExpectClosedSurface({{-12, -10, -3}, {13, 10, 3}});

    // On the slope, away from the ends, every cast meets the plane of the ramp facing along it.
    const float3 slopeNormal = glm::normalize(float3(-9.33f, 28, 0));
    for (float x = -12; x <= 12; x += 0.37f) {
        const auto hit = CastDown(x, 0.5f);
        ASSERT_TRUE(hit) << x;
        const float expected = -3 + (x + 14) / 28 * 9.33f;
        EXPECT_NEAR(hit->position.y, expected, 0.06f) << x;
        EXPECT_GT(glm::dot(hit->surfaceNormal, slopeNormal), 0.995f) << x;
    }

    // The front edge is one bevel all along the slope: no cell of it sticks out in front of the others.
    const float bevelFront = engine::GetPhysicsWorld(Ecs::World()).CastRay({0, 1, -10}, {0, 1, 0}).value().position.z;
    int teeth = 0;
    for (float x = -12; x <= 12; x += 0.05f) {
        const float top = -3 + (x + 14) / 28 * 9.33f;
        const float z = bevelFront - 0.25f;
        teeth += engine::GetPhysicsWorld(Ecs::World()).CastRay({x, top + 1, z}, {x, top - 0.5f, z}).has_value();
    }
    EXPECT_EQ(teeth, 0);

    // Seen from the side, as the game sees it.
    engine::Camera& camera = *app.host.Graphics().MainCamera();
    camera.position = {2, 4, -26};
    camera.LookAt({0, 0, 0});
    camera.clear = engine::CameraClear::SOLID_COLOR;
    const engine::Picture picture = app.host.Snapshot("levels-graded-ramp");
    for (const float x : {-10.0f, -5.0f, 0.0f, 5.0f, 10.0f}) {
        const float y = -3 + (x + 14) / 28 * 9.33f;
        const int2 on(camera.WorldToScreenPoint({x, y - 0.5f, -4}));
        const int2 above(camera.WorldToScreenPoint({x, y + 1.5f, -4}));
        EXPECT_GT(picture.At(on.x, on.y).r, 60) << x;
        EXPECT_EQ(picture.At(above.x, above.y), picture.At(0, picture.size.y - 1)) << x;
    }
    camera.position = {-3, 6, -9};
    camera.LookAt({0, 1, -3});
    app.host.Snapshot("levels-graded-ramp-edge");
}

TEST_F(VoxelVolumeSystemTest, MovingALevelRemeshesOnlyWhatItTouches) {
    StoreLevel("near", [](TerrainSculptor& terrain) { terrain.Add(Ground(1, -4, 4), TerrainMaterial::SAND); });
    StoreLevel("far", [](TerrainSculptor& terrain) { terrain.Add(Ground(2, -4, 4), TerrainMaterial::METAL); });
    const Ptr<TestLevel> near = Place("near", {0, 0, 0});
    Place("far", {60, 0, 0});
    engine::WithThreads(1, [&] { Settle(); });
    const auto before = ShownChunks();
    ASSERT_TRUE(before.contains("mc_track_6_0_0_0"));

    // A turn alone marks nothing.
    Ecs::Entities().Get<engine::LocalTransform>(near->RootEntity()).rotation = engine::EulerDegrees({0, 0, 30});
    Settle();
    EXPECT_EQ(log.Count("blocks moved: 2"), 1);
    EXPECT_EQ(log.Count("blocks moved: 1"), 1);
    for (const auto& [name, shown] : ShownChunks()) EXPECT_EQ(shown.data, before.at(name).data) << name;

    // Moved by whole chunks, it is only at its new place; what lies far off is left as it was.
    Ecs::Entities().Get<engine::LocalTransform>(near->RootEntity()) = {{20, 0, 0}};
    Settle();
    const auto moved = ShownChunks();
    EXPECT_FALSE(moved.contains("mc_track_0_0_0_0"));
    EXPECT_TRUE(moved.contains("mc_track_2_0_0_0"));
    for (const auto& [name, shown] : moved) {
        if (name.starts_with("mc_track_6_") || name.starts_with("mc_track_5_") || name.starts_with("mc_track_7_")) {
            EXPECT_EQ(shown.data, before.at(name).data) << name;
        }
    }
    EXPECT_FALSE(CastDown(0));
    EXPECT_NEAR(CastDown(20)->position.y, 1, 0.03f);
    EXPECT_NEAR(CastDown(60)->position.y, 2, 0.03f);

    // Back again, on eight threads: the same meshes as on one.
    Ecs::Entities().Get<engine::LocalTransform>(near->RootEntity()) = {{0, 0, 0}};
    engine::WithThreads(8, [&] { Settle(); });
    const auto back = ShownChunks();
    ASSERT_EQ(back.size(), before.size());
    for (const auto& [name, shown] : back) {
        const engine::MeshData& was = *before.at(name).data;
        EXPECT_EQ(shown.data->streams, was.streams) << name;
        EXPECT_EQ(shown.data->indices, was.indices) << name;
    }
}

TEST_F(VoxelVolumeSystemTest, LevelsThatOverlapKeepTheDenserGround) {
    StoreLevel("low", [](TerrainSculptor& terrain) { terrain.Add(Ground(1, -6, 6), TerrainMaterial::SAND); });
    StoreLevel("high", [](TerrainSculptor& terrain) { terrain.Add(Ground(3, -2, 2), TerrainMaterial::BRICK); });
    Place("low", {0, 0, 0});
    const Ptr<TestLevel> high = Place("high", {0.3f * SPACING, 0, 0});
    Settle();
    EXPECT_NEAR(CastDown(-4)->position.y, 1, 0.03f);
    EXPECT_NEAR(CastDown(0)->position.y, 3, 0.03f);
    EXPECT_NEAR(CastDown(4)->position.y, 1, 0.03f);
    ExpectClosedSurface({{-5.6f, -10, -3}, {5.6f, 10, 3}});

    // Destroyed, its ground goes and the other's is merged back.
    const Entity handle = Ecs::Entities().Query<VoxelFeatureDataId>().Where(LevelTag{"high"}).Entities().at(0);
    Ecs::Entities().Add<DestroyTag>(handle);
    Settle();
    EXPECT_EQ(log.Count("blocks destroyed: 1"), 2);
    store->DestroyLevelInstance(*high);
    Settle();
    EXPECT_NEAR(CastDown(0)->position.y, 1, 0.03f);
    ExpectClosedSurface({{-5.6f, -10, -3}, {5.6f, 10, 3}});
}

TEST_F(VoxelVolumeSystemTest, TheLastLevelGoneTakesItsChunksWithIt) {
    StoreLevel("block", [](TerrainSculptor& terrain) { terrain.Add(Ground(1, -8, 8), TerrainMaterial::GRASS); });
    const Ptr<TestLevel> level = Place("block", {0, 0, 0});
    Settle();
    ASSERT_FALSE(Track().ChunkEntities().empty());

    const Entity handle = Ecs::Entities().Query<VoxelFeatureDataId>().Entities().at(0);
    Ecs::Entities().Add<DisableTag>(handle);
    Settle();
    EXPECT_TRUE(log.Contains("blocks disabled: 1"));
    EXPECT_TRUE(Track().ChunkEntities().empty());
    EXPECT_FALSE(CastDown(0));

    Ecs::Entities().Add<EnableTag>(handle);
    Settle();
    EXPECT_TRUE(log.Contains("blocks enabled: 1"));
    EXPECT_NEAR(CastDown(0)->position.y, 1, 0.03f);

    Ecs::Entities().Add<DestroyTag>(handle);
    Settle();
    EXPECT_TRUE(Track().ChunkEntities().empty());
    EXPECT_TRUE(Ecs::Entities().Query<VoxelChunkComponent>().IsEmpty());
}

TEST_F(VoxelVolumeSystemTest, AChunkThatIsMeshedAgainLosesAColliderItNoLongerHas) {
    StoreLevel("block", [](TerrainSculptor& terrain) { terrain.Add(Ground(1, -8, 8), TerrainMaterial::GRASS); });
    StoreLevel("bump", [](TerrainSculptor& terrain) { terrain.Add(Ground(2, -1, 1), TerrainMaterial::GRASS); });
    Place("block", {0, 0, 0});
    Settle();
    ASSERT_TRUE(CastDown(0));

    Track().Description().SetLayerDescription(0, {.m_colliderType = VoxelMeshColliderType::None});
    Place("bump", {0, 0, 0});
    Settle();
    EXPECT_FALSE(ShownChunks().at("mc_track_0_0_0_0").collides);
    EXPECT_FALSE(CastDown(0));
}

TEST_F(VoxelVolumeSystemTest, VolumesAreMadeOncePerIdAndFoundByIt) {
    VoxelVolume& other = system.CreateVoxelVolume("other", 10, 20, 3);
    EXPECT_EQ(&system.GetVoxelVolume("other"), &other);
    EXPECT_EQ(Ecs::Entities().Name(other.Entity()), "mc_other");
    EXPECT_THROW(system.CreateVoxelVolume("other", 10, 20, 3), std::invalid_argument);
    EXPECT_THROW(system.GetVoxelVolume("none"), std::out_of_range);
    EXPECT_EQ(other.VoxelData().Store().size(), 3000u * 8000);

    other.MarkLayerDirty({0, 0, 0, 0}, true);  // no slot: listed, nothing cleared
    std::ranges::fill(other.VoxelData().Slot(other.VoxelData().GetOrCreateLayer({1, 0, 0}, 0)), uint8_t(99));
    other.MarkLayerDirty({1, 0, 0, 0}, false);
    other.MarkLayerDirty({1, 0, 0, 0}, true);  // listed already: not cleared
    EXPECT_EQ(other.DirtyLayers(), (std::vector<LayerKey>{{0, 0, 0, 0}, {1, 0, 0, 0}}));
    EXPECT_EQ(other.VoxelData().Slot(*other.VoxelData().GetLayer({1, 0, 0}, 0))[0], 99);

    system.DestroyVoxelVolumes();
    EXPECT_FALSE(system.FindVoxelVolume("track"));
    EXPECT_TRUE(Ecs::Entities().Query<VoxelChunkComponent>().IsEmpty());
}

TEST(VolumeIntersections, ALevelChunkMeetsTheVolumeChunksAroundIt) {
    const VoxelFeatureDescription grid("track", int3(10), int3(20), 3, 2);
    ChunkData chunk({}, {0, 0, 0});
    chunk.GetLayer(1).Values()[0] = 255;
    ChunkMap<ChunkData> chunks;
    chunks.emplace(int3(0), chunk);

    const auto at = [&](float x) { return CalculateVolumeIntersections(MapLayers(chunks, grid, {x, 0, 0}), grid); };
    const LayerIntersections origin = at(0);
    ASSERT_EQ(origin.size(), 27u);
    const auto alongX = [&](const LayerIntersections& intersections, int chunkX) {
        return intersections.at({chunkX, 0, 0, 1}).at(0);
    };
    // The level spans points -9 to 9; volume chunks -1, 0 and 1 span -27 to -8, -9 to 10 and 9 to 28.
    EXPECT_EQ(alongX(origin, -1).m_sourceStartCoordinate.x, 0);
    EXPECT_EQ(alongX(origin, -1).m_targetStartCoordinate.x, 18);
    EXPECT_EQ(alongX(origin, -1).m_size.x, 2);
    EXPECT_EQ(alongX(origin, 0).m_targetStartCoordinate.x, 0);
    EXPECT_EQ(alongX(origin, 0).m_size.x, 19);
    EXPECT_EQ(alongX(origin, 1).m_sourceStartCoordinate.x, 18);
    EXPECT_EQ(alongX(origin, 1).m_size.x, 1);

    // Off the grid by 0.3 of a spacing it moves one along; by 0.01, not at all.
    EXPECT_EQ(alongX(at(0.3f * (10.0f / 18)), 0).m_targetStartCoordinate.x, 1);
    EXPECT_EQ(alongX(at(0.01f * (10.0f / 18)), 0).m_targetStartCoordinate.x, 0);

    // Its only solid point is its first, which lies in the volume's chunks -1 and 0 on each axis.
    LayerIntersections solid = origin;
    DropEmptyIntersections(MapLayers(chunks, grid, {}), solid);
    EXPECT_EQ(solid.size(), 8u);
    EXPECT_TRUE(solid.contains({-1, -1, -1, 1}));
    EXPECT_FALSE(solid.contains({1, 0, 0, 1}));

    // Layers that the grid lacks are left out.
    chunks.at(int3(0)).GetLayer(3).Values()[0] = 255;
    EXPECT_EQ(MapLayers(chunks, grid, {}).size(), 1u);
}

TEST(VolumeIntersections, AreNotLimitedInNumber) {
    const VoxelFeatureDescription grid("track", int3(10), int3(20), 1, 2);
    ChunkMap<ChunkData> chunks;
    for (int x = 0; x < 400; ++x) chunks.emplace(int3(x, 0, 0), ChunkData({}, {x, 0, 0})).first->second.GetLayer(0);

    size_t count = 0;
    const auto layers = MapLayers(chunks, grid, {});
    for (const auto& [key, overlaps] : CalculateVolumeIntersections(layers, grid)) count += overlaps.size();
    EXPECT_EQ(count, 400u * 27);
}

}  // namespace
}  // namespace Testing
