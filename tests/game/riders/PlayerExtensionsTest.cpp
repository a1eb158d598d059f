/*
 * Checks the helpers that place, cast from, switch and tag a rider, then the rule for when a rider
 * system updates, then the drawing of a cast. The rider tests share one bike rider on flat ground
 * at height 0, so expected distances follow from its body height, which is read at run time.
 * Velocities are written straight into the rider's component before a cast or a step uses them.
 * The system test works on a bare entity instead, and the drawing test needs no world at all.
 */
#include "engine/graphics/DebugDraw.h"
#include "game/riders/GameplayInstanceTag.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/support/RiderTest.h"
#include "support/engine/VectorMatchers.h"

namespace Scrimlands::Testing {
namespace {

using engine::Entity;
using ::Testing::IsCloseTo;

struct PlayerExtensionsTest : RiderTest {
    PlayerExtensionsTest() {
        AddGround({{-5, 0}, {40, 0}});
        player = BmxPlayer::Create({0, 0, 0}, false);
        Step(10);
    }

    Ptr<BmxPlayer> player;
};

// A quarter turn about z carries the offset (1, 0, 0) to (0, 1, 0), so from (3, 4, 0) it lands on
// (3, 5, 0). The centre of mass lies half a unit up the body's own y axis, which the same turn
// points along negative x, giving 2.5.
TEST_F(PlayerExtensionsTest, AnOffsetTurnsWithTheBody) {
    PlayerExtensions::SetRotation(*player, engine::EulerDegrees({0, 0, 90}));
    PlayerExtensions::SetPosition(*player, {3, 4, 0});
    EXPECT_THAT(PlayerExtensions::GetPosition(*player, {1, 0, 0}), IsCloseTo({3, 5, 0}));
    EXPECT_THAT(PlayerExtensions::GetCenterOfMass(*player), IsCloseTo({3 - 0.5f, 4, 0}));
}

TEST_F(PlayerExtensionsTest, CastsStartAtTheBodyAndMeasureToTheirHit) {
    const float bodyY = Position(*player).y;
    const Raycast down = PlayerExtensions::RayCast(*player, {0, 1, 0}, {0, -4, 0});
    ASSERT_TRUE(down.result);
    EXPECT_THAT(down.end, IsCloseTo(down.start + float3(0, -4, 0)));
    EXPECT_NEAR(down.start.y, bodyY + 1, 1e-4f);
    // The cast starts one unit above the body and the ground is at 0, so the hit distance is the
    // body's height plus 1, not the full length of 4.
    EXPECT_NEAR(down.HitDistance(), bodyY + 1, 1e-3f);
    EXPECT_THAT(down.HitDirection(), IsCloseTo({0, -(bodyY + 1), 0}, 1e-3f));

    const ColliderCast sphere = PlayerExtensions::SphereCast(*player, 0.1f, {0, 1, 0}, {0, -4, 0});
    ASSERT_TRUE(sphere.result);
    EXPECT_NEAR(sphere.HitDistance(), 4 * sphere.hit.fraction, 1e-5f);
    // The sphere's centre stops one radius above the ground, hence 0.1 less than the ray measured.
    EXPECT_NEAR(sphere.HitDistance(), bodyY + 1 - 0.1f, 1e-3f);
}

// A zero velocity has no direction, and normalizing it would give NaN, so the cast must come back
// as a plain miss with finite ends.
TEST_F(PlayerExtensionsTest, ARiderAtRestHasNoDirectionToLookIn) {
    Velocity(*player).linear = {};
    const Raycast ahead = PlayerExtensions::RayCastVelocityNormal(*player);
    EXPECT_FALSE(ahead.result);
    EXPECT_FALSE(std::isnan(ahead.end.x));
    // Starting from -1 shows that the call writes the distance on a miss too, as 0.
    float distance = -1;
    EXPECT_FALSE(PlayerExtensions::RayCastVelocityNormal(*player, {}, distance));
    EXPECT_EQ(distance, 0);

    Velocity(*player).linear = {0, -3, 0};
    EXPECT_TRUE(PlayerExtensions::RayCastVelocityNormal(*player, {}, distance));
    EXPECT_NEAR(distance, Position(*player).y, 1e-3f);
}

// The velocity cast leaves the rider without trigger overlaps from the next step on, and they
// return only after EnablePlayerColliders and one more step. Whoever casts this way must restore
// the colliders afterwards.
TEST_F(PlayerExtensionsTest, AVelocityCastBlindsTheRiderToVolumesUntilItsCollidersAreBack) {
    const auto box = ::Testing::PhysicsScene::Box({4, 4, 4}, ::Testing::PhysicsScene::TRIGGER);
    box->SetFilter(LayerFilter(PhysicsLayers::SPOT_TRIGGER, PhysicsLayers::PLAYER));
    scene->AddStatic(box, {0, 1, 0});
    Step();
    const auto& overlaps = entities.Buffer<TriggerData>(player->PlayerEntity());
    EXPECT_EQ(overlaps.size(), 1u);

    Velocity(*player).linear = {0, -20, 0};
    EXPECT_TRUE(PlayerExtensions::ColliderCastVelocity(*player));
    Step();
    EXPECT_TRUE(overlaps.empty());
    PlayerExtensions::EnablePlayerColliders(*player);
    Step();
    EXPECT_EQ(overlaps.size(), 1u);
}

TEST_F(PlayerExtensionsTest, EveryEntityOfTheRiderIsTaggedForTheGame) {
    PlayerExtensions::AddGameplayInstanceTag(*player);
    const std::vector<Entity> members = entities.LinkedTree(player->RootEntity());
    // Without this the loop below could pass on a root that links nothing but itself.
    ASSERT_GT(members.size(), 1u);
    for (const Entity member : members) EXPECT_TRUE(entities.Has<GameplayInstanceTag>(member));
    EXPECT_TRUE(entities.Has<GameplayInstanceTag>(player->LimitsEntity()));
}

TEST_F(PlayerExtensionsTest, AGhostHasNoPhysics) {
    PlayerExtensions::DisablePhysics(*player);
    EXPECT_EQ(entities.Get<engine::PhysicsMass>(player->PlayerEntity()).inverseMass, 0);
    const float y = Position(*player).y;
    // Zero inverse mass stops gravity from changing the velocity but not a velocity already there
    // from moving the body, so it is cleared first.
    Velocity(*player).linear = {};
    Step(20);
    EXPECT_NEAR(Position(*player).y, y, 1e-5f);
}

}  // namespace
}  // namespace Scrimlands::Testing

namespace Scrimlands::Testing {
namespace {

/// A system of one stored rider, which runs only while that sport is active.
class CountingSystem final : public PlayerSystem {
public:
    Sport PlayerType() const override { return Sport::FREERUN; }
    int updates = 0;
    int resets = 0;

protected:
    void OnUpdatePlayer() override { ++updates; }
    void OnReset() override { ++resets; }
};

TEST_F(RiderTest, AManagedRiderSystemRunsOnlyForItsSport) {
    // A value set beforehand shows that adding the system is what writes the solver's count.
    Tolvex::GetSingletonData<engine::PhysicsStep>(entities).solverIterationCount = 32;
    auto& system = host.World().AddSystem<CountingSystem, engine::FixedStepSimulationSystemGroup>();
    EXPECT_EQ(Tolvex::GetSingletonData<engine::PhysicsStep>(entities).solverIterationCount,
              PlayerSystem::SOLVER_ITERATIONS);
    const engine::Entity body = entities.CreateWith(PlayerSystemState::Default);
    system.Reset(body);
    EXPECT_EQ(system.PlayerEntity(), body);
    EXPECT_EQ(system.resets, 1);
    Step(3);
    // Having a body from Reset is not enough: no update runs until the active player names this
    // system's sport, after which each of the three steps gives one.
    EXPECT_EQ(system.updates, 0);
    auto& active = Tolvex::GetSingletonData<ActivePlayer>(entities);
    active.playerType = Sport::FREERUN;
    active.playerEntity = body;
    Step(3);
    EXPECT_EQ(system.updates, 3);
}

}  // namespace
}  // namespace Scrimlands::Testing

namespace Scrimlands::Testing {
namespace {

TEST(CastDrawingTest, ACastIsDrawnWithItsEndsAndItsHit) {
    engine::DebugDraw draw;
    ColliderCast miss({0, 0, 0}, {4, 0, 0}, std::nullopt);
    DebugDrawExtensions::CAST(draw, 0.2f, miss, {1, 0, 0, 1});
    const size_t lines = draw.WorldLines().size(), discs = draw.WorldTriangles().size();
    EXPECT_EQ(lines, 2u);
    EXPECT_GT(discs, 0u);

    ColliderCast hit({0, 0, 0}, {4, 0, 0}, engine::CastHit{.fraction = 0.5f, .position = {2.2f, 0, 0}});
    DebugDrawExtensions::CAST(draw, 0.2f, hit, {1, 0, 0, 1});
    // Lines are stored as end points, two each: the path adds 2 and the cross 4, on top of those
    // kept from the miss.
    EXPECT_EQ(draw.WorldLines().size(), lines + 2 + 4) << "the path and a cross of two lines";
    // The miss drew two end discs; the hit draws two more and a third at its hit, half as many
    // triangles again.
    EXPECT_EQ(draw.WorldTriangles().size(), 2 * discs + discs / 2);
}

}  // namespace
}  // namespace Scrimlands::Testing

namespace Scrimlands::Testing {
namespace {

TEST_F(PlayerExtensionsTest, TheSpareHelpersSwitchCastAndMeasure) {
    Velocity(*player).linear = {3, 4, 0};
    EXPECT_FLOAT_EQ(PlayerExtensions::GetSpeed(*player), 5);

    const float bodyY = Position(*player).y;
    const ColliderCast box = PlayerExtensions::BoxCast(*player, 0.1f, {0, 1, 0}, {0, -4, 0});
    ASSERT_TRUE(box.result);
    // The box's size counts from its centre to its face, so it stops 0.1 early like the sphere.
    EXPECT_NEAR(box.HitDistance(), bodyY + 1 - 0.1f, 1e-3f);
    const ColliderCast sphere = PlayerUtils::SphereCast(0.1f, {0, 2, 0}, {0, -4, 0});
    ASSERT_TRUE(sphere.result);
    EXPECT_NEAR(sphere.HitDistance(), 1.9f, 1e-3f);

    PlayerExtensions::Disable(*player);
    EXPECT_TRUE(entities.Has<engine::Disabled>(player->PlayerEntity()));
    EXPECT_FALSE(player->RigObject()->IsActiveSelf());
    PlayerExtensions::Enable(*player);
    EXPECT_FALSE(entities.Has<engine::Disabled>(player->PlayerEntity()));
    EXPECT_TRUE(player->RigObject()->IsActiveSelf());

    // An empty local type is enough to show that an added component reaches the ragdoll's entity
    // too.
    struct Marked {};
    PlayerExtensions::AddComponent<Marked>(*player);
    EXPECT_TRUE(entities.Has<Marked>(player->BmxRagdollEntity()));
}

}  // namespace
}  // namespace Scrimlands::Testing
