/*
 * Builds the customisation screen and the empty places other layouts go into: tab, grid item and
 * category button. Each constructor moves its parameters, if any, into the base class, opens a
 * root with Base, and ends with Initialized on that root, after As has tied the published elements
 * to the Exposed members. Fields wrapped in Use are bound to m_parameters, the same fields the
 * setters write. The screen adds no tabs, items or categories itself; they belong under
 * TabButtons, GridItems and Bottom.
 */
#include "game/layouts/customisation/CustomizeScreen.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

namespace {

/// Room between the item tiles. Each tile's button draws its outline just outside its edges and its shadow below:
/// on tiles that touch, the outlines of a row merge into one frame that reads as the panel's, and a tile without an
/// outline (a locked one) seems to hang outside it.
constexpr float TILE_GAP = 20;

// Fills the content panel with three bands. The outer two take 0.382 of the height each and Fill
// leaves the middle one 1 - 2 * 0.382 = 0.236. Both gradients share MIDDLE with the plain band and
// name the colours in opposite order, so they mirror each other; changing one order alone breaks
// the symmetry.
void GridBackdrop(ElementBuilder content) {
    constexpr char EDGE[] = "07368C";
    constexpr char MIDDLE[] = "020D2133";
    auto backdrop = content.Child("bg", ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    backdrop.Child("gradient_top", ContainerSize(), ContainerSize(0.382f).PivotAndAlignment(1))
        .Geometry()
        .Gradient(MIDDLE, EDGE, Axle::VERTICAL)
        .UseGradient();
    backdrop.Child("middle", ContainerSize(), Fill()).Geometry().Color(MIDDLE);
    backdrop.Child("gradient_bottom", ContainerSize(), ContainerSize(0.382f).PivotAndAlignment(0))
        .Geometry()
        .Gradient(EDGE, MIDDLE, Axle::VERTICAL)
        .UseGradient();
}

}  // namespace

REGISTER_LAYOUT(ZVContainerCustomizeUIA);

ZVContainerCustomizeUIA::ZVContainerCustomizeUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List());
    // Fill gives "Left" the width that the list's 0.45 leaves, about 0.55. As closes the chain, so
    // Bottom is the inner strip, 240 high, and not "Left".
    base.Child("Left", Fill(), ContainerSize())
        .Child("bottom", Fill(), FixedSize(240).PivotAndAlignment(0), List().Alignment(Alignment::CENTER).Spacing(40))
        .As(Bottom);

    auto column = base.Child("list", ContainerSize(0.45f).PivotAndAlignment(1), ContainerSize(), List(Axle::VERTICAL))
                      .Padding(Lrtb(0, 40, 140, 0));
    // The negative spacing makes the button row and the divider overlap by 2 units, so no gap
    // shows between a tab and the divider.
    auto tabs = column.Child("Customize_tabs", ContainerSize(), FixedSize(170), List(Axle::VERTICAL).Spacing(-2));
    tabs.Child("Tab_buttons", ContainerSize().Offset(8), Fill(), List()).As(TabButtons);
    // Padding and border use the same widths, so the fill ends where the frame begins; change them
    // together. The order is left, right, top, bottom: the top is 0, which leaves the divider open
    // towards the tabs.
    auto divider = tabs.Child("divider", ContainerSize(), FixedSize(20)).Padding(Lrtb(5, 5, 0, 5));
    FlatBorder(divider, Lrtb(5, 5, 0, 5));
    FlatFill(divider.Child("fill")).Color(Use(p.m_tabColor));

    auto content = column.Child("content", ContainerSize(), Fill()).Padding(Lrtb(5, 5, 0, 0)).As(Content);
    GridBackdrop(content);
    auto scroller = content.Child("grid_container").Padding(Lrtb(12, 12, 12, 0)).Viewport();
    scroller.Scroller().AlignV(VerticalAlignment::TOP);
    // Minimum and maximum of 3 fix the columns, while the row maximum of 0 sets no limit. Seven
    // items thus make rows of 3, 3 and 1, and the content-sized height grows past the viewport and
    // scrolls.
    scroller
        .Child("grid_items", ContainerSize(), ContentSize(),
               Grid().CellAspectRatio(1.15f).MinCellCount(3, 1).MaxCellCount(3, 0).Spacing(TILE_GAP))
        .As(GridItems);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerCustomizeTabItemUIA);

ZVContainerCustomizeTabItemUIA::ZVContainerCustomizeTabItemUIA(UIElement parent) {
    auto base = Base(parent, Fill(), ContainerSize());
    base.Child("content_container").As(ContentContainer);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContentCustomizeTabItemUIA);

ZVContentCustomizeTabItemUIA::ZVContentCustomizeTabItemUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent).Padding(Lrtb(10, 10, 0, 0));
    // The side padding of 10 is meant for the icon; IgnoreLayout lets the background span the full
    // width. Vertically there is no padding to ignore, and the lower margin follows m_minMargin:
    // at -5 the plate reaches 5 units below the tab.
    auto background = base.Child("background", ContainerSize().IgnoreLayout(), Anchored())
                          .V(&Anchored::SetMarginMin, Use(p.m_minMargin));
    background.Image(Solids::RECT).Stretch().Gradient(Use(p.m_tabGradient)).UseGradient();
    base.Child("icon").Image(Use(p.m_tabIcon)).Element().Shear(-6, 0);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerCustomizeGridItemUIA);

ZVContainerCustomizeGridItemUIA::ZVContainerCustomizeGridItemUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    Initialized(Base(parent));
}

REGISTER_LAYOUT(ZVContainerCustomizeCategoryUIA);

ZVContainerCustomizeCategoryUIA::ZVContainerCustomizeCategoryUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(200), FixedSize(110));
    base.Child("content_container", ContainerSize(), ContainerSize(), List().Spacing(20)).As(ContentContainer);
    Initialized(base);
}

}  // namespace Scrimlands
