/*
 * Checks how a scroller moves its content by drag, flick, wheel and direct calls, and how
 * scrollers keep out of each other's way through a shared lock. The content is 1000 high in a view
 * of 400, so Y() runs from 600, with the first row at the top, down to 0, with the last row at the
 * bottom. Dragging the finger up lowers Y(). The rows are buttons that send "row", so Actions()
 * shows whether a gesture was also taken for a click.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "support/engine/TestEngine.h"
#include "support/ui/ElementTest.h"
#include "ui/elements/controllers/Button.h"
#include "ui/elements/controllers/Scroller.h"
#include "ui/elements/layout/List.h"

namespace Pravix {
namespace {

using Testing::IsNear;

/// Ten rows of 100 in a view of 400, at the top.
class ScrollerTest : public Testing::ElementTest {
protected:
    // The members are already built when this body runs: the content needs the view, and the rows
    // need the content. The step lays them out, so that each test starts with Y() at 600.
    ScrollerTest() {
        view.SetViewportMode(ViewportMode::ON);
        scroller.SetVerticalAlignment(VerticalAlignment::TOP);
        for (int row = 0; row < 10; ++row) Box(content, 400, 100).CreateController<Button>("row");
        ui.Step();
    }

    float Y() const { return scroller.Position().y; }

    const UIElement view = Box(400, 400);
    const UIElement content = UIElement::Create(view, Fill(), ContentSize(), List(Axle::VERTICAL));
    Scroller& scroller = view.CreateController<Scroller>();
};

TEST_F(ScrollerTest, TheAlignedEndStaysInViewAsTheContentChanges) {
    EXPECT_EQ(content.GetChildAt(0).ScreenPosition().y, 300);
    Box(content, 400, 100);
    ui.Step();
    // Eleven rows give 1100 - 400 = 700, so the top is still in view.
    EXPECT_EQ(Y(), 700);
    scroller.SetVerticalAlignment(VerticalAlignment::MIDDLE);
    Box(content, 400, 100);
    ui.Step();
    // Aligned to the middle, the position takes up half of the added height: 700 + 100 / 2 = 750.
    EXPECT_EQ(Y(), 750);

    content.DestroyChildren();
    const auto only = Box(content, 400, 100);
    ui.Step();
    // Content shorter than the view is placed by the alignment too: (400 - 100) / 2 = 150.
    EXPECT_EQ(only.ScreenPosition().y, 150);
}

TEST_F(ScrollerTest, ADragScrollsPastTheThresholdAndCancelsTheClick) {
    ui.Press({200, 110});
    ui.MoveTo({200, 139});
    EXPECT_EQ(Y(), 600);
    ui.MoveTo({200, 141});
    // A move of 29 is still within the threshold and 31 is past it. Only the movement since the
    // last frame is applied, 141 - 139 = 2, so the content does not jump by the whole 31.
    EXPECT_EQ(Y(), 598);
    ui.MoveTo({200, 191});
    // Two frames with the finger at rest take away its speed, so the release does not start a
    // coast and 598 - 50 = 548 stays.
    ui.Step(2);
    ui.Release();
    ui.Wait(0.5f);
    EXPECT_EQ(Y(), 548);
    EXPECT_TRUE(Actions().empty());
}

TEST_F(ScrollerTest, AFingerThatLiftsAsItPassesTheThresholdScrollsAndDoesNotClick) {
    const auto lift = [&](Float2 from, Float2 to) {
        ui.Press(from);
        // The move and the release are injected together, so that a single frame has to handle
        // both.
        ui.Engine().Input().Inject(engine::MouseMoveEvent{{to.x, to.y}});
        ui.Engine().Input().Inject(engine::MouseButtonEvent{engine::MOUSE_LEFT, false});
        ui.Step();
        ui.Wait(0.5f);
    };
    lift({200, 110}, {200, 150});
    EXPECT_LT(Y(), 600);
    EXPECT_TRUE(Actions().empty());

    lift({200, 110}, {200, 115});  // a tap that wobbles still clicks
    EXPECT_THAT(Actions(), testing::ElementsAre("row"));
}

TEST_F(ScrollerTest, AFlickCoastsAndSettlesAtTheEdge) {
    ui.Press({200, 10});
    for (const float y : {110.0f, 210.0f}) ui.MoveTo({200, y});
    ui.Release();
    float lowest = Y();
    for (int frame = 0; frame < 240; ++frame) ui.Step(), lowest = std::min(lowest, Y());
    // The finger covers only 200 of the 600, so getting below 0 takes the coasting.
    EXPECT_LT(lowest, 0);
    EXPECT_EQ(Y(), 0);
    EXPECT_TRUE(scroller.Velocity().IsZero());
}

TEST_F(ScrollerTest, OverscrollResistsAndReturnsInAStraightLine) {
    ui.Press({200, 390});
    ui.MoveTo({200, 10});
    ui.Step(2);
    const float overscroll = Y() - 600;
    // The finger went 380 past the end, but the content follows only a small part of the way.
    EXPECT_TRUE(overscroll > 50 && overscroll < 120) << overscroll;
    scroller.Cancel();
    ui.Step(3);
    // The return runs at an even speed over 0.12 seconds. Three frames are 0.05 seconds, so about
    // 58% of the overscroll is left.
    EXPECT_NEAR(Y() - 600, overscroll * (1 - 0.05f / 0.12f), 0.1f);
    scroller.SetReturnTime(0);
    ui.Step();
    EXPECT_EQ(Y(), 600);

    scroller.SetReturnTime(0.12f);
    scroller.SetPosition(0, -80);
    ui.Wait(0.15f);
    EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollerTest, TheWheelFollowsTheDominantAxisAndTheLock) {
    content.SetRulerH(FixedSize(1000));
    scroller.SetAxle(true, true);
    scroller.SetLockOtherAxle(true);
    const auto turn = [&](Float2 wheel) {
        scroller.WheelScroll(wheel);
        ui.Step();
        return scroller.Position();
    };
    // One unit of the wheel moves 40. On a tie the vertical axis wins, so x stays at 300, the
    // middle of its 0 to 600 range; with {2, 1} only x moves, by 80.
    EXPECT_TRUE(IsNear(turn({1, 1}), {300, 560}));
    EXPECT_TRUE(IsNear(turn({2, 1}), {380, 560}));

    auto holder = New<Object>();
    Scroller::Lock(holder.Get());
    // Only the holder can release the lock, so this call just logs and the wheel stays dead. The
    // lock ends when the holder itself is gone.
    Scroller::Release(&scroller);
    EXPECT_TRUE(log.Contains("Scroll locked with another object!"));
    EXPECT_TRUE(IsNear(turn({0, 1}), {380, 560}));
    holder.Reset();
    EXPECT_TRUE(IsNear(turn({0, 1}), {380, 520}));
}

TEST_F(ScrollerTest, AScrollerSwitchedOffInMidDragFreesTheOthers) {
    const auto& other = Box(1, 1).CreateController<Scroller>();
    ui.Press({200, 10});
    ui.MoveTo({200, 110});
    EXPECT_TRUE(other.IsReservedOrLocked());
    view.SetActivity(false);
    ui.Release();
    EXPECT_FALSE(other.IsReservedOrLocked());
}

TEST_F(ScrollerTest, CancelAllEndsTheDragOfEveryScrollerNotOnlyTheFirstToLook) {
    // The fixture's scroller is idle and looks first; the one being dragged must still hear the cancel.
    const UIElement other = Box(400, 400);
    other.SetOffset(500, 0);
    other.SetViewportMode(ViewportMode::ON);
    const UIElement rows = UIElement::Create(other, Fill(), ContentSize(), List(Axle::VERTICAL));
    for (int row = 0; row < 10; ++row) Box(rows, 400, 100);
    other.CreateController<Scroller>();
    ui.Step();
    ui.Press({700, 10});
    ui.MoveTo({700, 110});
    // Without this, a drag that never began would let the check after CancelAll pass for nothing.
    ASSERT_TRUE(scroller.IsReservedOrLocked());
    Scroller::CancelAll();
    ui.Step();
    EXPECT_FALSE(scroller.IsReservedOrLocked());
    ui.Release();
}

TEST_F(ScrollerTest, ElementsAreBroughtIntoView) {
    const auto row = content.GetChildAt(5);
    scroller.AlignInside(row);
    ui.Step();
    // The row is moved only as far as needed, to the bottom edge at Y() = 400. GoToElement centres
    // it instead, which ends at 250.
    EXPECT_NEAR(row.ScreenPosition().y, 0, 0.01f);
    scroller.GoToElement(row);
    ui.Wait(0.1f);
    EXPECT_TRUE(Y() < 400 && Y() > 250) << Y();
    ui.Wait(0.2f);
    EXPECT_NEAR(row.ScreenCenter().y, 200, 0.01f);

    scroller.GoToPosition(0, 0, 1);
    // A finger on the view stops the animated move, which would otherwise have reached 0 within a
    // second.
    ui.Press({200, 200});
    ui.Wait(1.2f);
    EXPECT_GT(Y(), 200);
    scroller.SetNormalizedPosition(1.5f, -1);
    EXPECT_EQ(scroller.NormalizedPosition(), Float2(1, 0));
}

TEST_F(ScrollerTest, WithoutAViewportItComplainsAndStillReports) {
    view.SetViewportMode(ViewportMode::OFF);
    Float2 movement;
    const auto listening = scroller.OnScrollEvent.Subscribe([&](Float2 range, Float2) { movement = range; });
    ui.Step(2);
    EXPECT_EQ(log.Count("must have viewport turned on"), 2);
    EXPECT_EQ(movement, Float2(0, 600));
}

}  // namespace
}  // namespace Pravix
