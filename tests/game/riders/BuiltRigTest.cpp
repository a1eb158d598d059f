// The rider of the built content: its rig, its ragdolls and its clips, riding over seams without a bail.

#include "framework/app/entities/Authoring.h"
#include "game/riders/players/FreerunPlayer.h"
#include "game/riders/players/SkatePlayer.h"
#include "game/riders/support/BuiltSurroundings.h"
#include "game/riders/support/RiderTest.h"

namespace Scrimlands::Testing {
namespace {

using engine::Entity;

struct BuiltRigTest : RiderTest {
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(BuiltCatalog())) << "the built content is missing: " << BuiltCatalog();
        Tolvex::RegisterAuthoringBehaviours(host.Behaviours());
        built = New<BuiltSurroundings>(assets, host.Behaviours());
        Tolvex::SetSingleton<RiderSurroundings>(entities, Ptr<RiderSurroundings>(built));
    }

    Ptr<BuiltSurroundings> built;
};

TEST_F(BuiltRigTest, TheBuiltBmxRiderRidesOverSeamsWithItsRagdollsOnItsBones) {
    AddGround({{-5, 0}, {120, 0}});
    Ptr<BmxPlayer> player;
    ASSERT_NO_THROW(player = CreateLiveBmx({0, 0, 0})) << log.Text();
    ASSERT_NE(player->CharacterRagdollEntity(), Entity()) << log.Text();
    ASSERT_NE(player->BmxRagdollEntity(), Entity());
    Input().jump = true;
    Step(240);
    EXPECT_FALSE(State(*player).failed) << "a riding pose touches the ground";
    EXPECT_GT(Position(*player).x, 20);
    EXPECT_EQ(WheelsDown(*player), 2);
    for (const Entity ragdoll : {player->CharacterRagdollEntity(), player->BmxRagdollEntity()}) {
        int bodies = 0;
        for (const Entity body : entities.LinkedTree(ragdoll)) {
            if (!entities.Has<engine::PhysicsCollider>(body)) continue;
            const float3 at = entities.Get<engine::LocalTransform>(body).position;
            EXPECT_LT(glm::distance(at, Position(*player)), 2.5f) << entities.Name(body) << " follows its bone";
            ++bodies;
        }
        EXPECT_GT(bodies, 1) << entities.Name(ragdoll) << " has bodies that follow";
    }
}

}  // namespace
}  // namespace Scrimlands::Testing

namespace Scrimlands::Testing {
namespace {

TEST_F(BuiltRigTest, TheBuiltRiderJumpsCleanlyAndBailsOnItsHead) {
    AddGround({{-5, 0}, {120, 0}});
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Step(90);
    Input().jump = true;
    Step(5);
    Input().jump = false;
    Step(80);
    EXPECT_FALSE(State(*player).failed);
    EXPECT_EQ(WheelsDown(*player), 2);

    CrashUpsideDown(*player);
    EXPECT_TRUE(State(*player).failed);
    EXPECT_EQ(run->Calls("Fail"), 1);
    int bodies = 0;
    for (const Entity body : entities.LinkedTree(player->CharacterRagdollEntity())) {
        if (const auto* mass = entities.TryGet<engine::PhysicsMass>(body)) {
            EXPECT_GT(mass->inverseMass, 0) << entities.Name(body) << " falls";
            ++bodies;
        }
    }
    EXPECT_GT(bodies, 1) << "the ragdoll has bodies to fall";
}

}  // namespace
}  // namespace Scrimlands::Testing

namespace Scrimlands::Testing {
namespace {

TEST_F(BuiltRigTest, TheBuiltSkaterAndRunnerStandOnTheirRigsAndRagdolls) {
    AddGround({{-5, 0}, {20, 0}});
    const Ptr<SkatePlayer> skater = SkatePlayer::Create({0, 0, 0}, false);
    const Ptr<FreerunPlayer> runner = FreerunPlayer::Create({0, 0, 2}, false);
    EXPECT_TRUE(skater->References().character && skater->References().hands_level_control);
    EXPECT_NE(skater->CharacterRagdollEntity(), Entity());
    EXPECT_NE(skater->SkateRagdollEntity(), Entity());
    EXPECT_NE(runner->CharacterRagdollEntity(), Entity());
    EXPECT_TRUE(runner->Animator().HasState("stand"));
    Step(30);
    EXPECT_EQ(entities.Get<SimpleTriggerCounter>(skater->CharacterRagdollEntity()).value, 0);
    EXPECT_EQ(entities.Get<SimpleTriggerCounter>(runner->CharacterRagdollEntity()).value, 0);
}

}  // namespace
}  // namespace Scrimlands::Testing

namespace Scrimlands::Testing {
namespace {

TEST_F(BuiltRigTest, AGhostsStartPoseIsAStateOfTheWheeledRigs) {
    const Ptr<BmxPlayer> bike = BmxPlayer::Create({0, 0, 0}, true);
    const Ptr<SkatePlayer> board = SkatePlayer::Create({0, 0, 2}, true);
    for (const WheeledPlayer* player : std::initializer_list<const WheeledPlayer*>{bike.Get(), board.Get()}) {
        EXPECT_TRUE(player->Animator().HasState("default_pose"));
    }
}

TEST_F(BuiltRigTest, TheBuiltSkaterCruisesOlliesAndLandsWithoutABail) {
    AddGround({{-5, 0}, {200, 0}});
    const Ptr<SkatePlayer> skater = SkatePlayer::Create({0, 0, 0}, false);
    Tolvex::SetSingletonData(entities, ActivePlayer(*skater));
    Step(240);
    EXPECT_FALSE(State(*skater).failed) << "a riding pose touches the ground";
    EXPECT_GT(Velocity(*skater).linear.x, 4.5f);
    Input().jump = true;
    Step(5);
    Input().jump = false;
    Step(90);
    EXPECT_LT(State(*skater).lastJumpTime, 100) << "the release jumped";
    EXPECT_FALSE(State(*skater).failed) << "the ollie landed";
}

TEST_F(BuiltRigTest, TheBuiltRunnerRunsAndJumpsWithoutABail) {
    AddGround({{-5, 0}, {200, 0}});
    const Ptr<FreerunPlayer> runner = FreerunPlayer::Create({0, 0, 0}, false);
    Tolvex::SetSingletonData(entities, ActivePlayer(*runner));
    Step(120);
    EXPECT_NEAR(Velocity(*runner).linear.x, 4.25f, 0.2f);
    Input().jump = true;
    Step(3);
    Input().jump = false;
    Step(90);
    EXPECT_LT(State(*runner).lastJumpTime, 100) << "the release jumped";
    EXPECT_FALSE(State(*runner).failed);
}

}  // namespace
}  // namespace Scrimlands::Testing

namespace Scrimlands::Testing {
namespace {

// Drawn through a flip, the runner is a ball until the turn is nearly done, so that a frame of it reads as a flip.
TEST_F(BuiltRigTest, TheBuiltRunnerStaysTuckedThroughMostOfAFlip) {
    AddGround({{-5, 0}, {400, 0}, {400, -30}});
    for (const float tilt : {1.0f, -1.0f}) {
        const Ptr<FreerunPlayer> runner = FreerunPlayer::Create({0, 0, tilt > 0 ? 0.0f : 3.0f}, false);
        Tolvex::SetSingletonData(entities, ActivePlayer(*runner));
        Input() = {};
        Step(120);
        // Off a drop deep enough for the back flip to come round.
        const float3 at = Position(*runner);
        entities.Get<engine::LocalTransform>(runner->PlayerEntity()).position = {at.x, 6, at.z};
        Input().jump = true;
        Step(3);
        Input().jump = false;
        Input().steering.x = tilt;
        engine::SceneObject& rig = *runner->RigObject();
        const auto legs = [&] {
            const float3 hips = rig.FindDescendant("hips")->Position();
            return std::max(glm::distance(hips, rig.FindDescendant("foot_l")->Position()),
                            glm::distance(hips, rig.FindDescendant("foot_r")->Position()));
        };
        // The turn in which it is measured: from a quarter to three quarters of the way round.
        float longest = 0;
        for (int step = 0; step < 120 && !State(*runner).failed; ++step) {
            Step();
            const float turned = std::abs(State(*runner).flipAngle);
            if (State(*runner).flipDirection != 0 && turned >= 90 && turned <= 270) longest = std::max(longest, legs());
            if (turned > 300) break;
        }
        EXPECT_GT(longest, 0) << tilt << ": the runner flipped";
        EXPECT_LT(longest, 0.6f) << tilt << ": the legs stretched out mid-flip";
        runner->Destroy();
    }
}

}  // namespace
}  // namespace Scrimlands::Testing
