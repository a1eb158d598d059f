/*
 * Checks the score, combo and flow layouts: which parameters reach the screen, which are merely
 * stored, and where the meter sits in a slot wider than itself. The static assertions fix which
 * constructors exist, so a change to them stops the build before any test runs.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/run/ComboFloaters.h"
#include "game/layouts/run/FlowMeter.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

// Of the twins only the combo panel takes a parent alone; the flow star takes it only with a record.
static_assert(!std::is_constructible_v<TempScoreUIA, UIElement> &&
              std::is_constructible_v<TrickComboScoreUIA, UIElement>);
static_assert(!std::is_constructible_v<FlowStar, UIElement>);

TEST(OlderScoreLayouts, TheTrickPictureShowsOnlyWhenAskedAndShowScoreChangesNothing) {
    Testing::UITestContext ui;
    const auto floater = New<TrickFloaterOldUIA>(ui.Screen());
    EXPECT_FALSE(floater->FindElement("Image").Activity());
    floater->SetParameterShowScore(true);
    EXPECT_FALSE(floater->FindElement("Image").Activity());
    floater->SetParameterShowImage(true);
    EXPECT_TRUE(floater->FindElement("Image").Activity());
    EXPECT_EQ(Testing::Part<Image>(floater->FindElement("Image")).GetFrameName(), "trick_bmx_barspin");
}

TEST(OlderScoreLayouts, BothComboPanelsShowTheMultiplierInTwoLayers) {
    Testing::UITestContext ui;
    const auto combo = New<TrickComboScoreUIA>(ui.Screen());
    const auto temp = New<TempScoreUIA>(ui.Screen(), TempScoreParams{});
    combo->SetParameterMultiplier("x2.0");
    temp->SetParameterMultiplier("x3.0");
    // The first pair spells out its type so that two unrelated pointers can go through one loop as
    // their common base. Each layout has its own text, which shows that neither setter reaches the
    // other panel.
    for (auto [layout, expected] : {std::pair<UIAssembly*, const char*>{combo.Get(), "x2.0"}, {temp.Get(), "x3.0"}}) {
        const UIElement multiplier = layout->FindElement("Multiplier 1");
        // The assertion ends the test on a wrong count, before the loop below asks for a layer
        // that may not exist.
        ASSERT_EQ(multiplier.GraphicCount(), 2);
        for (int layer = 0; layer < 2; ++layer)
            EXPECT_EQ(dynamic_cast<Text&>(*multiplier.GetGraphicAt(layer)).GetDefaultContent(), expected);
    }
}

TEST(OlderScoreLayouts, TheFlowFillIsClampedByItsImageAndTheChangeIconDefaultsToMinus) {
    Testing::UITestContext ui;
    const auto meter = New<FlowMeterUIA>(ui.Screen());
    Image& fill = Testing::Part<Image>(meter->FindElement("Flow Fill"));
    EXPECT_FLOAT_EQ(fill.GetFillAmount(), 0.75f);
    meter->SetParameterFlow(1.5f);
    EXPECT_FLOAT_EQ(fill.GetFillAmount(), 1);
    // The parameter keeps the 1.5 it was given; only the image limits what it draws to 1.
    EXPECT_FLOAT_EQ(meter->Parameters().m_flow, 1.5f);

    // At most 600 wide, centred across a wider slot and hung from its top.
    const UIElement slot = Testing::Holder(ui, 1000, 200);
    const auto hung = New<FlowMeterUIA>(slot);
    ui.Step();
    const Kandrel::Rect meterRect = Testing::ScreenRect(hung->BaseElement()), slotRect = Testing::ScreenRect(slot);
    EXPECT_FLOAT_EQ(meterRect.width, 600);
    // A width of 600 in a slot of 1000 leaves 400, so 200 lies on either side.
    EXPECT_FLOAT_EQ(meterRect.x, slotRect.x + 200);
    // Here y grows upward, so y plus height is the top edge, and equal sums mean that the meter
    // touches the slot's top.
    EXPECT_FLOAT_EQ(meterRect.y + meterRect.height, slotRect.y + slotRect.height);

    const auto minus = New<FlowChangeIcon>(ui.Screen());
    EXPECT_EQ(minus->BaseElementGraphics().GetFrameName(), "flow_change_minus");
    const auto plus = New<FlowChangeIcon>(ui.Screen(), "flow_change_plus");
    EXPECT_EQ(plus->ParameterFlowChangeIcon(), "flow_change_plus");
    plus->SetParameterFlowChangeIcon("flow_change_minus");
    EXPECT_EQ(plus->BaseElementGraphics().GetFrameName(), "flow_change_minus");
}

}  // namespace
}  // namespace Scrimlands
