/*
 * Creates riders of each sport and checks their entities, rig, sounds, colliders and what happens
 * to their bodies in a bail. Create takes a point on the track and a ghost flag, and builds a
 * linked tree of entities beside a rig object. Several effects appear only after Step, such as the
 * rig taking its place and the player entity being disabled, so the order of Step and the checks
 * matters. EnableRagdoll hands the motion of the player's body over to the ragdolls, which the
 * bail tests follow through their linked trees.
 */
#include "engine/physics/colliders/ConvexColliders.h"
#include "engine/scene/Scene.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/players/FreerunPlayer.h"
#include "game/riders/players/SkatePlayer.h"
#include "game/riders/support/RiderTest.h"
#include "support/engine/VectorMatchers.h"

namespace Scrimlands::Testing {
namespace {

using engine::Entity;
using ::Testing::IsCloseTo;

using RiderComponentsTest = RiderTest;

// The body must have a collider; callers that walk a tree check for one first.
engine::CollisionFilter FilterOf(engine::EntityManager& entities, Entity body) {
    return entities.Get<engine::PhysicsCollider>(body).value->Filter();
}

TEST_F(RiderComponentsTest, ABmxRiderStandsOnItsWheelsWithItsRigOnTheGround) {
    const Ptr<BmxPlayer> player = BmxPlayer::Create({10, 2, 0}, false);
    EXPECT_EQ(entities.Name(player->RootEntity()), "bmx_root");
    EXPECT_EQ(entities.Name(player->PlayerEntity()), "bmx_player");
    // The body's centre is 0.26 above the point given to Create, since it stands on its wheels: 2
    // becomes 2.26. The bike's ragdoll starts at the same place, while the character's waits high
    // up at y = 25.
    EXPECT_THAT(Position(*player), IsCloseTo({10, 2.26f, 0}));
    EXPECT_THAT(player->StartPos(), IsCloseTo({10, 2.26f, 0}));
    EXPECT_THAT(entities.Get<engine::LocalTransform>(player->BmxRagdollEntity()).position, IsCloseTo({10, 2.26f, 0}));
    EXPECT_THAT(entities.Get<engine::LocalTransform>(player->CharacterRagdollEntity()).position, IsCloseTo({4, 25, 0}));
    EXPECT_EQ(entities.LinkedTree(player->RootEntity()).size(), 4u + 1 + 2 + 2);
    EXPECT_EQ(player->Sport(), Sport::BMX);
    // Compares addresses, so the getter must hand out the same wheel each time and not a fresh
    // copy.
    EXPECT_EQ(&player->FrontWheel(), &player->FrontWheel());
    EXPECT_NE(&player->FrontWheel(), &player->RearWheel());
    EXPECT_EQ(State(*player).lastJumpTime, PlayerSystemState::LONG_AGO);

    Step();
    engine::SceneObject& rig = *player->RigObject();
    // The rig goes back down by the body's 0.26 and so stands on the point given to Create.
    EXPECT_THAT(rig.Position(), IsCloseTo({10, 2, 0}, 0.01f));
    EXPECT_THAT(rig.Rotation() * engine::FORWARD, IsCloseTo(engine::RIGHT, 1e-3f)) << "a rig faces along the track";
    // The body ragdoll has taken up the bones' places.
    const Entity pelvis = entities.LinkedTree(player->CharacterRagdollEntity())[1];
    // The ragdoll waited at y = 25, so a height below 5 can only mean it was moved to the rig near
    // y = 2.
    EXPECT_LT(entities.Get<engine::LocalTransform>(pelvis).position.y, 5);
}

TEST_F(RiderComponentsTest, AWheeledBodyPitchesAndARunnerStaysUpright) {
    const Ptr<BmxPlayer> bike = BmxPlayer::Create({0, 20, 0}, true);
    // The two riders are 20 apart in height, so they can't touch each other while they turn.
    const Ptr<FreerunPlayer> runner = FreerunPlayer::Create({0, 40, 0}, true);
    for (const IPlayer* player : std::initializer_list<const IPlayer*>{bike.Get(), runner.Get()}) {
        Velocity(*player).angular = {0, 0, 3};
    }
    Step(10);
    // The z part of the rotation is the sine of half the angle, so 0.05 stands for a pitch of
    // about 0.1 radians. The runner got the same spin and must stay below a fiftieth of that.
    EXPECT_GT(std::abs(entities.Get<engine::LocalTransform>(bike->PlayerEntity()).rotation.z), 0.05f);
    EXPECT_LT(std::abs(entities.Get<engine::LocalTransform>(runner->PlayerEntity()).rotation.z), 1e-3f);
    EXPECT_EQ(runner->RigObject()->GetBehaviourInTree<AnimationEventForwarder>()->m_isGhost, true);
}

TEST_F(RiderComponentsTest, OnlyARiderOfThePlayerHasASoundAndHearsItsClips) {
    // The ghost comes first, so an empty list of loops shows that it started none.
    const Ptr<BmxPlayer> ghost = BmxPlayer::Create({0, 0, 3}, true);
    EXPECT_TRUE(surroundings->loops.empty());
    const Ptr<BmxPlayer> player = BmxPlayer::Create({0, 0, 0}, false);
    EXPECT_EQ(surroundings->loops, std::vector<std::string>{"/SFX/RunBMX RunBMX-0"});

    // Both riders receive the same clip event, but one sound is expected: the ghost's is dropped.
    for (const BmxPlayer* rider : {ghost.Get(), player.Get()}) {
        rider->RigObject()->GetBehaviourInTree<AnimationEventForwarder>()->OnClipEvent("can_catch");
    }
    EXPECT_EQ(surroundings->sounds, std::vector<std::string>{"/UI/os-open-shop"});

    ghost->Destroy();
    EXPECT_TRUE(surroundings->stoppedLoops.empty());
    player->Destroy();
    // A second Destroy must do nothing, so the loop is listed as stopped just once.
    player->Destroy();
    EXPECT_EQ(surroundings->stoppedLoops, std::vector<std::string>{"/SFX/RunBMX"});
    EXPECT_FALSE(entities.Exists(ghost->PlayerEntity()));
    EXPECT_EQ(player->RootEntity(), Entity());
}

TEST_F(RiderComponentsTest, AfterABailTheBikesPartsPassThroughEachOtherButNotTheRider) {
    const Ptr<BmxPlayer> player = BmxPlayer::Create({0, 0, 0}, false);
    int kinematic = 0;
    for (const Entity body : entities.LinkedTree(player->CharacterRagdollEntity())) {
        if (entities.Has<engine::PhysicsCollider>(body)) {
            EXPECT_EQ(FilterOf(entities, body), PlayerUtils::RAGDOLL_KINEMATIC_COLLISION_FILTER);
            ++kinematic;
        }
    }
    // Keeps the loop above from passing without having checked a single body, and makes sure there
    // are two rider bodies to compare below.
    EXPECT_GT(kinematic, 1);
    Velocity(*player).linear = {5, 1, 0};
    player->EnableRagdoll();
    std::vector<engine::CollisionFilter> bike, rider;
    for (const Entity body : entities.LinkedTree(player->BmxRagdollEntity())) {
        if (entities.Has<engine::PhysicsCollider>(body)) bike.push_back(FilterOf(entities, body));
        // Bodies with a previous transform take over the player's velocity at the bail, so the
        // ragdoll carries on with the rider's motion.
        if (entities.Has<Tolvex::PreviousLocalToWorld>(body)) {
            EXPECT_THAT(Velocity(*player).linear, IsCloseTo(entities.Get<engine::PhysicsVelocity>(body).linear));
        }
    }
    for (const Entity body : entities.LinkedTree(player->CharacterRagdollEntity())) {
        if (entities.Has<engine::PhysicsCollider>(body)) rider.push_back(FilterOf(entities, body));
    }
    ASSERT_EQ(bike.size(), 2u);
    // The bike's two parts ignore each other, while the rider's bodies meet both the bike and one
    // another.
    EXPECT_FALSE(bike[0].Meets(bike[1]));
    EXPECT_TRUE(rider[0].Meets(bike[0]));
    EXPECT_TRUE(rider[0].Meets(rider[1]));
    EXPECT_FALSE(entities.Has<engine::Disabled>(player->PlayerEntity())) << "until the end of the step";
    Step();
    EXPECT_TRUE(entities.Has<engine::Disabled>(player->PlayerEntity()));
}

TEST_F(RiderComponentsTest, AfterABailTheRagdollsStayInTheLane) {
    const Ptr<BmxPlayer> player = BmxPlayer::Create({0, 20, 2}, false);
    Step();
    // Thrown off sideways, as a tumble over a kink of the ground throws it.
    Velocity(*player).linear = {5, 1, -4};
    player->EnableRagdoll();
    Step(60);
    for (const Entity ragdoll : {player->CharacterRagdollEntity(), player->BmxRagdollEntity()}) {
        // The first entity of the linked tree is the ragdoll itself, so its main body is at index
        // 1.
        const Entity main = entities.LinkedTree(ragdoll)[1];
        const float3 at = entities.Get<engine::LocalToWorld>(main).Position();
        // The push of -4 across the lane would carry a free body far from z = 2; only the motion
        // along x may remain.
        EXPECT_NEAR(at.z, 2, 0.05f) << entities.Name(main);
        EXPECT_GT(at.x, 1) << "it still flies along the lane";
    }
}

TEST_F(RiderComponentsTest, ABikeBailedInATricksPoseLiesDownInTheLaneAndStaysOnTheGround) {
    // The lane runs near the ground's near edge, as on a track, and beyond that edge there is nothing.
    AddGround({{-10, 0}, {30, 0}});
    // The edge is at -6 * 0.5555556 = -3.33 and the lane 0.35 inside it, at about -2.98, so a
    // small drift across the lane already leaves the ground.
    constexpr float NEAR_EDGE = -6 * 0.5555556f, LANE = NEAR_EDGE + 0.35f;
    const Ptr<BmxPlayer> player = BmxPlayer::Create({0, 0, LANE}, false);
    Step();
    // A trick's pose holds the bike over on its side when the rider bails, its frame reaching past the edge.
    const Entity frame = entities.LinkedTree(player->BmxRagdollEntity())[1];
    auto& pose = entities.Get<engine::LocalTransform>(frame);
    // Multiplying from the left turns the pose by 50 degrees about the axis of its parent's space,
    // on top of the rotation it already has. It must be done before EnableRagdoll, which starts
    // from this pose.
    pose.rotation = glm::angleAxis(glm::radians(50.0f), engine::RIGHT) * pose.rotation;
    Velocity(*player).linear = {1, 0, 0};
    player->EnableRagdoll();
    Step(150);
    const quaternion facing = entities.Get<engine::LocalToWorld>(player->BmxRagdollEntity()).Rotation();
    const engine::LocalToWorld& lying = entities.Get<engine::LocalToWorld>(frame);
    // Turned only about the lane's axis, the bike's axes that lay across the lane still do.
    EXPECT_NEAR(std::abs((lying.Rotation() * glm::inverse(facing) * engine::FORWARD).z), 1, 1e-3f)
        << "the bike lies across the lane";
    // Staying within 0.05 of the lane keeps the frame more than 0.3 away from the edge.
    EXPECT_NEAR(lying.Position().z, LANE, 0.05f);
    EXPECT_GT(lying.Position().y, 0) << "the bike fell through the ground";
}

TEST_F(RiderComponentsTest, ASkateboardHasDecksAndWheelsAndARunnerACapsule) {
    const Ptr<SkatePlayer> skater = SkatePlayer::Create({0, 0, 0}, false);
    EXPECT_THAT(Position(*skater), IsCloseTo({0, 0.162f, 0}));
    EXPECT_EQ(skater->FrontDeck().Type(), engine::ColliderType::CAPSULE);
    EXPECT_EQ(skater->FrontWheel().Type(), engine::ColliderType::SPHERE);
    EXPECT_NE(skater->SkateRagdollEntity(), Entity());
    EXPECT_EQ(entities.Name(skater->RootEntity()), "skate_root");
    EXPECT_TRUE(log.Contains("create skate player: False"));

    const Ptr<FreerunPlayer> runner = FreerunPlayer::Create({5, 1, 0}, false);
    // A runner's origin is at the feet, so unlike the wheeled riders it is not raised above the
    // given point. The capsule's ends are then 0.3 and 1.45 above it.
    EXPECT_THAT(Position(*runner), IsCloseTo({5, 1, 0}));
    const auto [bottom, top] = runner->GetColliderPositions();
    EXPECT_THAT(bottom, IsCloseTo({5, 1.3f, 0}));
    EXPECT_THAT(top, IsCloseTo({5, 2.45f, 0}));
    EXPECT_EQ(runner->TrickIndicatorOffset(), float3(0, 1.0500001f, 0));
    EXPECT_EQ(entities.LinkedTree(runner->RootEntity()).size(), 3u + 1 + 2);
}

TEST_F(RiderComponentsTest, DecompressingKeepsTheCapsulesBottomWhereItWas) {
    const Ptr<FreerunPlayer> runner = FreerunPlayer::Create({0, 1, 0}, true);
    struct Case {
        float compression, step, left, raise;
    };
    // The first case takes a full step: 0.2 - 0.05 leaves 0.15 and raises the body by 0.05. In the
    // second, 0.03 is less than the step, so the compression stops at 0 and the body rises by 0.03
    // only. Raising the body by just what the capsule regains keeps its bottom in place.
    for (const Case& c : {Case{0.2f, 0.05f, 0.15f, 0.05f}, Case{0.03f, 0.05f, 0, 0.03f}}) {
        runner->SetColliderCompression(c.compression);
        const float before = Position(*runner).y;
        runner->DecompressCollider(c.step, true);
        EXPECT_NEAR(runner->GetColliderCompression(), c.left, 1e-6f);
        EXPECT_NEAR(Position(*runner).y - before, c.raise, 1e-6f);
    }
    // Holds because the last case ended with no compression left.
    EXPECT_EQ(runner->Collider().Geometry().vertex0.y, FreerunPlayer::REST_BOTTOM);
    runner->ScaleCollider(0.5f);
    // Scaling keeps the lower end at 0.3 and halves the distance of 1.15 to the upper one, which
    // gives 0.575.
    EXPECT_NEAR(runner->Collider().Geometry().vertex1.y, 0.3f + 0.575f, 1e-6f);
}

TEST_F(RiderComponentsTest, EachSportsRiderIsMadeByItsSport) {
    for (const Sport sport : {Sport::BMX, Sport::SKATE, Sport::FREERUN}) {
        EXPECT_EQ(CreatePlayer(sport, {}, true)->Sport(), sport);
    }
    // No rider belongs to this value, so the factory throws instead of returning null.
    EXPECT_THROW(CreatePlayer(Sport::NONE, {}, false), InvalidOperationError);
}

TEST_F(RiderComponentsTest, ARigOfAnotherSportLeavesNothingBehind) {
    // Replaces the rig's asset with an empty object, so that Create fails while it builds the
    // rider.
    assets->Put(std::string(BmxPlayer::RIG), engine::ObjectDescription{.name = "empty"});
    const size_t before = entities.Query<PlayerSystemState>().Entities().size();
    EXPECT_THROW(BmxPlayer::Create({}, false), InvalidOperationError);
    // Entities made before the failure must be gone again, or a half-built rider would stay in the
    // world.
    EXPECT_EQ(entities.Query<PlayerSystemState>().Entities().size(), before);
}

}  // namespace
}  // namespace Scrimlands::Testing
