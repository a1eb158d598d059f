/*
 * Checks how the customisation panels place their parts and which parts a parameter reaches.
 * Geometry is read after ui.Step(), while colours, picture names and switches are read straight
 * after the setter. Screen positions grow upwards, so a lower row has the smaller y. Tests that
 * compare before and after keep a Rect taken ahead of the change, since the element handle itself
 * reports the new state.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/customisation/CategoryPanels.h"
#include "game/layouts/customisation/CustomizeScreen.h"
#include "game/layouts/customisation/ZVContentCustomizeGridItemUIA.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Part;

TEST(CustomizeScreen, LaysItsTilesThreeToARowFromTheTopAndSharesItsTabs) {
    Testing::UITestContext ui;
    const auto screen = New<ZVContainerCustomizeUIA>(ui.Screen());
    std::vector<Ptr<ZVContainerCustomizeGridItemUIA>> tiles;
    // Four is the fewest tiles that fill a row of three and open a second one, so tile 3 must land
    // under tile 0: same x, smaller y.
    for (int tile = 0; tile < 4; ++tile) tiles.push_back(New<ZVContainerCustomizeGridItemUIA>(screen->GridItems()));
    const auto tab = New<ZVContainerCustomizeTabItemUIA>(screen->TabButtons());
    ui.Step();

    const auto at = [&](int tile) { return tiles[tile]->BaseElement().ScreenPosition(); };
    EXPECT_NEAR(at(1).y, at(0).y, 0.5f);
    EXPECT_NEAR(at(2).y, at(0).y, 0.5f);
    EXPECT_LT(at(0).x, at(1).x);
    EXPECT_LT(at(1).x, at(2).x);
    EXPECT_LT(at(3).y, at(0).y);
    EXPECT_NEAR(at(3).x, at(0).x, 0.5f);
    const UIElement scroller = screen->GridItems().Parent();
    const float top = scroller.ToScreenPosition({0, scroller.InnerBounds().top}).y;
    // A point at the tile's full height is its top edge, which must meet the scroller's inner top.
    // A grid that gathered its rows lower down would pass the row checks above but fail here.
    EXPECT_NEAR(tiles[0]->BaseElement().ToScreenPosition({0, tiles[0]->BaseElement().Height()}).y, top, 0.5f);

    const float strip = screen->TabButtons().InnerWidth();
    EXPECT_NEAR(tab->BaseElement().Width(), strip, 0.5f);
    New<ZVContainerCustomizeTabItemUIA>(screen->TabButtons());
    New<ZVContainerCustomizeTabItemUIA>(screen->TabButtons());
    ui.Step();
    // The first tab is measured again after two more join it: alone it took the whole strip, now
    // it takes a third, so an existing tab has to shrink when others arrive.
    EXPECT_NEAR(tab->BaseElement().Width(), strip / 3, 0.5f);

    const Image& fill = Part<Image>(Descend(screen->BaseElement(), {"list", "Customize_tabs", "divider", "fill"}));
    EXPECT_EQ(fill.GetColor(), Color("99DFF3"));
    screen->SetParameterTabColor("FF8000");
    EXPECT_EQ(fill.GetColor(), Color("FF8000"));
}

// Each tile's button draws an outline just outside its edges. Tiles that touched merged a row's outlines into one
// frame, which read as the panel's, and a locked tile, which has no outline, seemed to hang outside it.
TEST(CustomizeScreen, NoTwoTilesOutlinesMeet) {
    Testing::UITestContext ui;
    const auto screen = New<ZVContainerCustomizeUIA>(ui.Screen());
    std::vector<UIElement> outlines;
    for (int tile = 0; tile < 4; ++tile) {
        const auto holder = New<ZVContainerCustomizeGridItemUIA>(screen->GridItems());
        const auto button = New<ZVButtonBaseUIA>(holder->BaseElement());
        // The outline can reach past the tile's edges, so the boxes below are measured on the
        // outline; the tiles' own positions would not reveal a touch.
        button->SetParameterOuterOutlineVisible(true);
        outlines.push_back(Descend(button->BaseElement(), {"selection_outline"}));
    }
    ui.Step();

    struct Box {
        Float2 min, max;
    };
    const auto box = [](UIElement element) {
        // Both corners go through screen space because the outlines have different parents, so
        // their local coordinates cannot be compared.
        return Box{element.ToScreenPosition({0, 0}), element.ToScreenPosition({element.Width(), element.Height()})};
    };
    const Box first = box(outlines[0]);
    // An outline with no width could make the comparisons below pass for nothing, so the test
    // stops here.
    ASSERT_GT(first.max.x - first.min.x, 0);
    EXPECT_LT(first.max.x, box(outlines[1]).min.x) << "beside it";
    EXPECT_LT(box(outlines[1]).max.x, box(outlines[2]).min.x) << "along the row";
    EXPECT_GT(first.min.y, box(outlines[3]).max.y) << "below it";
}

TEST(CustomizeTab, TheSelectedTabReachesBelowItsIcon) {
    Testing::UITestContext ui;
    const UIElement holder = UIElement::Create(ui.Screen(), FixedSize(200), FixedSize(150));
    const auto tab = New<ZVContentCustomizeTabItemUIA>(holder);
    const UIElement background = Descend(tab->BaseElement(), {"background"});
    const UIElement icon = Descend(tab->BaseElement(), {"icon"});
    ui.Step();
    const Rect iconRect = icon.Rect();
    EXPECT_NEAR(background.Y(), holder.Y(), 0.01f);

    // The holder is 150 high. A margin of -8 lowers the background's bottom edge by 8 and leaves
    // its top in place, hence 150 + 8 = 158, while the icon must not move at all.
    tab->SetParameterMinMargin(-8);
    ui.Step();
    EXPECT_NEAR(background.Y(), holder.Y() - 8, 0.01f);
    EXPECT_NEAR(background.Height(), 158, 0.01f);
    EXPECT_EQ(icon.Rect(), iconRect);
    EXPECT_TRUE(Part<Image>(background).GetUseGradient());
}

TEST(CustomizeBodytype, FlipsItsSilhouettesAndKeepsItsBackgroundAndTitle) {
    Testing::UITestContext ui;
    const UIElement holder = UIElement::Create(ui.Screen(), FixedSize(200), FixedSize(110));
    const auto panel = New<ZVContentCustomizeBodytypeUIA>(holder);
    const UIElement base = panel->BaseElement();
    const UIElement large = Descend(base, {"icon"});
    const UIElement small = Descend(base, {"icon 2"});
    ui.Step();
    EXPECT_LT(large.X(), small.X());
    const Rect background = Descend(base, {"background"}).Rect();
    const Rect title = panel->ItemName().Rect();

    panel->SetParameterFlipIcons(true);
    ui.Step();
    EXPECT_LT(small.X(), large.X());
    EXPECT_EQ(Descend(base, {"background"}).Rect(), background);
    EXPECT_EQ(panel->ItemName().Rect(), title);

    // One picture name feeds both silhouettes. Their inner elements share the name "icon", so each
    // is looked up under its own parent.
    panel->SetParameterIconFill("images/customize_tab_haircolor_fill");
    EXPECT_EQ(Part<Image>(Descend(large, {"icon"})).GetFrameName(), "images/customize_tab_haircolor_fill");
    EXPECT_EQ(Part<Image>(Descend(small, {"icon"})).GetFrameName(), "images/customize_tab_haircolor_fill");
    EXPECT_EQ(Part<Image>(Descend(small, {"icon"})).GetColor(), Color("8EADBE"));
}

TEST(CustomizeSwatch, ShowsANewColourAtOnceWhenSelected) {
    Testing::UITestContext ui;
    const auto swatch = New<ZVContentCustomizeSwatchUIA>(ui.Screen());
    const UIElement selected = Descend(swatch->BaseElement(), {"Selected"});
    EXPECT_FALSE(selected.Activity());
    swatch->SetParameterSelected(true);
    // The colour is set while the swatch is selected and must reach the small fill as well as the
    // selected one. The two spaces in the fills' names belong to the names and must be kept.
    swatch->SetParameterSwatchColor("553311");
    EXPECT_TRUE(selected.Activity());
    EXPECT_EQ(Part<Image>(Descend(swatch->BaseElement(), {"Small", "Small  Fill"})).GetColor(), Color("553311"));
    EXPECT_EQ(Part<Image>(Descend(selected, {"Selected  Fill"})).GetColor(), Color("553311"));
}

TEST(CustomizeItemTile, ShowsItsBarsIndependentlyAndTurnsItsSheenWhenEquipped) {
    Testing::UITestContext ui;
    const auto tile = New<ZVContentCustomizeGridItemUIA>(ui.Screen());
    const UIElement stack = Descend(tile->BaseElement(), {"bottom_items_container"});
    const UIElement equipped = Descend(stack, {"equipped_bar"});
    const UIElement locked = Descend(stack, {"locked_bar"});
    const Modifier* flip = Descend(tile->BaseElement(), {"gradient"}).GetModifierAt(0);
    ASSERT_NE(flip, nullptr);
    EXPECT_FALSE(flip->Enabled());
    EXPECT_FALSE(equipped.Activity());
    EXPECT_FALSE(locked.Activity());

    tile->SetParameterEquipped(true);
    tile->SetParameterLocked(true);
    EXPECT_TRUE(flip->Enabled());
    EXPECT_TRUE(equipped.Activity());
    EXPECT_TRUE(Descend(locked, {"Lock"}).IsActive());
    EXPECT_LT(equipped.Index(), locked.Index());

    tile->SetParameterBottomBannerColor("123456");
    // The banner colour goes to the bar's graphic 0, and graphic 1 stays black, so swapping the
    // order of the two graphics would break this.
    EXPECT_EQ(Part<Image>(equipped, 0).GetColor(), Color("123456"));
    EXPECT_EQ(Part<Image>(equipped, 1).GetColor(), Color("000000"));
    tile->SetParameterEquipped(false);
    EXPECT_FALSE(flip->Enabled());
    EXPECT_FALSE(equipped.Activity());
}

}  // namespace
}  // namespace Scrimlands
