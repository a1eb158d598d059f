/*
 * Drives a brush panel and a selection gizmo with simulated drags and taps, and checks what they
 * report through their events. The fixture first brings the game to the home track, since both
 * views are built on the running app's UI. Each drag is followed by two driver steps before its
 * results are read. The panel and the gizmo are destroyed together at the end, and a last drag
 * must add no move.
 */
#include "framework/app/App.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/ui/UIManager.h"
#include "framework/levels/brushes/VoxelBrush.h"
#include "game/hometrack/editor/BrushControls.h"
#include "game/hometrack/editor/SelectionGizmo.h"
#include "journeys/JourneyFixture.h"

namespace Journeys {
namespace {

using Kandrel::Float2;
using Kandrel::New;
using Tolvex::App;

/// The track editor's brush panel and selection gizmo, over the running game at the home track.
class EditorViewsJourney : public Journey {
protected:
    void SetUp() override {
        m_host.Start();
        // A fatal failure here makes GoogleTest skip the test body.
        ASSERT_TRUE(ReachHomeTrack()) << Report();
    }

    void Drag(Float2 from, Float2 to) {
        m_driver.Drag({from.x, from.y}, {to.x, to.y});
        m_driver.Step(2);
    }
};

TEST_F(EditorViewsJourney, TheBrushPanelAndTheGizmoTakeDragsAndLeaveNothingBehind) {
    // The panel lights what the editor's brush options say.
    const Tolvex::BrushOptions& options = Tolvex::Ecs::GetSingletonData<Tolvex::BrushOptions>();
    const auto brush = New<Scrimlands::BrushControls>(App::UI().ErrorElement());
    m_driver.Step(2);
    EXPECT_EQ(brush->SnapButton().Parameters().m_buttonColor,
              Kandrel::Color(options.m_interpolateBrush ? "FFFFFF" : "AAAAAA"));
    int textures = 0, sizes = 0;
    // The counters are captured by reference and, declared after the brush, go out of scope before
    // it.
    brush->OnTextureChange.Add(brush, [&textures](int) { ++textures; });
    brush->OnBrushSizeChange.Add(brush, [&sizes](Tolvex::int3) { ++sizes; });
    const Float2 xy = brush->UIA()->XY().ScreenCenter();
    Drag(xy, xy + Float2(0, -60));
    EXPECT_GT(brush->BrushSize().y, 7);
    EXPECT_GT(sizes, 0);
    const Float2 texture = brush->TextureButtons()[3]->BaseElement().ScreenCenter();
    m_driver.TapAt({texture.x, texture.y});
    m_driver.Step(2);
    // Counting began before the size drag, so exactly one also shows that the drag picked no
    // texture.
    EXPECT_EQ(textures, 1);

    const auto gizmo = New<Scrimlands::SelectionGizmo>(App::UI().ErrorElement());
    m_driver.Step(2);
    std::vector<Float2> moves;
    gizmo->OnMove.Add(gizmo, [&moves](Float2 at) { moves.push_back(at); });
    const Float2 center = gizmo->GetPosition();
    Drag(center, center + Float2(-200, 50));
    ASSERT_FALSE(moves.empty());
    EXPECT_NEAR(gizmo->GetPosition().x, center.x - 200, 0.5f);

    // Taken before Destroy, so a move sent during the teardown would fail the check too.
    const size_t before = moves.size();
    brush->Destroy();
    gizmo->Destroy();
    EXPECT_TRUE(brush->IsDestroyed());
    EXPECT_TRUE(gizmo->IsDestroyed());
    m_driver.Step(2);
    Drag(center, center + Float2(100, 0));
    EXPECT_EQ(moves.size(), before) << "a destroyed gizmo hears no drag";
}

}  // namespace
}  // namespace Journeys
