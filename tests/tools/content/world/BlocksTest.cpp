// The blocks as the game's own mesher makes their terrain: the surface follows the ground that the source describes,
// and pictures of whole blocks, with their props and a rider at the start, to be looked at.

#include <gtest/gtest.h>

#include "content/world/Levels.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/files/Files.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Environment.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/authoring/ColliderAuthoring.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "foundation/image/Png.h"
#include "foundation/text/Strings.h"
#include "framework/levels/meshing/GeneratedChunkData.h"
#include "framework/levels/meshing/TerrainShader.h"
#include "framework/levels/voxels/LayerIntersections.h"
#include "framework/levels/voxels/MarchingUtils.h"
#include "framework/levels/voxels/VoxelFeatureData.h"
#include "game/riders/bmx/BmxPlayerSystem.h"
#include "game/riders/freerun/FreerunJump.h"
#include "game/riders/freerun/FreerunPlayerSystem.h"
#include "game/riders/skate/SkatePlayerSystem.h"
#include "support/engine/TestEngine.h"

namespace Content {
namespace {

using engine::Json;

std::filesystem::path Checkout() {
    return engine::ProgramPath().parent_path().parent_path().parent_path().parent_path();
}
std::filesystem::path BuiltContent() {
    return engine::ProgramPath().parent_path().parent_path() / "content";
}
Json Source(const std::string& sport) {
    return Json::Parse(engine::ReadTextFile(Checkout() / "content/blocks" / (sport + ".json")));
}

float GroundAt(const std::vector<engine::float2>& ground, float x) {
    for (size_t i = 1; i < ground.size(); ++i) {
        if (x <= ground[i].x && ground[i].x > ground[i - 1].x) {
            return glm::mix(ground[i - 1].y, ground[i].y, (x - ground[i - 1].x) / (ground[i].x - ground[i - 1].x));
        }
    }
    return ground.back().y;
}

/// The highest point of the terrain's surface near the lane at x.
std::optional<float> SurfaceAt(const BlockView& view, float x) {
    std::optional<float> top;
    for (const Tolvex::GeneratedChunkData& chunk : view.terrain) {
        const engine::float3 center = engine::float3(chunk.m_coordinate) * 10.0f;
        for (const engine::float3& vertex : chunk.m_vertices) {
            const engine::float3 p = vertex + center;
            if (std::abs(p.x - x) < 0.3f && std::abs(p.z) < 0.6f) top = std::max(top.value_or(p.y), p.y);
        }
    }
    return top;
}

TEST(BlocksTest, TheMeshedSurfaceFollowsTheGroundAlongTheLane) {
    for (const char* sport : {"bmx", "skate", "freerun"}) {
        const Json source = Source(sport);
        for (const auto& [id, block] : source["blocks"].AsObject()) {
            const BlockView view = ViewBlock(source, sport, id);
            ASSERT_FALSE(view.terrain.empty()) << id;
            for (const Tolvex::GeneratedChunkData& chunk : view.terrain) EXPECT_TRUE(chunk.m_collider) << id;
            for (float x = 0.5f; x < view.length - 0.5f; x += 0.5f) {
                // Pits and walls have sides where the highest point is their rim.
                const float low = std::min(
                    {GroundAt(view.ground, x - 0.6f), GroundAt(view.ground, x), GroundAt(view.ground, x + 0.6f)});
                const float high = std::max(
                    {GroundAt(view.ground, x - 0.6f), GroundAt(view.ground, x), GroundAt(view.ground, x + 0.6f)});
                const std::optional<float> surface = SurfaceAt(view, x);
                ASSERT_TRUE(surface) << id << " has no ground at " << x;
                EXPECT_GT(*surface, low - 0.35f) << id << " at " << x;
                EXPECT_LT(*surface, high + 0.35f) << id << " at " << x;
            }
        }
    }
}

TEST(BlocksTest, BlocksSetEndToEndMeetInSolidGround) {
    // A track's lane merged as the game's volume merges it: at each join the ground is as dense as anywhere within,
    // with no groove where one block's ground ends and the next one's begins.
    const Json tracks = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/tracks.json"));
    for (const char* sport : {"bmx", "skate", "freerun"}) {
        const Json source = Source(sport);
        const auto lane = TrackLane(tracks, source, sport, "home_track");
        std::vector<BlockView> views;
        for (const auto& [id, at] : lane) views.push_back(ViewBlock(source, sport, id));
        const Tolvex::VoxelFeatureDescription& grid = views.front().voxels->Description();

        // Block by block into one volume, as the game's volume takes its levels.
        Tolvex::VoxelVolumeData volume(grid);
        volume.InitArrays(64);
        for (size_t i = 0; i < views.size(); ++i) {
            const auto layers = Tolvex::MapLayers(views[i].voxels->Chunks(), grid, lane[i].second);
            const Tolvex::LayerIntersections intersections = Tolvex::CalculateVolumeIntersections(layers, grid);
            Tolvex::MergeLayerIntersections(layers, Tolvex::LinkSlots(volume, intersections));
        }

        const float spacing = grid.pointSpacing.x;
        int checked = 0;
        for (size_t i = 1; i < lane.size(); ++i) {
            const engine::float3 join = lane[i].second;
            for (const auto& [key, slot] : volume.LayerInfos()) {
                if (key.w != 0) continue;  // the ground's layer
                const std::span<const uint8_t> bytes = std::as_const(volume).Slot(slot);
                for (int index = 0; index < int(bytes.size()); ++index) {
                    const engine::float3 p = volume.CalculatePointPosition(engine::int3(key), index);
                    if (std::abs(p.x - join.x) > 2 * spacing || std::abs(p.z - join.z) > 1) continue;
                    if (p.y > join.y - 1.5f * spacing || p.y < join.y - 3 * spacing) continue;
                    ++checked;
                    EXPECT_EQ(Tolvex::MarchingUtils::GetDensityByte(bytes[size_t(index)]),
                              Tolvex::MarchingUtils::MAX_DENSITY_VALUE)
                        << lane[i - 1].first << " meets " << lane[i].first << " at " << p.x << ", " << p.y;
                }
            }
        }
        EXPECT_GT(checked, 6 * int(lane.size() - 1)) << sport;
    }
}

TEST(BlocksTest, TheGroundIsDrawnWellBeforeTheLaneAndTheLaneRidesAsTheGroundBehindIt) {
    // What reaches furthest toward the camera from the lane is a bailed bike's front wheel, its axle 0.49 before the
    // frame's middle and its rim 0.26 round that: 0.75 for a bike turned square across the lane. The drawn ground
    // must stand before it, or a wheel or an upside-down rider's head hangs over the ground's edge.
    constexpr float REACH = 1;
    // Between the grid's rows a cell and a half behind the lane, far from either side of the ground.
    constexpr float BEHIND = 1.11f;
    for (const char* sport : {"bmx", "skate", "freerun"}) {
        const Json source = Source(sport);
        for (const auto& [id, block] : source["blocks"].AsObject()) {
            const BlockView view = ViewBlock(source, sport, id);
            const MeshedGround lane(view.terrain), behind(view.terrain, BEHIND);
            for (float x = 0.25f; x < view.length - 0.25f; x += 0.25f) {
                const std::optional<float> top = lane.HeightAt(x), back = behind.HeightAt(x);
                ASSERT_TRUE(top && back) << id << " has no ground at " << x;
                // The ground is the same at every depth, so the lane must be too: no side's vertex on it.
                EXPECT_NEAR(*top, *back, 0.005f) << id << " at " << x;
                // The front of the drawn ground: the nearest of its vertices at the lane's height here.
                float front = 0;
                for (const Tolvex::GeneratedChunkData& chunk : view.terrain) {
                    const engine::float3 center = engine::float3(chunk.m_coordinate) * 10.0f;
                    for (const engine::float3& vertex : chunk.m_vertices) {
                        const engine::float3 p = vertex + center;
                        if (std::abs(p.x - x) < 0.3f && std::abs(p.y - *top) < 0.6f) front = std::min(front, p.z);
                    }
                }
                EXPECT_LT(front, -REACH) << id << " at " << x;
            }
        }
    }
}

/// The material that a vertex of the meshed terrain is drawn in: the greatest of its eight weights.
Tolvex::TerrainMaterial MaterialOf(const Tolvex::GeneratedChunkData& chunk, size_t vertex) {
    const engine::float4 a = chunk.m_colors[vertex], b = chunk.m_colors2[vertex];
    const std::array<float, 8> weights{a.x, a.y, a.z, a.w, b.x, b.y, b.z, b.w};
    return Tolvex::TerrainMaterial(std::ranges::max_element(weights) - weights.begin());
}

/// Whether the ground is about level around x, away from the edges of pits, walls and steps.
bool Level(const BlockView& view, float x) {
    return std::abs(GroundAt(view.ground, x - 0.6f) - GroundAt(view.ground, x + 0.6f)) < 0.3f;
}

/// Whether x lies within a cell of a kicker, a box, a bank or a bump, whose paint runs out over the ground's next
/// points.
bool OnARamp(const BlockView& view, float x) {
    return std::ranges::any_of(view.ramps,
                               [&](const auto& ramp) { return x > ramp.from - 0.6f && x < ramp.to + 0.6f; });
}

/// How many of a block source's segments are of one of these types.
int SegmentsOf(const Json& source, std::initializer_list<std::string_view> types) {
    int count = 0;
    for (const auto& [id, block] : source["blocks"].AsObject()) {
        for (const Json& segment : block["segments"].AsArray()) {
            count += int(std::ranges::find(types, std::string_view(segment["type"].AsString())) != types.end());
        }
    }
    return count;
}

TEST(BlocksTest, TheKickersBoxesBanksAndBumpsOfTheWheeledLanesStandOutFromTheirGround) {
    // Grey on grey, a kicker, a bank or a speed bump was hard to see coming, and a sand kicker on the sand was lost
    // in the beach: its face, its top and the side that the camera sees are made of something else than the ground.
    // The beach's dunes and banks are sand, which its light and shade show well enough.
    using Tolvex::TerrainMaterial;
    const struct {
        const char* sport;
        TerrainMaterial ground;
        /// How many of its ramps are of its ground's own material, and the least number of those of others.
        int onGround;
        std::map<TerrainMaterial, int> least;
    } lanes[] = {{"skate",
                  TerrainMaterial::ASPHALT,
                  0,
                  {{TerrainMaterial::WOOD, 11}, {TerrainMaterial::CONCRETE, 6}, {TerrainMaterial::BRICK, 3}}},
                 {"bmx",
                  TerrainMaterial::SAND,
                  SegmentsOf(Source("bmx"), {"roller", "slope"}),
                  {{TerrainMaterial::WOOD, SegmentsOf(Source("bmx"), {"kicker", "box"})}}}};
    for (const auto& lane : lanes) {
        const Json source = Source(lane.sport);
        std::map<TerrainMaterial, int> ramps;
        for (const auto& [id, block] : source["blocks"].AsObject()) {
            const BlockView view = ViewBlock(source, lane.sport, id);
            for (const auto& [from, to, material] : view.ramps) {
                ++ramps[material];
                if (material == lane.ground) continue;
                // From the lower of its two feet, and up by at most half its height, away from its ends: a curb or
                // a speed bump is only a few tenths high and a unit or two long.
                float foot = std::min(GroundAt(view.ground, from), GroundAt(view.ground, to)), height = 0;
                for (float x = from; x <= to; x += 0.1f) height = std::max(height, GroundAt(view.ground, x) - foot);
                const float above = foot + std::min(0.2f, height / 2), margin = std::min(0.6f, (to - from) / 4);
                int faces = 0, sides = 0;
                for (const Tolvex::GeneratedChunkData& chunk : view.terrain) {
                    const engine::float3 center = engine::float3(chunk.m_coordinate) * 10.0f;
                    for (size_t i = 0; i < chunk.m_vertices.size(); ++i) {
                        const engine::float3 p = chunk.m_vertices[i] + center, normal = chunk.m_normals[i];
                        if (p.x < from + margin || p.x > to - margin || p.y < above) continue;
                        if (std::abs(p.z) < 0.6f && normal.y > 0.5f) {
                            ++faces;
                            EXPECT_EQ(MaterialOf(chunk, i), material) << id << " at " << p.x << ", " << p.y;
                        } else if (normal.z < -0.9f) {
                            ++sides;
                            EXPECT_EQ(MaterialOf(chunk, i), material) << id << " at " << p.x << ", " << p.y;
                        }
                    }
                }
                // A curb, a unit long, lies between the mesh's points; a bump has a top but no side of its own above
                // the road's edge.
                if (to - from > 2) {
                    EXPECT_GT(faces, height < 0.5f ? 0 : 2) << id << " from " << from;
                }
                if (height >= 0.5f) {
                    EXPECT_GT(sides, 2) << id << " from " << from;
                }
            }
        }
        EXPECT_EQ(ramps[lane.ground], lane.onGround) << lane.sport;
        for (const auto& [material, least] : lane.least) {
            EXPECT_GE(ramps[material], least) << lane.sport << ": material " << int(material);
        }
    }
}

TEST(BlocksTest, TheTutorialsLetGoIsMetOnTheKickerSoThatTheHopItTeachesLeavesFromTheLip) {
    // A let-go on the flat just before the kicker hopped into its face and touched down within a few steps, too soon
    // for any lean to come back; a new player's first lean there always bailed.
    constexpr float TRIGGER_HALF_WIDTH = 1.25f;  // the tutorial triggers' boxes are 2.5 wide
    for (const char* sport : {"bmx", "skate"}) {
        const Json source = Source(sport);
        for (const auto& [id, block] : source["blocks"].AsObject()) {
            const Json* kind = block.Find("kind");
            if (!kind || kind->AsString() != "start") continue;
            const BlockView view = ViewBlock(source, sport, id);
            const auto release = std::ranges::find(view.placements, std::string("trigger/ftue_release_action"),
                                                   &std::pair<std::string, engine::float3>::first);
            ASSERT_NE(release, view.placements.end()) << id;
            const auto lip = std::ranges::max_element(view.ground, {}, &engine::float2::y);
            EXPECT_GE(lip->x, release->second.x - TRIGGER_HALF_WIDTH) << id << ": the lip at " << lip->x;
            EXPECT_LE(lip->x, release->second.x + TRIGGER_HALF_WIDTH) << id << ": the lip at " << lip->x;
        }
    }
}

TEST(BlocksTest, TheLanesBehindShowWallsUnderTheirSurfaceAndTheRooftopsStandOnTheStreet) {
    // The beach sees the streets and the rooftops from below: their fronts are walls, and only their tops are the road
    // and the roof that the riders ride on.
    using Tolvex::TerrainMaterial;
    const struct {
        const char* sport;
        TerrainMaterial ground, body;
    } lanes[] = {{"skate", TerrainMaterial::ASPHALT, TerrainMaterial::CONCRETE},
                 {"freerun", TerrainMaterial::ROOFING, TerrainMaterial::BRICK}};
    for (const auto& lane : lanes) {
        const Json source = Source(lane.sport);
        for (const auto& [id, block] : source["blocks"].AsObject()) {
            const BlockView view = ViewBlock(source, lane.sport, id);
            int tops = 0, fronts = 0;
            for (const Tolvex::GeneratedChunkData& chunk : view.terrain) {
                const engine::float3 center = engine::float3(chunk.m_coordinate) * 10.0f;
                for (size_t i = 0; i < chunk.m_vertices.size(); ++i) {
                    const engine::float3 p = chunk.m_vertices[i] + center, normal = chunk.m_normals[i];
                    if (p.x < 1 || p.x > view.length - 1) continue;
                    if (std::abs(p.z) < 0.6f && normal.y > 0.9f && std::abs(p.y - GroundAt(view.ground, p.x)) < 0.3f &&
                        Level(view, p.x) && !OnARamp(view, p.x)) {
                        ++tops;
                        EXPECT_EQ(MaterialOf(chunk, i), lane.ground) << id << " at " << p.x;
                    } else if (normal.z < -0.9f && p.y < GroundAt(view.ground, p.x) - 2) {
                        ++fronts;
                        EXPECT_EQ(MaterialOf(chunk, i), lane.body) << id << " at " << p.x << ", " << p.y;
                    }
                }
            }
            // A block shorter than ten steps has fewer level tops than a long one: one a step at the least.
            EXPECT_GE(tops, std::min(11, static_cast<int>(view.length))) << id;
            EXPECT_GT(fronts, 10) << id;
        }
    }

    // The rooftops' buildings reach down to the street: nothing hangs over the beach with the sky under it.
    const Json tracks = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/tracks.json"));
    const auto streets = TrackLane(tracks, Source("skate"), "skate", "home_track");
    const Json rooftops = Source("freerun");
    for (const auto& [id, at] : TrackLane(tracks, rooftops, "freerun", "home_track")) {
        float foot = std::numeric_limits<float>::max();
        for (const Tolvex::GeneratedChunkData& chunk : ViewBlock(rooftops, "freerun", id).terrain) {
            for (const engine::float3& vertex : chunk.m_vertices)
                foot = std::min(foot, vertex.y + chunk.m_coordinate.y * 10.0f);
        }
        EXPECT_LE(at.y + foot, streets.front().second.y + 0.3f) << id;
    }
}

TEST(BlocksTest, ARoofsWallOverAPitOrALowerRoofIsBrickUpToItsRim) {
    // A runner sees the far wall of a pit long before the alley's floor: in the roof's grey it carried the roof on
    // across the pit.
    using Tolvex::TerrainMaterial;
    const Json source = Source("freerun");
    int walls = 0;
    for (const auto& [id, block] : source["blocks"].AsObject()) {
        const BlockView view = ViewBlock(source, "freerun", id);
        for (size_t w = 1; w < view.ground.size(); ++w) {
            const engine::float2 a = view.ground[w - 1], b = view.ground[w];
            if (std::abs(a.x - b.x) > 1e-3f || std::abs(a.y - b.y) < 1.5f) continue;
            const float rim = std::max(a.y, b.y);
            int brick = 0, other = 0;
            for (const Tolvex::GeneratedChunkData& chunk : view.terrain) {
                const engine::float3 center = engine::float3(chunk.m_coordinate) * 10.0f;
                for (size_t i = 0; i < chunk.m_vertices.size(); ++i) {
                    const engine::float3 p = chunk.m_vertices[i] + center;
                    // The wall's upper metre below its rim, along the runner's line.
                    if (std::abs(chunk.m_normals[i].x) < 0.9f || std::abs(p.x - a.x) > 0.4f || std::abs(p.z) > 1 ||
                        p.y > rim - 0.4f || p.y < rim - 1.2f) {
                        continue;
                    }
                    ++(MaterialOf(chunk, i) == TerrainMaterial::BRICK ? brick : other);
                }
            }
            EXPECT_GT(brick, 0) << id << " at " << a.x;
            EXPECT_EQ(other, 0) << id << " at " << a.x;
            ++walls;
        }
    }
    EXPECT_GT(walls, 10);
}

TEST(BlocksTest, UnderTheLaneInFrontAFloorReachesAsFarAsTheLobbysWidestViewLooksDown) {
    // Over the lane in front the lobby's camera backs off to 20 units before it and rises 13 over its ground, pitched
    // 30 degrees down, with 55 degrees of view from top to bottom, widened on screens narrower than 16:9 (here 5:4).
    // The bottom edge of that view must meet ground, or the sky shows under the sand.
    const float halfHeight = std::tan(glm::radians(27.5f)) * (16.0f / 9) / (5.0f / 4);
    const float down = glm::radians(30.0f) + std::atan(halfHeight);
    const Json source = Source("bmx");
    for (const auto& [id, block] : source["blocks"].AsObject()) {
        const BlockView view = ViewBlock(source, "bmx", id);
        const float camera = std::ranges::min(view.ground, {}, &engine::float2::y).y + 13;
        for (float x = 1; x < view.length - 1; x += 2) {
            bool met = false;
            for (const Tolvex::GeneratedChunkData& chunk : view.terrain) {
                const engine::float3 center = engine::float3(chunk.m_coordinate) * 10.0f;
                for (size_t i = 0; i < chunk.m_vertices.size() && !met; ++i) {
                    const engine::float3 p = chunk.m_vertices[i] + center;
                    met = chunk.m_normals[i].y > 0.9f && std::abs(p.x - x) < 1 &&
                          p.z <= -20 + (camera - p.y) / std::tan(down);
                }
            }
            EXPECT_TRUE(met) << id << ": sky under the ground at " << x;
        }
    }
}

class AnyBehaviour : public engine::Behaviour {
public:
    void Load(engine::Archive&) override {}
};

/// Blocks share the templates of their spots: the game's template for each spot must trigger on the box that the
/// spot's own block gives it, or the spot's trick is taken earlier or later in the game than its block plans.
TEST(BlocksTest, EverySpotsBuiltTemplateTriggersOnItsOwnBlocksBox) {
    Testing::TestEngine engine;
    engine.Behaviours().Register<AnyBehaviour>("SpotAuthoring");
    engine::AssetCatalog catalog(BuiltContent() / "downloads/catalog.pack", engine.Behaviours());
    int spots = 0;
    for (const char* sport : {"bmx", "skate", "freerun"}) {
        const Json source = Source(sport);
        for (const auto& [id, block] : source["blocks"].AsObject()) {
            for (const BlockView::Spot& spot : ViewBlock(source, sport, id).spots) {
                const Ptr<engine::SceneTemplate> prefab = catalog.Require<engine::SceneTemplate>(
                    fmt::format("RemoteAssets/Props/spot/{}.prefab", spot.templateName));
                const Ptr<engine::SceneObject> built = prefab->Build();
                const auto* box = built->GetBehaviourInTree<engine::BoxColliderAuthoring>();
                ASSERT_NE(box, nullptr) << spot.templateName;
                EXPECT_NEAR(glm::distance(box->Size(), spot.size), 0, 1e-3f)
                    << id << "'s " << spot.templateName << " is " << box->Size().x << " x " << box->Size().y
                    << ", its block's " << spot.size.x << " x " << spot.size.y;
                EXPECT_NEAR(glm::distance(box->Center(), spot.center), 0, 1e-3f) << id << "'s " << spot.templateName;
                ++spots;
            }
        }
    }
    EXPECT_GT(spots, 20);
}

/// A track's first pieces are chosen from their cards: each thumbnail must look unlike the others, in its profile and
/// its scenery, over a good part of the card and not only where a roller sits.
TEST(BlocksTest, TheStartingPiecesThumbnailsLookUnlikeEachOther) {
    const Json tracks = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/tracks.json"));
    for (const std::string sport : {"BMX", "SKATE", "FREERUN"}) {
        std::vector<std::string> ids;
        for (const Json& id : tracks["tracks"][tracks["homeTrack"].AsString()][sport].AsArray())
            ids.push_back(id.AsString());
        ASSERT_EQ(ids.size(), 5u) << sport;
        std::vector<Kandrel::RawImage> pictures;
        for (const std::string& id : ids) {
            pictures.push_back(
                Kandrel::Png::Decode(engine::ReadFile(BuiltContent() / "downloads" / (id + ".thumbnail.png"))));
            ASSERT_EQ(pictures.back().Size(), pictures.front().Size()) << id;
        }
        const int channels = pictures.front().ChannelCount();
        for (size_t a = 0; a < ids.size(); ++a) {
            for (size_t b = a + 1; b < ids.size(); ++b) {
                const auto p = pictures[a].Pixels(), q = pictures[b].Pixels();
                int differing = 0;
                for (size_t i = 0; i < p.size(); i += size_t(channels)) {
                    int distance = 0;
                    for (int c = 0; c < std::min(channels, 3); ++c) distance += std::abs(int(p[i + c]) - int(q[i + c]));
                    differing += distance > 48;
                }
                EXPECT_GT(float(differing) / float(p.size() / size_t(channels)), 0.05f) << ids[a] << " and " << ids[b];
            }
        }
    }
}

/// A piece's card lays its spot over the middle of the thumbnail and its name along the foot: a block whose ground
/// rises anywhere draws that rise tall enough to be seen beside them, whether in the ground's own fill or in what a
/// kicker, a bank or a bump on it is built of.
TEST(BlocksTest, EveryThumbnailDrawsItsGroundsRiseTallEnoughToSee) {
    const Json pieces = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/pieces.json"));
    int checked = 0;
    for (const std::string sport : {"BMX", "SKATE", "FREERUN"}) {
        const Json source = Source(Kandrel::ToLower(sport));
        for (const Json& piece : pieces[sport].AsArray()) {
            const std::string id = piece["id"].AsString(), file = id + ".thumbnail.png";
            const Kandrel::RawImage picture =
                Kandrel::Png::Decode(engine::ReadFile(BuiltContent() / "downloads" / file));
            const int channels = picture.ChannelCount(), width = picture.Width(), height = picture.Height();
            const auto at = [&](int x, int y) { return &picture.RowFromTop(y)[size_t(x) * size_t(channels)]; };
            // The ground's fill, at the picture's foot, where pits run off it; the flat lies 96 rows down, and a spot's
            // dot may cover the top of a kicker.
            const uint8_t* foot = at(width / 2, height - 3);
            std::vector<std::array<int, 3>> grounds{{foot[0], foot[1], foot[2]}};
            for (const BlockView::Ramp& ramp : ViewBlock(source, Kandrel::ToLower(sport), id).ramps) {
                const engine::float3 color = Tolvex::TerrainMaterialColor(ramp.material) * 255.0f;
                grounds.push_back({int(std::lround(color.r)), int(std::lround(color.g)), int(std::lround(color.b))});
            }
            const auto isGround = [&](const uint8_t* p) {
                return std::ranges::any_of(grounds, [p](const std::array<int, 3>& ground) {
                    int distance = 0;
                    for (int c = 0; c < 3; ++c) distance += std::abs(int(p[c]) - ground[c]);
                    return distance < 12;
                });
            };
            int top = height;
            for (int y = 0; y < height && top == height; ++y) {
                for (int x = 0; x < width; ++x) {
                    if (isGround(at(x, y))) {
                        top = y;
                        break;
                    }
                }
            }
            if (top >= 92) continue;  // flat throughout
            ++checked;
            EXPECT_LE(top, 96 - 24) << file;
        }
    }
    EXPECT_GT(checked, 20);
}

/// A card shows its piece as the ride does: under the ride's sky, and with its kickers and boxes in the planks that
/// they are built of rather than in the ground's colour.
TEST(BlocksTest, AThumbnailHasTheRidesSkyAndItsKickersPlanks) {
    const Json pieces = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/pieces.json"));
    const auto near = [](const uint8_t* p, engine::float3 color) {
        int distance = 0;
        for (int c = 0; c < 3; ++c) distance += std::abs(int(p[c]) - int(std::lround(color[c] * 255)));
        return distance < 12;
    };
    const engine::float3 zenith = engine::Environment{}.skyZenith;
    const engine::float3 planks = Tolvex::TerrainMaterialColor(Tolvex::TerrainMaterial::WOOD);
    int kickers = 0;
    for (const std::string sport : {"BMX", "SKATE", "FREERUN"}) {
        const Json source = Source(Kandrel::ToLower(sport));
        for (const Json& piece : pieces[sport].AsArray()) {
            const std::string id = piece["id"].AsString();
            const Kandrel::RawImage picture =
                Kandrel::Png::Decode(engine::ReadFile(BuiltContent() / "downloads" / (id + ".thumbnail.png")));
            const size_t channels = size_t(picture.ChannelCount());
            const std::span<const uint8_t> top = picture.RowFromTop(0);
            bool sky = false;
            for (size_t x = 0; x < top.size() && !sky; x += channels) sky = near(&top[x], zenith);
            EXPECT_TRUE(sky) << id << "'s sky is not the ride's";
            const BlockView view = ViewBlock(source, Kandrel::ToLower(sport), id);
            if (std::ranges::none_of(view.ramps, [](const BlockView::Ramp& ramp) {
                    return ramp.material == Tolvex::TerrainMaterial::WOOD;
                })) {
                continue;
            }
            ++kickers;
            int wooden = 0;
            for (int y = 0; y < picture.Height(); ++y) {
                for (int x = 0; x < picture.Width(); ++x)
                    wooden += near(&picture.RowFromTop(y)[size_t(x) * channels], planks);
            }
            EXPECT_GT(wooden, 50) << id << " draws its kickers in something else";
        }
    }
    EXPECT_GT(kickers, 20);
}

/// A card lays its spots' own markers over the thumbnail, each in its style's colour: the thumbnail itself marks no
/// spot, or the card shows each spot twice, once as a dot that reads as a marker left over from the editor. Pieces
/// with a prop painted in a spot's colour (a surfboard, a billboard) are left out, as the prop would count.
TEST(BlocksTest, AThumbnailDrawsNoMarkerOverItsSpots) {
    const Json pieces = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/pieces.json"));
    const Json props = Json::Parse(engine::ReadTextFile(Checkout() / "content/blocks/props.json"))["props"];
    const std::map<std::string, std::array<uint8_t, 3>> colors{
        {"FRESH", {0x0C, 0xD4, 0xFF}}, {"WILD", {0xFF, 0x4F, 0xFD}}, {"DARK", {0x9A, 0x7F, 0xFF}}};
    int checked = 0;
    for (const std::string sport : {"BMX", "SKATE", "FREERUN"}) {
        const Json source = Source(Kandrel::ToLower(sport));
        for (const Json& piece : pieces[sport].AsArray()) {
            const std::string id = piece["id"].AsString();
            const BlockView view = ViewBlock(source, Kandrel::ToLower(sport), id);
            const Kandrel::RawImage picture =
                Kandrel::Png::Decode(engine::ReadFile(BuiltContent() / "downloads" / (id + ".thumbnail.png")));
            const size_t channels = size_t(picture.ChannelCount());
            for (const BlockView::Spot& spot : view.spots) {
                if (!colors.contains(spot.style)) continue;
                const auto& rgb = colors.at(spot.style);
                const std::string hex = fmt::format("#{:02x}{:02x}{:02x}", rgb[0], rgb[1], rgb[2]);
                const bool painted = std::ranges::any_of(view.placements, [&](const auto& placement) {
                    const std::string& name = placement.first;
                    const Json* prop = name.starts_with("prop/") ? props.Find(name.substr(5)) : nullptr;
                    return prop && Kandrel::ToLower(prop->ToString()).find(hex) != std::string::npos;
                });
                if (painted) continue;
                ++checked;
                int marked = 0;
                for (int y = 0; y < picture.Height(); ++y) {
                    for (int x = 0; x < picture.Width(); ++x) {
                        const uint8_t* p = &picture.RowFromTop(y)[size_t(x) * channels];
                        marked += p[0] == rgb[0] && p[1] == rgb[1] && p[2] == rgb[2];
                    }
                }
                EXPECT_EQ(marked, 0) << id << " marks its " << spot.style << " spot";
            }
        }
    }
    EXPECT_GT(checked, 20);
}

/// How near to the lane a prop's pieces reach, from its foot (a tube's or a taper's size taken whole, to be safe).
float NearestDepth(const Json& prop) {
    float nearest = std::numeric_limits<float>::max();
    for (const Json& piece : prop["pieces"].AsArray()) {
        if (const Json* box = piece.Find("box")) {
            for (const Json& corner : box->AsArray())
                nearest = std::min(nearest, float(corner.AsArray().at(2).AsNumber()));
        } else if (const Json* tube = piece.Find("tube")) {
            const float size = float(tube->AsArray().at(2).AsArray().at(0).AsNumber());
            for (int end : {0, 1})
                nearest = std::min(nearest, float(tube->AsArray().at(end).AsArray().at(2).AsNumber()) - size);
        } else if (const Json* taper = piece.Find("taper")) {
            const auto& values = taper->AsArray();
            const float size =
                std::max(values.at(1).AsArray().at(1).AsNumber(), values.at(2).AsArray().at(1).AsNumber());
            nearest = std::min(nearest, float(values.at(0).AsArray().at(2).AsNumber()) - size / 2);
        }
    }
    return nearest;
}

/// A runner vaults low walls, so a box on the roof beside the lane reads as one to vault: the rooftops' scenery stands
/// well back on the roof, where the run's camera shows its foot above the runner's, and the only things in the lane
/// are the walls that are solid.
TEST(BlocksTest, TheRooftopsSceneryStandsWellBehindTheRunnersLane) {
    const Json props = Json::Parse(engine::ReadTextFile(Checkout() / "content/blocks/props.json"))["props"];
    const Json source = Source("freerun");
    for (const auto& [id, block] : source["blocks"].AsObject()) {
        const BlockView view = ViewBlock(source, "freerun", id);
        for (const auto& [name, at] : view.placements) {
            if (!name.starts_with("prop/") || name.starts_with("prop/sky_") || name.starts_with("prop/wall_")) continue;
            const Json* prop = props.Find(name.substr(5));
            ASSERT_NE(prop, nullptr) << id << ": " << name;
            // The windows hang from the roof's front edge down the building's wall, below the lane.
            if (name == "prop/windows") continue;
            EXPECT_GE(at.z + NearestDepth(*prop), 3.0f) << id << ": " << name << " at " << at.x;
        }
    }
}

/// The highest point of a prop's pieces above its foot.
float PropHeight(const Json& prop) {
    float top = 0;
    for (const Json& piece : prop["pieces"].AsArray()) {
        if (const Json* box = piece.Find("box")) {
            for (const Json& corner : box->AsArray()) top = std::max(top, float(corner.AsArray().at(1).AsNumber()));
        } else if (const Json* tube = piece.Find("tube")) {
            const float size = float(tube->AsArray().at(2).AsArray().at(1).AsNumber());
            for (int end : {0, 1})
                top = std::max(top, float(tube->AsArray().at(end).AsArray().at(1).AsNumber()) + size);
        } else if (const Json* taper = piece.Find("taper")) {
            const auto& values = taper->AsArray();
            top = std::max(top, float(values.at(0).AsArray().at(1).AsNumber() + values.at(3).AsNumber()));
        }
    }
    return top;
}

/// The run's camera looks at the rider from 5 in front and about 1.9 above the ground, so the beach's sand up to 3
/// behind the lane is drawn across the bike: a prop there no taller than a rider on a bike (a bench, a buoy, driftwood)
/// stands in the bike's picture and reads as one that the bike rides through. Those stand far enough back for their
/// foot to show above the bike's frame.
TEST(BlocksTest, OnTheBeachNoLowPropStandsWhereItIsDrawnOverTheBike) {
    const Json props = Json::Parse(engine::ReadTextFile(Checkout() / "content/blocks/props.json"))["props"];
    const Json source = Source("bmx");
    int low = 0;
    for (const auto& [id, block] : source["blocks"].AsObject()) {
        const BlockView view = ViewBlock(source, "bmx", id);
        for (const auto& [name, at] : view.placements) {
            if (!name.starts_with("prop/") || name.starts_with("prop/sky_")) continue;
            const Json* prop = props.Find(name.substr(5));
            ASSERT_NE(prop, nullptr) << id << ": " << name;
            if (PropHeight(*prop) > 1.6f) continue;
            ++low;
            EXPECT_GE(at.z + NearestDepth(*prop), 3.0f) << id << ": " << name << " at " << at.x;
        }
    }
    EXPECT_GT(low, 10) << "the beach's benches, buoys and driftwood";
}

/// Along the lane, how far before and after its foot a prop's pieces that stand on the ground reach; or, given a
/// height, the pieces that reach down below it (a parasol's canopy, a billboard's board, but not a crane's jib).
std::pair<float, float> FootReach(const Json& prop, float below = 0.1f) {
    const bool wholeProp = below > 0.1f;
    float from = 0, to = 0;
    const auto reach = [&](float x, float size) {
        from = std::min(from, x - size);
        to = std::max(to, x + size);
    };
    for (const Json& piece : prop["pieces"].AsArray()) {
        if (const Json* box = piece.Find("box")) {
            const auto& corners = box->AsArray();
            if (std::min(corners.at(0).AsArray().at(1).AsNumber(), corners.at(1).AsArray().at(1).AsNumber()) > below)
                continue;
            for (const Json& corner : corners) reach(float(corner.AsArray().at(0).AsNumber()), 0);
        } else if (const Json* tube = piece.Find("tube")) {
            const auto& values = tube->AsArray();
            const float size = float(values.at(2).AsArray().at(0).AsNumber());
            for (int end : {0, 1}) {
                if (values.at(end).AsArray().at(1).AsNumber() <= below)
                    reach(float(values.at(end).AsArray().at(0).AsNumber()), size);
            }
        } else if (const Json* taper = piece.Find("taper")) {
            const auto& values = taper->AsArray();
            if (values.at(0).AsArray().at(1).AsNumber() <= below) {
                const float wide = float(std::max(values.at(1).AsArray().at(0).AsNumber(),
                                                  wholeProp ? values.at(2).AsArray().at(0).AsNumber() : 0.0));
                reach(float(values.at(0).AsArray().at(0).AsNumber()), wide / 2);
            }
        }
    }
    return {from, to};
}

/// A kicker's lip: the ground rises to it and drops from it. Its face runs from its foot up to the lip and down the
/// drop.
struct Kicker {
    float foot, lip, drop;
};
std::vector<Kicker> Kickers(const BlockView& view) {
    std::vector<Kicker> kickers;
    for (size_t i = 1; i + 1 < view.ground.size(); ++i) {
        if (view.ground[i].y > view.ground[i - 1].y && view.ground[i].y > view.ground[i + 1].y + 0.25f)
            kickers.push_back({view.ground[i - 1].x, view.ground[i].x, view.ground[i + 1].x});
    }
    return kickers;
}

/// Scenery stands on the ground beside the rider's line, never down in a pit that the line jumps, nor with its foot
/// over the rim or astride a kicker's lip: rooted at the bottom, a palm's fronds came up at the lip that a rider leaps
/// to, its trunk down in the pit; a chimney stood in the alley between two roofs, a hut and a bench across a lip. Nor
/// on a kicker's face, a straight ramp that it sinks into on one side and floats over on the other. And where a lane
/// leaps a pit, the rider's body passes at its full height over each rim: a pole or a tree standing there behind the
/// lane is drawn through the rider as it jumps (an antenna at the take-off of an alley between roofs), so anything
/// taller than the runner, the tallest rider, stands clear of a pit's rims by as far as a runner leaps from. Every
/// sport.
TEST(BlocksTest, NoPropStandsInAPitOnAKickerOrTallerThanARiderWhereTheRidersLeapAPit) {
    constexpr float RUNNER_HEIGHT = 1.75f;
    constexpr float LEAP_REACH = 3 * 0.5555556f;
    const Json props = Json::Parse(engine::ReadTextFile(Checkout() / "content/blocks/props.json"))["props"];
    int pits = 0, faces = 0;
    for (const char* sport : {"bmx", "skate", "freerun"}) {
        const Json source = Source(sport);
        for (const auto& [id, block] : source["blocks"].AsObject()) {
            const BlockView view = ViewBlock(source, sport, id);
            // A pit's fail volume lies at its bottom, in its middle, and is named by its width in steps.
            std::vector<std::pair<float, float>> pitSpans;
            for (const auto& [name, at] : view.placements) {
                if (!name.starts_with("trigger/fail_")) continue;
                const float half = float(std::stoi(name.substr(13))) * 0.5555556f / 2;
                pitSpans.emplace_back(at.x - half, at.x + half);
            }
            pits += int(pitSpans.size());
            std::vector<float> lips;
            std::vector<std::pair<float, float>> kickers;
            for (const Kicker& kicker : Kickers(view)) {
                lips.push_back(kicker.lip);
                kickers.emplace_back(kicker.foot, kicker.drop);
            }
            faces += int(kickers.size());
            for (const auto& [name, at] : view.placements) {
                if (!name.starts_with("prop/") || name.starts_with("prop/sky_") || name.starts_with("prop/wall_"))
                    continue;
                // The windows hang from the roof's front edge down the building's wall.
                if (name == "prop/windows") continue;
                const Json* prop = props.Find(name.substr(5));
                ASSERT_NE(prop, nullptr) << id << ": " << name;
                const auto [from, to] = FootReach(*prop);
                for (const auto& [pitFrom, pitTo] : pitSpans) {
                    EXPECT_TRUE(at.x + to <= pitFrom || at.x + from >= pitTo)
                        << id << ": " << name << " at " << at.x << " stands over the pit from " << pitFrom << " to "
                        << pitTo;
                }
                // The street's facades are building fronts, wider than any kicker, standing at the pavement's back.
                const bool facade = name == "prop/facade";
                for (const float lip : facade ? std::vector<float>{} : lips) {
                    EXPECT_TRUE(at.x + to <= lip || at.x + from >= lip)
                        << id << ": " << name << " at " << at.x << " stands astride the lip at " << lip;
                }
                for (const auto& [foot, drop] : facade ? decltype(kickers){} : kickers) {
                    EXPECT_TRUE(at.x + to <= foot || at.x + from >= drop)
                        << id << ": " << name << " at " << at.x << " stands on the kicker from " << foot << " to "
                        << drop;
                }
                if (PropHeight(*prop) <= RUNNER_HEIGHT) continue;
                for (const auto& [pitFrom, pitTo] : pitSpans) {
                    for (const float rim : {pitFrom, pitTo}) {
                        EXPECT_TRUE(at.x + to <= rim - LEAP_REACH || at.x + from >= rim + LEAP_REACH)
                            << id << ": " << name << " at " << at.x << " stands where the rider leaps the rim at "
                            << rim;
                    }
                }
            }
        }
    }
    EXPECT_GE(pits, 20);
    EXPECT_GT(faces, 20);
}

/// Off a kicker or over a gap the rider flies at its full height, or higher, from the take-off to the landing: a pole,
/// a parasol or a tank behind the lane there stands across the rider in the run's camera, and reads as something that
/// the rider flies through. So nothing taller than a runner, the tallest rider, stands within a flight's span, counted
/// at the sport's top speed over the spot's air time, and a rider's length either side; of such a prop, what hangs
/// higher than twice a runner's height (a crane's jib) passes over the rider. A kicker without a spot throws the rider
/// as far as the sport's longest flight. A runner takes off at its sprint's speed, and over a roof's gap its jump
/// lifts its feet about half its height: the camera follows it up, and a dish or a vent there is drawn across its body.
/// The same holds where a roof steps down to a lower one: a runner leaps off its edge and comes down past the vents.
TEST(BlocksTest, NoPropThatReachesTheRiderStandsWhereTheRiderFliesOffATakeOff) {
    constexpr float RUNNER_HEIGHT = 1.75f;
    constexpr float RUNNER_RISE = RUNNER_HEIGHT / 2;
    constexpr float RIDER_REACH = 1.0f;
    // A roof's step down at least this high is an edge that a runner leaps from.
    constexpr float DROP = 1.0f;
    const Json props = Json::Parse(engine::ReadTextFile(Checkout() / "content/blocks/props.json"))["props"];
    using Scrimlands::FreerunPlayerSystem;
    const std::vector<std::tuple<std::string, float, float>> sports{
        {"bmx", Scrimlands::BmxPlayerSystem::MAX_SPEED, RUNNER_HEIGHT},
        {"skate", Scrimlands::SkatePlayerSystem::MAX_SPEED, RUNNER_HEIGHT},
        {"freerun", FreerunPlayerSystem::RUN_SPEED * FreerunPlayerSystem::SPRINT_MULTIPLIER, RUNNER_RISE}};
    int flights = 0;
    for (const auto& [sport, speed, reaches] : sports) {
        const Json source = Source(sport);
        std::vector<std::pair<std::string, BlockView>> views;
        float longest = 0;
        for (const auto& [id, block] : source["blocks"].AsObject()) {
            views.emplace_back(id, ViewBlock(source, sport, id));
            for (const BlockView::Spot& spot : views.back().second.spots) longest = std::max(longest, spot.airTime);
        }
        for (const auto& [id, view] : views) {
            // An air spot's middle lies two steps before its take-off.
            std::vector<std::pair<float, float>> spans;
            for (const BlockView::Spot& spot : view.spots) {
                if (spot.type != Scrimlands::SpotType::AIR) continue;
                const float takeOff = spot.at.x + 2 * 0.5555556f;
                spans.emplace_back(takeOff, takeOff + speed * spot.airTime);
            }
            for (const Kicker& kicker : Kickers(view)) {
                if (std::ranges::none_of(spans,
                                         [&](const auto& span) { return std::abs(span.first - kicker.lip) < 1; }))
                    spans.emplace_back(kicker.lip, kicker.lip + speed * longest);
            }
            // A runner also takes off where a roof drops to a lower one, by a let-go at its edge, and flies the jump
            // down to the lower roof.
            // A pit's rim is a drop too, whose flight its air spot gives; its fail volume lies at its bottom.
            if (sport == "freerun") {
                const auto inPit = [&](float x) {
                    return std::ranges::any_of(view.placements, [&](const auto& placement) {
                        return placement.first.starts_with("trigger/fail_") && std::abs(placement.second.x - x) < 4;
                    });
                };
                for (size_t i = 1; i < view.ground.size(); ++i) {
                    const engine::float2 top = view.ground[i - 1], foot = view.ground[i];
                    if (top.y - foot.y < DROP || foot.x - top.x > 0.3f || inPit(foot.x)) continue;
                    const float flight = float(Scrimlands::FreerunJump::FlightSteps(top.y - foot.y, 9.81f, 1.0f / 60));
                    spans.emplace_back(top.x, top.x + speed * flight / 60);
                }
            }
            flights += int(spans.size());
            for (const auto& [name, at] : view.placements) {
                // The street's facades and the roofs' windows are the buildings' fronts, behind the whole lane.
                if (!name.starts_with("prop/") || name.starts_with("prop/sky_") || name.starts_with("prop/wall_") ||
                    name == "prop/windows" || name == "prop/facade")
                    continue;
                const Json* prop = props.Find(name.substr(5));
                ASSERT_NE(prop, nullptr) << id << ": " << name;
                if (PropHeight(*prop) <= reaches) continue;
                const auto [from, to] = FootReach(*prop, 2 * RUNNER_HEIGHT);
                for (const auto& [takeOff, landing] : spans) {
                    EXPECT_TRUE(at.x + to <= takeOff - RIDER_REACH || at.x + from >= landing + RIDER_REACH)
                        << id << ": " << name << " at " << at.x / 0.5555556f << " steps stands in the flight from "
                        << takeOff / 0.5555556f << " to " << landing / 0.5555556f;
                }
            }
        }
    }
    EXPECT_GT(flights, 30);
}

TEST(BlocksTest, PicturesOfBlocksWithTheirPropsAndARider) {
    Testing::TestEngine engine({.size = {960, 360}});
    for (const char* name :
         {"BmxRigReferences", "SkateRigReferences", "FreerunRigReferences", "AnimationEventForwarder", "SpotAuthoring",
          "GrindTagAuthoring", "LevelStartTagAuthoring", "LevelEndTagAuthoring", "FailTriggerTagAuthoring",
          "FtueTriggerAuthoring", "NarrowphaseContactsAuthoring"}) {
        engine.Behaviours().Register<AnyBehaviour>(name);
    }
    engine::AssetCatalog catalog(BuiltContent() / "downloads/catalog.pack", engine.Behaviours());
    engine::Camera& camera = *engine.Graphics().MainCamera();
    const Ptr<engine::Material> terrain = New<engine::Material>(Tolvex::TerrainShader().name);

    const std::vector<std::pair<std::string, std::string>> blocks{
        {"bmx", "bmx_driftwood_kicker"}, {"bmx", "bmx_lagoon_leap"},        {"bmx", "bmx_jetty_line"},
        {"skate", "skate_funbox"},       {"skate", "skate_bus_stop"},       {"skate", "skate_sidewalk"},
        {"skate", "skate_speed_bumps"},  {"freerun", "freerun_crane_yard"}, {"freerun", "freerun_high_drop"}};
    for (const auto& [sport, id] : blocks) {
        const BlockView view = ViewBlock(Source(sport), sport, id);
        std::vector<Ptr<engine::Mesh>> meshes;
        for (const Tolvex::GeneratedChunkData& chunk : view.terrain) {
            meshes.push_back(New<engine::Mesh>());
            chunk.CopyTo(*meshes.back());
        }
        std::vector<engine::float4x4> places;
        for (const Tolvex::GeneratedChunkData& chunk : view.terrain) {
            places.push_back(glm::translate(engine::float4x4(1), engine::float3(chunk.m_coordinate) * 10.0f));
        }
        const Ptr<Object> drawing = engine.Graphics().OnCollect.Subscribe([&](engine::DrawList& list) {
            for (size_t i = 0; i < meshes.size(); ++i) list.Add({meshes[i].Get(), 0, terrain.Get(), places[i]});
        });
        std::vector<engine::SceneObject*> objects;
        for (const auto& [name, at] : view.placements) {
            const auto slash = name.find('/');
            const std::string address =
                fmt::format("RemoteAssets/Props/{}/{}.prefab", name.substr(0, slash), name.substr(slash + 1));
            const Ptr<engine::SceneTemplate> prefab = catalog.Require<engine::SceneTemplate>(address);
            engine::SceneObject& object = engine.Scene().Instantiate(*prefab);
            object.SetPosition(at);
            objects.push_back(&object);
        }
        const Ptr<engine::SceneTemplate> rig =
            catalog.Require<engine::SceneTemplate>("RemoteAssets/Rigs/rig_" + sport + ".prefab");
        engine::SceneObject& rider = engine.Scene().Instantiate(*rig);
        rider.SetPosition({2.2f, GroundAt(view.ground, 2.2f), 0});
        rider.SetLocalRotation(engine::EulerDegrees({0, 90, 0}));
        objects.push_back(&rider);

        camera.position = {view.length / 2, 2.5f, -view.length * 0.62f};
        camera.rotation = engine::LookRotation({0, -0.08f, 1});
        engine.Frames(3);
        engine.Snapshot("block-" + id);
        for (engine::SceneObject* object : objects) object->Destroy();
        engine.Frames(1);
    }
}

}  // namespace
}  // namespace Content
