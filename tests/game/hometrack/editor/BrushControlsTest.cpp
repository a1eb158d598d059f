/*
 * Drags and taps the brush panel with a simulated finger and checks the brush size, its place
 * across the lane, the shown parameters and the events raised. Show builds the panel, then Press,
 * Move and Lift send one touch whose position is kept between calls, so a drag needs them in that
 * order. Drags are turned into whole steps: a step is taken while more than its distance is left,
 * and the rest waits for the next move.
 */
#include <gtest/gtest.h>

#include "framework/app/entities/Ecs.h"
#include "framework/app/ui/UIManager.h"
#include "framework/levels/brushes/VoxelBrush.h"
#include "game/hometrack/editor/BrushControls.h"
#include "support/engine/LogCapture.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

using engine::TouchEvent;
using engine::TouchPhase;

/// The brush panel on the screen of a running application, and one finger to drag it with.
class BrushControlsTest : public testing::Test {
protected:
    Ptr<BrushControls> Show() {
        auto panel = New<BrushControls>(App::UI().MainElement());
        // Two frames run before a test reads an element's centre to aim a touch at it.
        app.host.Frames(2);
        return panel;
    }

    static Float2 CenterOf(UIElement element) { return element.ScreenCenter(); }

    void Press(Float2 at) {
        m_finger = at;
        app.host.Send({TouchEvent{0, TouchPhase::BEGAN, {at.x, at.y}}});
    }
    /// Moves the finger by this much within one frame.
    void Move(Float2 by) {
        // The new position is remembered, so that moves add up and Lift ends the touch where the
        // finger last was.
        m_finger = m_finger + by;
        app.host.Send({TouchEvent{0, TouchPhase::MOVED, {m_finger.x, m_finger.y}}});
    }
    void Tap(UIElement element) {
        const Float2 at = CenterOf(element);
        app.host.Tap({at.x, at.y});
    }
    void Lift() { app.host.Send({TouchEvent{0, TouchPhase::ENDED, {m_finger.x, m_finger.y}}}); }

    Testing::TestApp app;
    Float2 m_finger;
};

TEST_F(BrushControlsTest, StartsWithABrushAsDeepAsTheLaneAndShowsIt) {
    const auto panel = Show();
    const EditorBrushControlParams& shown = panel->UIA()->Parameters();
    EXPECT_EQ(panel->BrushSize(), int3(7, 7, 21));
    // The front view is drawn at 20 units per cell, 7 * 20 = 140, and the depth at 10 per cell, 21
    // * 10 = 210. The depth equals the lane's width, so neither side overhangs.
    EXPECT_EQ(shown.m_brushX, 140);
    EXPECT_EQ(shown.m_brushY, 140);
    EXPECT_EQ(shown.m_brushZ, 210);
    EXPECT_EQ(shown.m_brushSizeXy, "7,7");
    EXPECT_EQ(shown.m_brushSizeZ, "21");
    EXPECT_EQ(shown.m_brushOffsetZ, 100);
    EXPECT_EQ(shown.m_laneOffsetZ, 100);
    EXPECT_EQ(shown.m_laneWidth, 210);
    EXPECT_EQ(shown.m_offsetFar, 0);
    EXPECT_EQ(shown.m_offsetMid, 3);
    EXPECT_EQ(shown.m_offsetNear, 0);
    EXPECT_EQ(panel->UIA()->Settings().ChildCount(), 4);
    EXPECT_EQ(panel->TextureButtons().size(), 8u);
}

TEST_F(BrushControlsTest, TheFrontViewGrowsInStepsThatKeepTheirRemainderAndStopAtNineteen) {
    const auto panel = Show();
    std::vector<int3> sizes;
    panel->OnBrushSizeChange.Add(panel, [&](int3 size) { sizes.push_back(size); });
    const Float2 start = CenterOf(panel->UIA()->XY());
    Press(start);
    EXPECT_EQ(panel->TouchOffset(), start);

    // 25 down in one move is two steps; the 5 left over wait.
    Move({0, -25});
    // One step takes 10 units of dragging and adds 2 to the size, so two steps lead from 7 to 11.
    EXPECT_EQ(panel->BrushSize().y, 11);
    // The touch offset moves along only by the distance used up, which is how the remainder is
    // kept.
    EXPECT_EQ(panel->TouchOffset(), start + Float2(0, -20));
    Move({0, -4});
    // The 5 left over and these 4 make 9, too little for a step; the next 2 make 11, which is
    // enough.
    EXPECT_EQ(panel->BrushSize().y, 11);
    Move({0, -2});
    EXPECT_EQ(panel->BrushSize().y, 13);
    EXPECT_EQ(panel->UIA()->Parameters().m_brushSizeXy, "7,13");
    EXPECT_EQ(panel->UIA()->Parameters().m_brushY, 260);

    // Leftwards grows x: seven steps, of which the last is blocked at 19 and still uses up its distance.
    Move({-80, 0});
    EXPECT_EQ(panel->BrushSize().x, 19);
    // Of the 80 units seven steps use up 70. The last 10 are no further step, because a step needs
    // more than 10.
    EXPECT_EQ(panel->TouchOffset().x, m_finger.x + 10);
    Move({21, 0});
    // Moving 21 back passes the 10 still waiting and leaves 11 the other way, so one step shrinks
    // the brush from 19 to 17.
    EXPECT_EQ(panel->BrushSize().x, 17);
    Lift();
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back(), int3(17, 13, 21));
}

TEST_F(BrushControlsTest, TheDepthGrowsUntilEitherOverhangReachesNine) {
    const auto panel = Show();
    Press(CenterOf(panel->UIA()->Z()));
    Move({0, 55});  // ten steps, of which nine are allowed
    // A depth step takes 5 units and adds one cell at each end: 21 + 2 * 9 = 39.
    EXPECT_EQ(panel->BrushSize().z, 39);
    EXPECT_EQ(panel->OffsetFar(), 9);
    EXPECT_EQ(panel->OffsetNear(), 9);
    EXPECT_EQ(panel->UIA()->Parameters().m_brushSizeZ, "39");
    EXPECT_EQ(panel->UIA()->Parameters().m_brushZ, 390);
    // The brush starts 10 units earlier for each cell of far overhang: 100 - 9 * 10 = 10.
    EXPECT_EQ(panel->UIA()->Parameters().m_brushOffsetZ, 10);
    Move({0, -20});
    // The 5 units left from before count against these 20, so 15 remain; two steps are taken and 5
    // are left again.
    EXPECT_EQ(panel->BrushSize().z, 35);
    EXPECT_EQ(panel->OffsetFar(), 7);
    Lift();
}

TEST_F(BrushControlsTest, TheOffsetMovesTheBrushAcrossTheLaneAndReportsEveryMove) {
    const auto panel = Show();
    std::vector<int> offsets;
    panel->OnBrushOffsetChange.Add(panel, [&](int offset) { offsets.push_back(offset); });
    Press(CenterOf(panel->UIA()->ZOffset()));
    Move({0, 12});
    // The offset starts at 3 and gains 1 per 5 units, so 12 units make two steps and leave 2.
    EXPECT_EQ(panel->BrushOffset(), 5);
    EXPECT_EQ(panel->OffsetFar(), 2);
    // The depth does not change here, so what the far side gains the near side loses.
    EXPECT_EQ(panel->OffsetNear(), -2);
    EXPECT_EQ(panel->UIA()->Parameters().m_offsetMid, 5);
    Move({0, 200});  // far overhang stops at 9
    // The far overhang is the offset less its starting value of 3, so 9 is reached at 12.
    EXPECT_EQ(panel->BrushOffset(), 12);
    Move({0, 30});
    EXPECT_EQ(panel->BrushOffset(), 12);
    Lift();
    EXPECT_EQ(offsets, (std::vector<int>{5, 12, 12})) << "a move at the limit is reported too";
}

TEST_F(BrushControlsTest, ButtonsRaiseTheirEventsAndShowTheBrushOptions) {
    // The options are set before the panel is built, so its first colours already come from them;
    // white marks what is on and grey what is off.
    Ecs::SetSingletonData(BrushOptions{.m_brushIsRect = true,
                                       .m_interpolateBrush = false,
                                       .m_textureIndex = 2,
                                       .m_affectOnlyTexture = true,
                                       .m_layer = 1});
    const auto panel = Show();
    EXPECT_EQ(panel->LayerButton().Parameters().m_buttonText, "Layer\n1");
    // The snap button is grey because interpolation is off.
    EXPECT_EQ(panel->SnapButton().Parameters().m_buttonColor, Color("AAAAAA"));
    EXPECT_EQ(panel->RectButton().Parameters().m_buttonColor, Color("FFFFFF"));
    EXPECT_EQ(panel->TexOnlyButton().Parameters().m_buttonColor, Color("FFFFFF"));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(panel->TextureButtons()[size_t(i)]->Parameters().m_buttonColor, Color(i == 2 ? "FFFFFF" : "AAAAAA"))
            << i;
    }

    std::vector<std::string> heard;
    panel->OnBrushLayerChange.Add(panel, [&] { heard.push_back("layer"); });
    panel->OnBrushShapeChange.Add(panel, [&] { heard.push_back("shape"); });
    panel->OnBrushSnapChange.Add(panel, [&] { heard.push_back("snap"); });
    panel->OnAffectTextureOnlyChange.Add(panel, [&] { heard.push_back("tex only"); });
    panel->OnTextureChange.Add(panel, [&](int texture) { heard.push_back(std::to_string(texture)); });
    for (auto* button : {&panel->LayerButton(), &panel->RectButton(), &panel->SnapButton(), &panel->TexOnlyButton(),
                         panel->TextureButtons()[7].Get(), panel->TextureButtons()[0].Get()}) {
        Tap(button->BaseElement());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"layer", "shape", "snap", "tex only", "7", "0"}));

    // A key that does not end in a digit is only written to the log.
    Testing::LogCapture log;
    // The texture number is read from the end of the key; neither this key nor the empty one may
    // raise an event.
    panel->handleAction("action_tex_x");
    panel->handleAction("");
    EXPECT_EQ(heard.size(), 6u);
    EXPECT_NE(log.Text(engine::LogLevel::INFO).find("x"), std::string::npos);
}

TEST_F(BrushControlsTest, DestroyingThePanelLeavesNothingThatStillListens) {
    auto panel = Show();
    const Weak<BrushControls> weak = panel;
    panel->Destroy();
    panel.Reset();
    // With the last strong pointer gone, the weak one must be empty after the release; a leftover
    // reference to the panel would keep it alive.
    Object::ReleaseDead();
    EXPECT_FALSE(weak);
    // A touch in the area where the panel was must still run through without it.
    Press({960, 540});
    Lift();
}

}  // namespace
}  // namespace Scrimlands
