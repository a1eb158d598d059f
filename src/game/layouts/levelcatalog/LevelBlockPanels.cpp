/*
 * Builds the panels of the block editor: the catalog, a category column, a block with its
 * selection overlay, and the timeline strip. The helpers at the top are shared: the catalog and
 * the timeline scroll through SidewaysScroller, the texts go through PanelText, and the overlay's
 * three buttons through SelectionButtonParts. An item nests its own selection overlay. The
 * catalog's and the timeline's lists are left empty and exposed, while a category's list already
 * holds its banner.
 */
#include "game/layouts/levelcatalog/LevelBlockPanels.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/levelcatalog/LevelBlockTiles.h"
#include "game/layouts/track/TrackPieceList.h"

namespace Scrimlands {

REGISTER_LAYOUT(LevelBlockCatalogUIA);
REGISTER_LAYOUT(LevelBlockContainerUIA);
REGISTER_LAYOUT(LevelBlockItemUIA);
REGISTER_LAYOUT(LevelBlockSelectionUIA);
REGISTER_LAYOUT(LevelBlockTimelineUIA);

namespace {

constexpr char PANEL_FONT[] = "Arial";

/// A viewport whose first child scrolls sideways only, starting at its left end.
ElementBuilder SidewaysScroller(ElementBuilder element) {
    // The caller gets back the viewport element, not the scroller, and must add the scrolled list
    // as its first child.
    element.Viewport().Scroller().Horizontal().AlignH(HorizontalAlignment::LEFT);
    return element;
}

// Taking a Setting lets the same helper serve a fixed label and a text bound with Use.
TextBuilder PanelText(ElementBuilder element, Setting<std::string> content) {
    return WithoutSizeLimits(element.Text(content)).Font(PANEL_FONT);
}

// Gathers what one button needs. The references point at the panel's own Exposed members, so
// binding through them fills the panel; the entries must follow the order of the fields, since two
// neighbours are plain strings.
struct SelectionButton {
    const char* name;
    const char* label;
    const char* key;
    Exposed<UIElement>& element;
    Exposed<Geometry>& plate;
    Exposed<Pravix::Text>& text;
    Exposed<Button>& button;
};

/// A translucent button of the selection overlay, which takes the touch that lands on it.
TextBuilder SelectionButtonParts(ElementBuilder element, const SelectionButton& button, Color plate) {
    element.ConsumePointer().As(button.element);
    element.Geometry().Color(plate).As(button.plate);
    // The key is what the button is registered with, apart from the visible label: "<" goes with
    // "block_selection_left".
    element.Button(button.key).As(button.button);
    return PanelText(element, button.label).Center().Middle().As(button.text);
}

}  // namespace

LevelBlockCatalogUIA::LevelBlockCatalogUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(0.3f).Alignment(0.35f), List(Axle::VERTICAL))
                    .Padding(Lbrt(20, 0, 20, 0));

    // The chain ends on the Title child, so title is that inner plate and not the full-width
    // Header. Its width follows its content, and the coloured plate is thus only as wide as the
    // text and the filters.
    auto title = base.Child("Header", ContainerSize(), FixedSize(60))
                     .Child("Title", ContentSize().PivotAndAlignment(0), FixedSize(60), List().Spacing(20))
                     .Padding(Lbrt(20, 0, 20, 0));
    title.Geometry().Color(Use(p.m_headerColor));
    PanelText(title.Child("Text", GraphicsSize(), ContainerSize()), Use(p.m_headerText))
        .Color("000000")
        .Weight(0.2f)
        .Middle();
    title.Child("Filters", ContentSize(), ContainerSize(), List().Spacing(10))
        .Nest<LevelBlockCatalogFilterUIA>("UIAssembly");

    auto content = SidewaysScroller(base.Child("Content", ContainerSize(), FixedSize(250)).ConsumePointer());
    content.Geometry().Color("FFFFFF88");
    // The width follows the content and can outgrow the viewport, which is what gives the scroller
    // something to scroll. The height stays that of the viewport.
    content.Child("Content List", ContentSize(), ContainerSize(), List().Spacing(10).Padding(10)).As(ContentList);

    base.Child("Footer", ContainerSize(), FixedSize(10)).Geometry();
    Initialized(base);
}

LevelBlockContainerUIA::LevelBlockContainerUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), ContainerSize(), List().Spacing(20)).Padding(Lbrt(20, 0, 20, 0));
    auto column = base.Child("VList", ContentSize(), ContainerSize(), List(Axle::VERTICAL));
    // The list takes the upper 0.875 of the column and the label the lower 0.125, together exactly
    // 1: of a height of 400, 350 and 50. Change one share and the other must follow. As(ItemList)
    // has to come before Nest, because after it the chain refers to the banner, which the second
    // As binds.
    column.Child("Item List", ContentSize(), ContainerSize(0.875f).PivotAndAlignment(1), List().Spacing(20))
        .As(ItemList)
        .Nest<TrackPieceBannerUIA>("Track Piece Banner")
        .As(TrackPieceBanner);

    // Fill makes the label as wide as the column, whose own width comes from its content.
    auto label = column.Child("Category Identifier", Fill(), ContainerSize(0.125f).PivotAndAlignment(0))
                     .Padding(Lbrt(10, 0, 10, 0));
    label.Geometry().Color(Use(p.m_containerColor));
    PanelText(label.Child("Text", ContainerSize(), ContainerSize()), Use(p.m_containerName))
        .Color("000000")
        .Size(28)
        .Weight(0.382f)
        .Middle();
    Initialized(base);
}

LevelBlockItemUIA::LevelBlockItemUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(150), ContainerSize()).Layer(1);
    base.Geometry().Color("888888");
    base.Nest<LevelBlockSelectionUIA>("UIAssembly");
    Initialized(base);
}

LevelBlockSelectionUIA::LevelBlockSelectionUIA(UIElement parent) {
    // The overlay is a tenth wider than its block: 165 over an item of 150.
    auto base = Base(parent, ContainerSize(1.1f), ContainerSize()).Layer(1).ConsumePointer();
    base.Geometry().As(BaseElementGraphics);

    // The pivot is the point of the button's width that is placed at the given alignment of the
    // overlay. Left has pivot 0.8 at alignment 0, so 80% of it sticks out past the left edge;
    // Right mirrors this with 0.2 at 1. A button 100 wide therefore has 80 outside and 20 inside.
    const auto side = [&](const SelectionButton& button, float pivot, float alignment) {
        auto element = base.Child(button.name, FixedSize().Pivot(pivot).Alignment(alignment),
                                  ContainerSize(0.3f).PivotAndAlignment(1));
        SelectionButtonParts(element, button, "44444488").Size(48).Weight(0.5f);
    };
    side({"Left", "<", "block_selection_left", Left, LeftGraphics, LeftGraphics1, LeftController}, 0.8f, 0);
    side({"Right", ">", "block_selection_right", Right, RightGraphics, RightGraphics1, RightController}, 0.2f, 1);

    // Change lies between the side buttons at the same height and takes three quarters of the
    // overlay's width. It has a lighter plate and, unlike them, keeps the text's own size and
    // weight.
    SelectionButtonParts(
        base.Child("Change", ContainerSize(0.75f), ContainerSize(0.3f).PivotAndAlignment(1)),
        {"Change", "Change", "block_selection_catalog", Change, ChangeGraphics, ChangeGraphics1, ChangeController},
        "66666688");
    Initialized(base);
}

LevelBlockTimelineUIA::LevelBlockTimelineUIA(UIElement parent) {
    // A strip over the lowest fifth of the parent, which consumes the pointer across its whole
    // area and not just over the blocks.
    auto base = Base(parent, ContainerSize(), ContainerSize(0.2f).PivotAndAlignment(0)).ConsumePointer();
    base.Image("default").Stretch().Color("000000CC").As(BaseElementGraphics);
    SidewaysScroller(base.Child("Scroller", ContainerSize(), ContainerSize()))
        .Child("Container List", ContentSize(), ContainerSize().PivotAndAlignment(0), List().Alignment(Alignment::MAX))
        .As(ContainerList);
    Initialized(base);
}

}  // namespace Scrimlands
