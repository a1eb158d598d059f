/*
 * Plays animations in a test UI frame by frame and compares a float, a call counter or an
 * element's transform with the values worked out for that moment. Tasks on numbered tracks run
 * side by side as a batch, and a task added without a track follows what came before. Tweens write
 * through drivers, while the UI core's animation system advances the players and keeps them in
 * order. The last tests check a component driver and the ease curves without a UI.
 */
#include <bit>

#include <gtest/gtest.h>

#include "support/common/LeakCheck.h"
#include "support/ui/UITestContext.h"
#include "ui/core/animation/AnimationSystem.h"
#include "ui/core/animation/DriverExtensions.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/layout/Rulers.h"

namespace Pravix {
namespace {

struct AnimationTest : testing::Test {
    // Counts the players held by the system, which include paused and finished ones.
    int Running() const { return ui.Core().AnimationSystem().PlayerCount(); }

    // Declared first and so destroyed last, after the animation, the driver and the UI have let go
    // of their objects.
    Testing::LeakCheck leaks;
    Testing::UITestContext ui;
    float value = 0;
    int calls = 0;
    Action count = [this] { ++calls; };
    // The getter serves tweens that are given no start value; they read it from `value`.
    Ptr<Driver<float>> driver = New<Driver<float>>([this](float v) { value = v; }, [this] { return value; });
    Ptr<Animation> animation = New<Animation>();
};

TEST_F(AnimationTest, ABatchWaitsForItsLongestTrack) {
    animation->AddTween(0, 0.09f, driver, 10, 20);
    animation->AddWait(3, 0.12f);
    animation->AddActionCall(count);
    animation->Play(true);
    ui.Step(3);
    // Three frames are 0.05 s of the tween's 0.09 s, which gives about 15.56.
    EXPECT_NEAR(value, 10 + 10 * 0.05f / 0.09f, 1e-4f);
    ui.Step(4);
    // After seven frames, 0.117 s, the tween is done but the 0.12 s wait on track 3 still holds
    // the call back. The eighth frame, at 0.133 s, releases it.
    EXPECT_EQ(value, 20);
    EXPECT_EQ(calls, 0);
    ui.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(animation->IsDestroyed());
}

TEST_F(AnimationTest, StepsAtItsOwnRateAndRepeats) {
    animation->SetFrameRate(30);
    // Two repeats mean three runs. Three steps at 30 per second take six frames, so the runs end
    // after 6, 12 and 18 frames; at frame 17 the third is under way, and cycles count from 0.
    animation->SetRepeats(2);
    animation->AddWaitSteps(0, 3);
    animation->Play(count);
    ui.Step(17);
    EXPECT_EQ(animation->CurrentCycle(), 2);
    EXPECT_EQ(calls, 0);
    ui.Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationTest, ATweenKeepsTheStartThatItFirstRead) {
    value = 4;
    animation->AddTweenSteps(0, 2, driver, 8, Ease::IN_QUAD);
    animation->Play();
    ui.Step();
    // Half of the two steps gives 0.25 on the quadratic ease-in, and 4 + 4 * 0.25 is 5.
    EXPECT_EQ(value, 5);
    animation->Pause();
    ui.Step();
    EXPECT_EQ(value, 5);
    animation->Replay();
    // Replay goes back to the 4 read at first, at once and without a step, rather than taking the
    // current 5 as a new start.
    EXPECT_EQ(value, 4);
}

TEST_F(AnimationTest, ShowsItsBeginningInTheFrameOfItsStart) {
    animation->SetFrameRate(1);
    animation->AddActionCall(count);
    animation->AddTween(0, 1, driver, 3, 4);
    // Step is split up here so that Play falls between the two halves of one frame.
    ui.Core().Update();
    animation->Play();
    ui.Core().UpdateAnimations();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(value, 3);
}

TEST_F(AnimationTest, AnEndlessAnimationThatTakesNoTimePlaysOnceAStep) {
    animation->AddActionCall(count);
    animation->PlayLoop();
    ui.Step(3);
    // Without a limit of one pass per step, a loop of no length would never give control back.
    EXPECT_EQ(calls, 3);
}

TEST_F(AnimationTest, ALoopLosesNoTimeBetweenCycles) {
    animation->AddWait(0.025f);
    animation->AddActionCall(count);
    animation->PlayLoop();
    // A cycle of 0.025 s is one and a half frames. 61 frames, about 1.017 s, hold 40 full cycles;
    // if the remainder were dropped, each cycle would take two frames and there would be 30 calls.
    // At 60 frames the fortieth cycle would end right on the boundary.
    ui.Step(61);
    EXPECT_EQ(calls, 40);
}

TEST_F(AnimationTest, TheFinishCallbackMayStartItAgainWithAnother) {
    animation->AddSet(driver, 1);
    // The callback is replaced while it is running, and the restart has to win over the
    // destruction that the first Play asked for. The second run then does destroy the animation.
    animation->Play(true, [&] { animation->Play(true, count); });
    ui.Step();
    EXPECT_EQ(calls, 0);
    ui.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(animation->IsDestroyed());
}

TEST_F(AnimationTest, ATaskMayDestroyItsAnimationWithoutSkippingTheNext) {
    animation->AddActionCall(0, [&] { animation->Destroy(); });
    // Track 1 belongs to the same batch but must not run once track 0 has destroyed the animation.
    animation->AddActionCall(1, [] { FAIL(); });
    animation->PlayLoop();
    const Ptr<Animation> next = New<Animation>();
    next->Play(count);
    ui.Step();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(Running(), 1);
    // The player after the destroyed one still gets its turn in that step, although the list
    // shrinks during the walk.
    EXPECT_EQ(ui.Core().AnimationSystem().Players()[0], next);
}

TEST_F(AnimationTest, PausedAndFinishedAnimationsKeepTheirPlace) {
    const Ptr<Animation> quick = New<Animation>();
    animation->AddWait(0, 1);
    animation->Play();
    quick->AddActionCall(count);
    quick->Play();
    ui.Step();
    EXPECT_EQ(quick->CurrentState(), Animation::State::FINISHED);
    animation->Pause();
    animation->Play();
    const auto players = ui.Core().AnimationSystem().Players();
    ASSERT_EQ(Running(), 2);
    EXPECT_EQ(players[0], animation);
    EXPECT_EQ(players[1], quick);

    // Finishing leaves a player in the list; Reset takes it out, and a later Play puts it back.
    quick->Reset();
    EXPECT_EQ(Running(), 1);
    quick->Play();
    animation->Destroy();
    ASSERT_EQ(Running(), 1);
    EXPECT_EQ(ui.Core().AnimationSystem().Players()[0], quick);
}

TEST_F(AnimationTest, StopsWithItsElementOrItsTargets) {
    const UIElement element = UIElement::Create(ui.Screen(), FixedSize(), FixedSize());
    auto& modifier = element.CreateModifier<TransformModifier>();
    Animation& own = element.CreateAnimation("Spin").Animation();
    own.AddTween(0, 1, CreateRotationDriver(modifier), 0, 60);
    own.PlayLoop();
    // No start is given, so the scale is read from the modifier: a sixth of the way from 1 to 7 is
    // 2, just as a sixth of 60 is a rotation of 10.
    animation->AddTween(0, 1, CreateScaleDriver(modifier), Float2(7, 1));
    animation->PlayLoop();
    ui.Step(10);
    EXPECT_NEAR(modifier.Rotation(), 10, 1e-3f);
    EXPECT_NEAR(modifier.Scale().x, 2, 1e-3f);
    element.Destroy();
    // The element's own animation is freed with the frame that ended it, so only a weak handle may look after it.
    const Weak<Animation> ended = &own;
    ui.Step();
    EXPECT_FALSE(ended);
    // This animation is held by the fixture, not by the element. Losing its target finishes it,
    // and it remains among the players.
    EXPECT_EQ(animation->CurrentState(), Animation::State::FINISHED);
    EXPECT_EQ(Running(), 1);
}

TEST(DriverTest, WritesOnlyItsComponentsUntilDestroyed) {
    Float3 target(1, 2, 3);
    const auto driver =
        New<DriverVector<Float3>>([&](Float3 v) { target = v; }, [&] { return target; }, VectorComponentMask::XY);
    driver->Set({7, 8, 9});
    // The mask leaves z out, so the 9 is ignored and the old 3 stays.
    EXPECT_EQ(target, Float3(7, 8, 3));
    driver->Destroy();
    EXPECT_THROW(driver->Set({}), InvalidOperationError);
}

TEST(EaseTest, EachFamilyHasItsShapeAndMirrors) {
    // The ease-in at a quarter, for each family in the order of `Ease`.
    const float quarters[] = {0.0625f,     0.015625f,  0.00390625f,  0.00097656f, 0.0761205f,
                              0.00552427f, 0.0317542f, -0.00552427f, -0.0641366f, 0.0273438f};
    // `first` is set once and moves on by three per family, whose members lie in a row: in, out,
    // in-out. The count starts at 1, so the enum's value 0 is not tested.
    for (int first = 1; const float expected : quarters) {
        const auto curve = [&](int offset) { return EaseUtils::GetFunction(static_cast<Ease>(first + offset)); };
        SCOPED_TRACE(first);
        EXPECT_NEAR(curve(0)(0.25f), expected, 1e-5f);
        // The ease-out is the ease-in turned around: with 0.0625 at a quarter, it must give 0.9375
        // at three quarters.
        EXPECT_NEAR(curve(1)(0.75f), 1 - expected, 1e-5f);
        EXPECT_NEAR(curve(2)(0.3f), 1 - curve(2)(0.7f), 1e-5f);
        for (int offset = 0; offset < 3; ++offset) {
            EXPECT_NEAR(curve(offset)(0), 0, 1e-6f);
            EXPECT_NEAR(curve(offset)(1), 1, 1e-6f);
        }
        first += 3;
    }
    // The second half of the quadratic in-out is worked out as its own polynomial, to the last bit.
    EXPECT_EQ(std::bit_cast<uint32_t>(EaseUtils::InOutQuad(0.50013f)), 0x3f001109u);
}

}  // namespace
}  // namespace Pravix
