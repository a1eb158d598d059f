// The rider of the built content: its rig, its ragdolls and its clips, riding over seams without a bail.

#include "framework/app/entities/Authoring.h"
#include "framework/app/physics/NarrowphaseContacts.h"
#include "game/riders/freerun/FreerunState.h"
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

namespace Scrimlands::Testing {
namespace {

// Up a wall of four steps on the run, let go of far before it or near: once the runner has reached the wall, a sole
// is on it, neither in the air before it nor deep inside it.
TEST_F(BuiltRigTest, TheBuiltRunnersFeetAreOnTheWallItRunsUp) {
    const float wallX = 12, top = 4 * 0.5555556f;
    AddGround({{-5, 0}, {wallX, 0}});
    const engine::Entity block = scene->AddStatic(::Testing::PhysicsScene::Box({10, top, 3}), {wallX + 5, top / 2, 0});
    entities.Add<Tolvex::NarrowphaseContactsTag>(block);
    Step();
    for (const float letGo : {2.4f, 1.2f}) {
        const Ptr<FreerunPlayer> runner = FreerunPlayer::Create({0, 0, 0}, false);
        Tolvex::SetSingletonData(entities, ActivePlayer(*runner));
        Input() = {};
        for (int step = 0; step < 300 && Position(*runner).x < wallX - letGo; ++step) Step();
        Input().jump = true;
        Step(2);
        Input().jump = false;
        engine::SceneObject& rig = *runner->RigObject();
        // The front of a shoe's sole, from its toe to its heel, in the foot's own space.
        const auto front = [&](const char* foot) {
            const float4x4& m = rig.FindDescendant(foot)->LocalToWorldMatrix();
            return std::max(engine::TransformPoint(m, {0, -0.08f, 0.2f}).x,
                            engine::TransformPoint(m, {0, -0.08f, -0.07f}).x);
        };
        int measured = 0;
        float farthest = -1, deepest = 1;
        for (int step = 0; step < 200; ++step) {
            Step();
            const PlayerSystemState& s = State(*runner);
            if (s.m_freerunState != FreerunState::CLIMB_HIGH && measured > 0) break;
            // Mid wall-run: at the wall, a fifth of the way into the move and still below the wall's top.
            const float x = Position(*runner).x, y = Position(*runner).y;
            if (s.m_freerunState != FreerunState::CLIMB_HIGH || s.vaultAnimationTime < 12 || wallX - x > 0.5f ||
                y > top - 0.7f) {
                continue;
            }
            const float gap = wallX - std::max(front("foot_l"), front("foot_r"));
            ++measured;
            farthest = std::max(farthest, gap);
            deepest = std::min(deepest, gap);
        }
        EXPECT_GT(measured, 5) << letGo << ": the runner ran up the wall";
        EXPECT_LT(farthest, 0.1f) << letGo << ": the feet stopped short of the wall";
        EXPECT_GT(deepest, -0.1f) << letGo << ": a foot went into the wall";
        EXPECT_FALSE(State(*runner).failed) << letGo;
        runner->Destroy();
    }
}

}  // namespace
}  // namespace Scrimlands::Testing

namespace Scrimlands::Testing {
namespace {

// Held into a wall too high to vault, the runner stops against it, her body a capsule's radius from its face, and waits
// there for the let-go, in the first runs in slow motion: neither a knee, nor a sole, nor a hand is drawn inside it.
TEST_F(BuiltRigTest, TheBuiltRunnerHeldIntoATallWallStopsWithNoLimbInsideIt) {
    // A knee's and a shoe's half thickness, and the hand from the wrist to the fingertips.
    constexpr float KNEE = 0.06f, HAND = 0.16f;
    const float wallX = 12, top = 4 * 0.5555556f;
    AddGround({{-5, 0}, {wallX, 0}});
    const engine::Entity block = scene->AddStatic(::Testing::PhysicsScene::Box({10, top, 3}), {wallX + 5, top / 2, 0});
    entities.Add<Tolvex::NarrowphaseContactsTag>(block);
    Step();
    const Ptr<FreerunPlayer> runner = FreerunPlayer::Create({0, 0, 0}, false);
    Tolvex::SetSingletonData(entities, ActivePlayer(*runner));
    Input() = {};
    Input().jump = true;
    engine::SceneObject& rig = *runner->RigObject();
    const auto at = [&](const char* bone) { return rig.FindDescendant(bone)->Position(); };
    const auto sole = [&](const char* foot) {
        const float4x4& m = rig.FindDescendant(foot)->LocalToWorldMatrix();
        return std::max(engine::TransformPoint(m, {0, -0.08f, 0.2f}).x,
                        engine::TransformPoint(m, {0, -0.08f, -0.07f}).x);
    };
    const auto fingertips = [&](const char* forearm, const char* hand) {
        return (at(hand) + engine::NormalizeSafe(at(hand) - at(forearm)) * HAND).x;
    };
    int stopped = 0;
    // How far past the wall's face each limb reached, and in which step of the stop.
    std::map<std::string, std::pair<float, int>> deepest;
    for (int step = 0; step < 400 && stopped < 60; ++step) {
        Step();
        if (State(*runner).m_freerunState != FreerunState::STOP) continue;
        ++stopped;
        const std::pair<std::string, float> limbs[] = {{"left knee", at("shin_l").x + KNEE},
                                                       {"right knee", at("shin_r").x + KNEE},
                                                       {"left sole", sole("foot_l")},
                                                       {"right sole", sole("foot_r")},
                                                       {"left hand", fingertips("forearm_l", "hand_l")},
                                                       {"right hand", fingertips("forearm_r", "hand_r")}};
        for (const auto& [limb, x] : limbs) {
            auto [found, added] = deepest.try_emplace(limb, x - wallX, stopped);
            if (!added && x - wallX > found->second.first) found->second = {x - wallX, stopped};
        }
    }
    ASSERT_EQ(stopped, 60) << "the runner stopped at the wall";
    EXPECT_GT(Position(*runner).x, wallX - 0.35f) << "against it";
    for (const auto& [limb, reach] : deepest) {
        EXPECT_LT(reach.first, 0.02f) << "the " << limb << " went into the wall in step " << reach.second
                                      << " of the stop";
    }
}

}  // namespace
}  // namespace Scrimlands::Testing
