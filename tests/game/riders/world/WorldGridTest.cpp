/*
 * Checks the debug grid, the spinning fan and the behaviour that copies procedural textures into a
 * material. The grid tests look at two stages: CreateGrid() and DestroyGrid() change point and
 * line entities at once, while the debug drawing follows when a frame runs. The fan is driven by
 * updating the scene with chosen time steps, and the material by calling its sync method directly.
 * Each test has its own engine, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include "engine/entities/World.h"
#include "engine/graphics/DebugDraw.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Scene.h"
#include "game/riders/Riders.h"
#include "game/riders/world/SceneBehaviours.h"
#include "game/riders/world/WorldGrid.h"
#include "support/engine/TestEngine.h"

namespace Scrimlands::Testing {
namespace {

// The two references point into `host`, so it has to stay the first member: members are
// initialised in the order in which they are declared.
struct WorldGridTest : ::testing::Test {
    ::Testing::TestEngine host;
    engine::EntityManager& entities = host.World().Entities();
    WorldGridSystem& grid = WorldGridSystem::Ensure(host.World());

    size_t Points() { return entities.Query<WorldGridPointComponent>().Count(); }
    size_t Lines() { return entities.Query<WorldGridLineComponent>().Count(); }
};

TEST_F(WorldGridTest, AnEmptyGridDrawsNothingAndDestroyingItDoesNothing) {
    // Asking again must give the system that the fixture already holds, not a second one.
    EXPECT_EQ(&WorldGridSystem::Ensure(host.World()), &grid);
    grid.DestroyGrid();
    host.Frames(2);
    EXPECT_TRUE(host.Graphics().Debug().WorldLines().empty());
    EXPECT_TRUE(host.Graphics().Debug().WorldTriangles().empty());
}

TEST_F(WorldGridTest, TheGridCoversTheBoxSurfaceAndIsDrawnUntilDestroyed) {
    grid.CreateGrid();
    // Points are 10 apart, so x from -20 to 280 has 31 and y and z from -100 to 100 have 21 each.
    // Taking away the 29 by 19 by 19 inner points leaves the surface: 13671 - 10469 = 3202.
    EXPECT_EQ(Points(), 31u * 21 * 21 - 29u * 19 * 19);
    EXPECT_EQ(Points(), 3202u);

    std::vector<WorldGridPointComponent> points;
    entities.Query<WorldGridPointComponent>().ForEach(
        [&](engine::Entity, const WorldGridPointComponent& point) { points.push_back(point); });
    for (const WorldGridPointComponent& point : points) {
        const float3 p = point.m_point;
        // Exact comparison works because these bounds are whole numbers that a float holds
        // exactly.
        const bool onSurface = p.x == -20 || p.x == 280 || p.y == -100 || p.y == 100 || p.z == -100 || p.z == 100;
        // ASSERT ends the test at the first bad point, where EXPECT could report thousands.
        ASSERT_TRUE(onSurface) << p.x << " " << p.y << " " << p.z;
        ASSERT_EQ(point.m_radius, 1);
        ASSERT_EQ(point.m_color, float4(1));
    }
    // The first and last points are opposite corners, so this also fixes the order in which the
    // query returns them.
    EXPECT_EQ(points.front().m_point, float3(-20, -100, -100));
    EXPECT_EQ(points.back().m_point, float3(280, 100, 100));

    // Lines come in white and grey pairs, each 10 long along one axis.
    size_t white = 0;
    size_t grey = 0;
    entities.Query<WorldGridLineComponent>().ForEach([&](engine::Entity, const WorldGridLineComponent& line) {
        EXPECT_FLOAT_EQ(glm::length(line.m_pointB - line.m_pointA), 10);
        EXPECT_FLOAT_EQ(line.m_width, 0.1f);
        (line.m_color == float4(1) ? white : grey)++;
        // Whatever is not white is counted as grey, so its colour is checked here; a third colour
        // would otherwise go unnoticed in the totals.
        if (line.m_color != float4(1)) {
            EXPECT_EQ(line.m_color, float4(0.5f, 0.5f, 0.5f, 1));
        }
    });
    EXPECT_EQ(white, grey);
    // Equal counts alone would also hold for a grid without lines.
    EXPECT_GT(white, 0u);

    host.Frames(1);
    const engine::DebugDraw& debug = host.Graphics().Debug();
    // Each line entity adds two entries to the debug lines.
    EXPECT_EQ(debug.WorldLines().size(), 2 * Lines());
    EXPECT_FALSE(debug.WorldTriangles().empty());

    grid.DestroyGrid();
    EXPECT_EQ(Points(), 0u);
    EXPECT_EQ(Lines(), 0u);
    // The entities are gone already, but the debug lines are only looked at after another frame
    // has been drawn.
    host.Frames(1);
    EXPECT_TRUE(host.Graphics().Debug().WorldLines().empty());
}

// The angle comes without a sign, and the axis gives the direction: a turn of -10 about z reads as
// 10 about -z, and the factor makes it -10 again. The result means something only for turns about
// z.
float ZDegrees(const engine::SceneObject& object) {
    const quaternion r = object.LocalRotation();
    return glm::degrees(glm::angle(r)) * (glm::axis(r).z < 0 ? -1.0f : 1.0f);
}

// The speed is in degrees per second. Four steps of 0.25 and a hundred of 0.01 each make one
// second, so each loop must add 10 degrees.
TEST_F(WorldGridTest, AFanTurnsByItsSpeedWhateverTheFrameRate) {
    engine::BehaviourRegistry registry;
    RegisterRiderBehaviours(registry);
    EXPECT_TRUE(dynamic_cast<Fan*>(registry.Create(Fan::TYPE).Get()));
    EXPECT_TRUE(
        dynamic_cast<ApplyProceduralTextureProperties*>(registry.Create(ApplyProceduralTextureProperties::TYPE).Get()));

    engine::SceneObject& object = host.Scene().Create("Fan");
    Fan& fan = object.AddBehaviour<Fan>();
    EXPECT_EQ(fan._speed, 10);
    for (int i = 0; i < 4; ++i) host.Scene().Update(0.25f);
    EXPECT_NEAR(ZDegrees(object), 10, 1e-3);
    for (int i = 0; i < 100; ++i) host.Scene().Update(0.01f);
    // The tolerance is wider than before because a hundred small turns gather more rounding error
    // than four.
    EXPECT_NEAR(ZDegrees(object), 20, 1e-2);
    // The z axis must not have moved, which shows that the turn was about z alone, as ZDegrees()
    // takes for granted.
    const float3 forward = object.LocalRotation() * float3(0, 0, 1);
    EXPECT_NEAR(forward.z, 1, 1e-5);
}

Ptr<engine::Texture2D> TextureOf(int width, int height) {
    engine::TextureDescription description;
    description.size = {width, height};
    return New<engine::Texture2D>(description);
}

// The sizes and scalers differ from one another, so a swapped width and height or a shifted
// component would show in the checks.
Ptr<ProceduralTexture2D> Asset() {
    auto asset = New<ProceduralTexture2D>();
    asset->Tinput = TextureOf(64, 32);
    asset->invT = TextureOf(1, 8);
    asset->compressionScalers = {1, 2, 3, 4};
    asset->colorSpaceOrigin = {0.1f, 0.2f, 0.3f};
    asset->colorSpaceVector1 = {1, 0, 0};
    return asset;
}

TEST_F(WorldGridTest, FillingAMaterialSetsThePropertiesOfTheAssetsThatAreThere) {
    ApplyProceduralTextureProperties& apply =
        host.Scene().Create("Material").AddBehaviour<ApplyProceduralTextureProperties>();
    apply.proceduralTexAssetNormal = Asset();
    apply.SyncMatWithProceduralTextureAsset();  // without a material: nothing happens

    auto material = New<engine::Material>();
    const auto untouched = [&](std::string_view name) { return material->GetVector(name); };
    // These are read before the first sync with the material, so they hold what it returns for
    // properties that nobody has set.
    const float4 fallbackOrigin = untouched("_ColorSpaceOrigin_Normal");
    const float4 fallbackAlbedo = untouched("_InputSize_Albedo");
    apply.m_Material = material;
    apply.SyncMatWithProceduralTextureAsset();
    EXPECT_EQ(material->GetTexture("_Tinput_Normal"), apply.proceduralTexAssetNormal->Tinput.Get());
    EXPECT_EQ(material->GetTexture("_invT_Normal"), apply.proceduralTexAssetNormal->invT.Get());
    // The first two numbers are the size of Tinput, and the third is one over the height of invT:
    // 1 / 8 = 0.125.
    EXPECT_EQ(material->GetVector("_InputSize_Normal"), float4(64, 32, 0.125f, 0));
    EXPECT_EQ(material->GetVector("_CompressionScalars_Normal"), float4(1, 2, 3, 4));
    // The normal texture's colour space is not passed on, although its asset has one; only Albedo
    // and Mask get theirs, as the loop below checks.
    EXPECT_EQ(material->GetVector("_ColorSpaceOrigin_Normal"), fallbackOrigin);
    EXPECT_EQ(material->GetVector("_InputSize_Albedo"), fallbackAlbedo);
    EXPECT_EQ(material->GetTexture("_Tinput_Albedo"), nullptr);
    EXPECT_EQ(material->GetTexture("_Tinput_Mask"), nullptr);

    apply.proceduralTexAssetAlbedo = Asset();
    apply.proceduralTexAssetMask = Asset();
    apply.SyncMatWithProceduralTextureAsset();
    for (std::string_view suffix : {"Albedo", "Mask"}) {
        const auto name = [&](std::string_view property) { return std::string(property) + std::string(suffix); };
        // The asset's three components are filled up to four with a 0.
        EXPECT_EQ(material->GetVector(name("_ColorSpaceOrigin_")), float4(0.1f, 0.2f, 0.3f, 0)) << suffix;
        EXPECT_EQ(material->GetVector(name("_ColorSpaceVector1_")), float4(1, 0, 0, 0)) << suffix;
        EXPECT_EQ(material->GetVector(name("_InputSize_")), float4(64, 32, 0.125f, 0)) << suffix;
    }
}

}  // namespace
}  // namespace Scrimlands::Testing
