/*
 * Drives the selection gizmo with a simulated finger and records what it reports. The fixture
 * subscribes to six of its events and collects each kind in its own list, so a test can check
 * values, order and that nothing else was raised. Dragging the gizmo itself reports new centres,
 * while dragging a handle reports an increment and leaves the centre alone. Press, MoveTo and Lift
 * together make one touch and must come in that order.
 */
#include <gtest/gtest.h>

#include "framework/app/ui/UIManager.h"
#include "game/hometrack/editor/SelectionGizmo.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

using engine::TouchEvent;
using engine::TouchPhase;

class SelectionGizmoTest : public testing::Test {
protected:
    SelectionGizmoTest() {
        gizmo = New<SelectionGizmo>(App::UI().MainElement());
        app.host.Frames(2);
        gizmo->OnMove.Add(gizmo, [this](Float2 at) { moves.push_back(at); });
        gizmo->OnRotate.Add(gizmo, [this](float3 turn) { turns.push_back(turn); });
        gizmo->OnMoveZ.Add(gizmo, [this](float z) { depths.push_back(z); });
        gizmo->OnScale.Add(gizmo, [this](float scale) { scales.push_back(scale); });
        gizmo->OnDuplicate.Add(gizmo, [this] { actions.push_back("duplicate"); });
        gizmo->OnRemove.Add(gizmo, [this] { actions.push_back("remove"); });
    }

    void Press(Float2 at) {
        finger = at;
        app.host.Send({TouchEvent{0, TouchPhase::BEGAN, {at.x, at.y}}});
    }
    void MoveTo(Float2 at) {
        finger = at;
        app.host.Send({TouchEvent{0, TouchPhase::MOVED, {at.x, at.y}}});
    }
    void Lift() { app.host.Send({TouchEvent{0, TouchPhase::ENDED, {finger.x, finger.y}}}); }
    /// Drags from the middle of a handle by this much in one move.
    void DragHandle(EditorItemSelectionButtonUIA& handle, Float2 by) {
        // The centre is read before the press and the drag is a single move, so each call gives
        // one increment.
        const Float2 from = handle.BaseElement().ScreenCenter();
        Press(from);
        MoveTo(from + by);
        Lift();
    }

    // Declared before the gizmo, which needs the app's UI to be built and is destroyed before it.
    Testing::TestApp app;
    Ptr<SelectionGizmo> gizmo;
    Float2 finger;
    std::vector<Float2> moves;
    std::vector<float3> turns;
    std::vector<float> depths, scales;
    std::vector<std::string> actions;
};

TEST_F(SelectionGizmoTest, TheGrabPointStaysUnderTheFingerAndMovesReportCentres) {
    const Float2 center = gizmo->GetPosition();
    Press(center + Float2(30, 0));
    // The distance from the centre to the grab point is kept and taken off each later position:
    // (130, 40) - (30, 0) puts the centre at (100, 40).
    EXPECT_EQ(gizmo->TouchOffset(), Float2(30, 0));
    MoveTo(center + Float2(130, 40));
    app.host.Frames(1);
    EXPECT_NEAR(gizmo->GetPosition().x, center.x + 100, 0.01f);
    EXPECT_NEAR(gizmo->GetPosition().y, center.y + 40, 0.01f);
    MoveTo(center + Float2(130, 41));
    MoveTo(center + Float2(130, 40));
    Lift();
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0], center + Float2(100, 40));
    EXPECT_EQ(moves[2], moves[0]) << "the same finger position gives the same centre";
    EXPECT_TRUE(actions.empty());
}

TEST_F(SelectionGizmoTest, HandlesTurnDragsIntoIncrementsAlongTheirOwnAxis) {
    // A drag across a handle's axis still raises the event, with a turn of zero, so the five drags
    // give five entries.
    DragHandle(gizmo->UIA()->RotateX(), {40, 0});
    DragHandle(gizmo->UIA()->RotateX(), {0, 20});
    DragHandle(gizmo->UIA()->RotateY(), {0, 30});
    DragHandle(gizmo->UIA()->RotateY(), {10, 0});
    DragHandle(gizmo->UIA()->RotateZ(), {-20, 0});
    // Turns are 0.01 per unit: 20 along y give 0.2 about x, 10 along x give -0.1 about y, and -20
    // along x give 0.2 about z.
    const std::vector<float3> expected{{0, 0, 0}, {0.2f, 0, 0}, {0, 0, 0}, {0, -0.1f, 0}, {0, 0, 0.2f}};
    ASSERT_EQ(turns.size(), expected.size());
    for (size_t i = 0; i < turns.size(); ++i) {
        EXPECT_NEAR(glm::distance(turns[i], expected[i]), 0, 1e-5f) << i;
    }

    DragHandle(gizmo->UIA()->MoveZ(), {0, 50});
    DragHandle(gizmo->UIA()->Scale(), {0, -50});
    ASSERT_EQ(depths.size(), 1u);
    // Depth goes by 0.02 per unit, 50 * 0.02 = 1, and scale by 0.01, -50 * 0.01 = -0.5.
    EXPECT_FLOAT_EQ(depths[0], 1);
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_FLOAT_EQ(scales[0], -0.5f);
    EXPECT_TRUE(moves.empty()) << "a handle's drag does not move the gizmo";
}

TEST_F(SelectionGizmoTest, DuplicateAndRemoveActWhenTheFingerLifts) {
    const Float2 duplicate = gizmo->UIA()->Duplicate().BaseElement().ScreenCenter();
    Press(duplicate);
    EXPECT_TRUE(actions.empty());
    Lift();
    EXPECT_EQ(actions, std::vector<std::string>{"duplicate"});
    Press(gizmo->UIA()->Remove().BaseElement().ScreenCenter());
    Lift();
    // Reset raises neither of the two recorded actions.
    Press(gizmo->UIA()->Reset().BaseElement().ScreenCenter());
    Lift();
    EXPECT_EQ(actions, (std::vector<std::string>{"duplicate", "remove"}));
}

TEST_F(SelectionGizmoTest, SetPositionPlacesTheCentre) {
    gizmo->SetPosition({400, 300});
    // The new place is read back after a frame has run.
    app.host.Frames(1);
    EXPECT_NEAR(gizmo->GetPosition().x, 400, 0.01f);
    EXPECT_NEAR(gizmo->GetPosition().y, 300, 0.01f);
}

}  // namespace
}  // namespace Scrimlands
