/*
 * Drives a sorting row, the list header and the two-column grid through their parameters and reads
 * the result back from the graphics and rectangles themselves, so a parameter that is stored but
 * not passed on fails.
 */
#include "game/layouts/tricks/TrickList.h"
#include "game/layouts/tricks/TrickSlots.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

TEST(SortingListing, SelectingShowsTheFillAndTheCheckMarkTogether) {
    Testing::UITestContext ui;
    const auto row = New<SortingListingUIA>(ui.Screen());
    // A cast to a reference throws on the wrong type, so the test stops here if the first graphic
    // is no Image.
    Image& check = dynamic_cast<Image&>(*row->FindElement("Checkmark").GetGraphicAt(0));
    EXPECT_FALSE(row->BaseElementGraphics().GetVisibility());
    EXPECT_FALSE(check.GetVisibility());
    // Selected comes twice in a row: setting the same value again must not toggle it.
    for (bool selected : {true, true, false}) {
        row->SetParameterSelected(selected);
        EXPECT_EQ(row->BaseElementGraphics().GetVisibility(), selected);
        EXPECT_EQ(check.GetVisibility(), selected);
    }
    EXPECT_TRUE(row->BaseElementGraphics1().GetVisibility());
}

TEST(TrickListHeader, ItsColoursReachTheBannerAndTheLine) {
    Testing::UITestContext ui;
    const auto header = New<TrickListHeaderUIA>(ui.Screen());
    EXPECT_EQ(header->BaseElementGraphics().GetColor(), Color("622695"));
    header->SetParameterBannerColor("112233");
    EXPECT_EQ(header->BaseElementGraphics().GetColor(), Color("112233"));
    auto& line = dynamic_cast<Image&>(*header->FindElement("Line").GetGraphicAt(0));
    header->SetParameterLineColor("445566");
    EXPECT_EQ(line.GetColor(), Color("445566"));
}

TEST(TrickListGrid, LaysItsSlotsOutInTwoColumns) {
    Testing::UITestContext ui;
    const auto list = New<TrickListUIA>(ui.Screen());
    // Two slots are added but three children are read, so the list has at least one child before
    // these.
    New<SpotTrickSlotUIA>(list->BaseElement());
    New<SpotTrickSlotUIA>(list->BaseElement());
    ui.Step();
    const UIElement first = list->BaseElement().GetChildAt(0);
    const UIElement second = list->BaseElement().GetChildAt(1);
    const UIElement third = list->BaseElement().GetChildAt(2);
    EXPECT_FLOAT_EQ(first.Rect().y, second.Rect().y);
    EXPECT_LT(first.Rect().x, second.Rect().x);
    EXPECT_FLOAT_EQ(first.Rect().x, third.Rect().x);
    EXPECT_NE(first.Rect().y, third.Rect().y);
}

}  // namespace
}  // namespace Scrimlands
