/*
 * Steps a small scene and reads where its bones end up, to check how an Animator plays, blends and
 * swaps clips. The fixture's clips move the hip in separate ranges of x, so one number tells which
 * clip plays and how far a blend has gone. Tests give the animator an order and then advance time,
 * since the pose is read after the scene has animated. The last test leaves the clips aside and
 * drives soft bones through Update and LateUpdate.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/SoftBone.h"
#include "engine/scene/Scene.h"
#include "support/common/LeakCheck.h"
#include "support/engine/LogCapture.h"
#include "support/engine/MemoryAssets.h"
#include "support/engine/VectorMatchers.h"

namespace engine {
namespace {

using Testing::IsCloseTo;

class EventRecorder : public Behaviour {
public:
    void OnClipEvent(const std::string& name) override { events += name; }

    std::string events;
};

/// One second in which a bone moves along x.
ClipDescription Slide(std::string bone, float from, float to, bool loop = false) {
    return {.loop = loop, .tracks = {{.target = std::move(bone), .positions = {{0, {from, 0, 0}}, {1, {to, 0, 0}}}}}};
}

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        ClipDescription run = Slide("hip", 0, 1, true);
        run.events = {{0, "L"}, {0.5f, "R"}};
        assets->Put("idle", Slide("hip", 10, 10, true));
        assets->Put("run", run);
        assets->Put("trick", Slide("hip", 20, 30));
        assets->Put("wave", Slide("hand", 5, 5));

        ControllerDescription controller;
        controller.floats = {{"run_speed", 1}};
        controller.states = {
            {.name = "idle", .clip = "idle"},
            {.name = "run", .clip = "run", .speedParameter = "run_speed"},
            {.name = "trick", .clip = "trick", .slot = "trick", .transitions = {{.to = "idle", .exitTime = 1}}},
            {.name = "grind", .clip = "wave", .transitions = {{.to = "idle", .trigger = "grind_out"}}}};
        controller.anyStateTransitions = {{.to = "trick", .duration = 0.5f, .trigger = "trick"}};
        assets->Put("controller", controller);
        animator.SetController(assets->Require<AnimatorController>("controller"));
    }

    float HipAfter(float seconds) {
        scene.Animate(seconds);
        return hip.LocalPosition().x;
    }

    // Declared first and so destroyed last, after the scene and the assets. Moved below them, it
    // would end while they are still alive.
    Testing::LeakCheck leaks;
    BehaviourRegistry registry;
    Ptr<Testing::MemoryAssets> assets = New<Testing::MemoryAssets>(registry);
    Scene scene;
    SceneObject& rig = scene.Create("rig");
    SceneObject& hip = rig.CreateChild("hip");
    SceneObject& hand = hip.CreateChild("hand");
    Animator& animator = rig.AddBehaviour<Animator>();
};

TEST_F(AnimatorTest, PlaysByNameAtItsSpeedsAndLoops) {
    EXPECT_EQ(HipAfter(0), 10);
    animator.Play("main.run");
    EXPECT_FLOAT_EQ(HipAfter(0.25f), 0.25f);

    // Playing the state that already plays does not restart it: 0.25 + 0.3125 * 2 * 2 = 1.5, which
    // loops to 0.5. From the start it would be 0.25.
    animator.Play("run");
    animator.SetSpeed(2);
    animator.SetFloat("run_speed", 2);
    EXPECT_FLOAT_EQ(HipAfter(0.3125f), 0.5f);

    const Testing::LogCapture log;
    animator.Play("main.fly");
    EXPECT_TRUE(log.Contains("main.fly"));
    animator.SetEnabled(false);
    EXPECT_FLOAT_EQ(HipAfter(0.1f), 0.5f);
}

TEST_F(AnimatorTest, CrossFadeTakesSecondsAndAnInterruptedOneDoesNotJump) {
    animator.CrossFade("run", 0.5f);
    EXPECT_FLOAT_EQ(HipAfter(0.25f), (10 + 0.25f) / 2);

    // The new fade starts from the blended pose, 5.125, not from either clip. Half a second later
    // it is halfway to 10.
    animator.CrossFade("idle", 1);
    EXPECT_FLOAT_EQ(HipAfter(0), 5.125f);
    EXPECT_FLOAT_EQ(HipAfter(0.5f), (5.125f + 10) / 2);
    EXPECT_FLOAT_EQ(HipAfter(0.5f), 10);
    EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(AnimatorTest, TriggersWaitForATransitionAndExitTimesLeadOn) {
    animator.SetTrigger("trick");
    EXPECT_FLOAT_EQ(HipAfter(0.5f), 25);
    // At 1.25 s the clip, which does not loop, holds its end at 30. The exit to idle shows in the
    // next frame.
    EXPECT_FLOAT_EQ(HipAfter(0.75f), 30);
    EXPECT_FLOAT_EQ(HipAfter(0.1f), 10);

    // Idle has no use for this trigger, so it stays set for a second until grind can take it.
    animator.SetTrigger("grind_out");
    HipAfter(1);
    animator.Play("grind");
    HipAfter(0);
    EXPECT_EQ(animator.CurrentState(), "idle");

    animator.SetTrigger("trick");
    animator.ResetTrigger("trick");
    EXPECT_FLOAT_EQ(HipAfter(0.5f), 10);
}

TEST_F(AnimatorTest, OverrideReplacesASlotEvenWhileItPlays) {
    animator.Play("trick");
    EXPECT_FLOAT_EQ(HipAfter(0.5f), 25);

    animator.SetOverride("trick", New<AnimationClip>("other", Slide("hip", 45, 45)));
    animator.SetTrigger("trick");
    // The state fades into itself: halfway from the pose at 25 to the override's 45 is 35. Without
    // the override, the state's own clip is back at 0.5 s, so at 25.
    EXPECT_FLOAT_EQ(HipAfter(0.25f), 35);

    animator.SetOverride("trick", nullptr);
    EXPECT_FLOAT_EQ(HipAfter(0.25f), 25);
}

TEST_F(AnimatorTest, ChannelsReturnToRestAndAreThenLeftToOthers) {
    hand.SetLocalPosition({1, 0, 0});
    animator.Play("grind");
    HipAfter(0);
    EXPECT_EQ(hand.LocalPosition().x, 5);

    animator.CrossFade("idle", 1);
    HipAfter(0.5f);
    // Idle has no track for the hand, so the fade leads from 5 back to its rest at 1, and halfway
    // is 3.
    EXPECT_EQ(hand.LocalPosition().x, 3);
    HipAfter(0.5f);
    EXPECT_EQ(hand.LocalPosition().x, 1);

    hand.SetLocalPosition({7, 0, 0});
    hip.Rotate({0, 0, 90});
    HipAfter(0.5f);
    EXPECT_EQ(hand.LocalPosition().x, 7);
    EXPECT_THAT(hip.LocalRotation() * RIGHT, IsCloseTo(UP));
}

TEST_F(AnimatorTest, EventsComeOncePerRound) {
    const auto& recorder = rig.AddBehaviour<EventRecorder>();
    animator.Play("run");
    HipAfter(0);
    // A sixteenth is exact in binary, so the frames add up to 2 s exactly. The "L" of the third
    // round falls on that end and is not yet sent.
    for (int frame = 0; frame < 32; ++frame) HipAfter(1.0f / 16);
    EXPECT_EQ(recorder.events, "LRLR");
}

TEST_F(AnimatorTest, SoftBonesBendWithTheWindKeepTheirLengthAndSettle) {
    SceneObject& hair = rig.CreateChild("hair");
    SceneObject& tip = hair.CreateChild("tip");
    tip.SetLocalPosition({0, -0.2f, 0});
    hair.AddBehaviour<SoftBone>();
    SoftBoneForce& wind = rig.AddBehaviour<SoftBoneForceField>().force;
    const auto run = [&] {
        for (int frame = 0; frame < 180; ++frame) {
            scene.Update(1.0f / 60);
            scene.LateUpdate(1.0f / 60);
        }
    };

    wind.strength = -2;
    run();
    EXPECT_LT(tip.Position().z, -0.02f);
    EXPECT_NEAR(glm::length(tip.Position()), 0.2f, 1e-4f);

    wind.strength = 0;
    rig.SetLocalPosition({100, 0, 0});
    run();
    EXPECT_THAT(tip.Position(), IsCloseTo({100, -0.2f, 0}, 1e-3f));
}

}  // namespace
}  // namespace engine
