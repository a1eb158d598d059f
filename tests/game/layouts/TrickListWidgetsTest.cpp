/*
 * Lays out the trick list column, a timer segment and two holders of a button on a test screen and
 * checks sizes, colours and child order. Each test makes its own UI context, so nothing carries
 * over between them, and sizes are read after a step has run the layout.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/run/IngameScoreCounterUIA.h"
#include "game/layouts/tricks/TrickListContainers.h"
#include "game/layouts/tricks/TrickSlotWidgets.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

using Testing::Part;

TEST(TrickListColumn, KeepsItsListTallAndShowsShortContentAtTheBottom) {
    Testing::UITestContext ui;
    const auto list = New<ZVContainerTricksTrickListUIA>(ui.Screen());
    const UIElement row = UIElement::Create(list->ContentContainer(), FixedSize(300), FixedSize(100));
    ui.Step(2);
    EXPECT_EQ(list->BaseElement().Rect().width, 440);
    EXPECT_EQ(list->ContentContainer().Rect().height, 1080);
    // The 1080 high list is taller than the screen, so the scroller shows it from the foot, where the list's
    // centred row is still half the list above.
    const UIElement area = list->FindElement("scroll_area");
    // The offset is (1080 - 100) / 2 = 490: the row keeps the same space on both sides within the
    // list.
    EXPECT_NEAR(row.ScreenPosition().y, area.ScreenPosition().y + (1080 - 100) / 2.0f, 0.01f);
    list->SetParameterGradientTopLayerOffset(4);
    EXPECT_EQ(list->Parameters().m_gradientTopLayerOffset, 4);
}

TEST(TrickTimerSegment, OnlyTheInnerBarTakesTheSegmentColour) {
    Testing::UITestContext ui;
    const auto segment = New<ZVContentTrickTimerSegmentUIA>(ui.Screen());
    const Image& bar = Part<Image>(segment->FindElement("Element 1"));
    EXPECT_EQ(bar.GetColor(), Color("FFFFFF"));
    segment->SetParameterSegmentColor("F72D45");
    // These two colours come after the segment colour and differ from it, so a bar that took
    // either would end up black and fail.
    segment->SetParameterOverflowColor("000000");
    segment->SetParameterEmptySegment("000000");
    EXPECT_EQ(bar.GetColor(), Color("F72D45"));
    EXPECT_EQ(segment->BaseElementGraphics().GetColor(), Color("000000"));
    ui.Step();
    EXPECT_EQ(segment->BaseElement().Rect().height, 30);
}

TEST(TrickCardHolders, TheTimerStandsAboveTheShearedButton) {
    Testing::UITestContext ui;
    const auto card = New<ZVContainerTrickCardUIA>(UIElement::Create(ui.Screen(), FixedSize(1000), FixedSize(200)));
    const auto score = New<ZVContainerIngameScoreCountUIA>(ui.Screen());
    ui.Step();
    // The width follows from the height of 200, giving 338, and not from the parent's width of
    // 1000.
    EXPECT_NEAR(card->BaseElement().Rect().width, 1.69f * 200, 0.01f);
    ASSERT_EQ(card->BaseElement().ChildCount(), 2);
    EXPECT_EQ(card->BaseElement().GetChildAt(0).LayerOffset(), 5);
    // The button is taken as the last child, which lets one loop serve both holders. The pointer
    // cast gives null for any other type.
    for (const UIAssembly* holder : {static_cast<const UIAssembly*>(&*card), static_cast<const UIAssembly*>(&*score)}) {
        const UIElement base = holder->BaseElement();
        auto* button = dynamic_cast<ZVButtonBaseUIA*>(base.GetChildAt(base.ChildCount() - 1).Assembly());
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->BaseElementModifier().Enabled());
    }
    EXPECT_EQ(score->BaseElement().Rect().width, 450);
}

}  // namespace
}  // namespace Scrimlands
