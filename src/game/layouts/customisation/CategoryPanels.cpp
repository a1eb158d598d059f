/*
 * Builds the panels for choosing a body type, a skin colour and a hair colour, and the swatch that
 * stands for one colour. The panels share a titled background and a silhouette made of an outline
 * and a fill. The two colour panels also expose an empty grid, which their owner fills with
 * swatches. Order matters in the constructors, as the panel's list places its children in the
 * order they are made.
 */
#include "game/layouts/customisation/CategoryPanels.h"

namespace Scrimlands {

namespace {

/// Gives a panel its grey background and the title on its top edge.
PartBuilder<ZVTextHeaderUIA> TitledPanel(ElementBuilder base, const std::string& placeholder,
                                         const std::string& textId) {
    base.Padding(Lrtb(10, 10, 4, 4));
    // Background and title ignore the layout, because the panel is a list that should arrange just
    // the icons and the grid.
    base.Child("background", ContainerSize().IgnoreLayout(), Anchored().IgnoreLayout())
        .Image(Solids::RECT)
        .Stretch()
        .Color("D8D9DA");
    const ZVTextHeaderParams title{.m_textString = placeholder,
                                   .m_textLocaId = textId,
                                   .m_textFont = FontPaths::BOLD,
                                   .m_textFontSize = 18,
                                   .m_textFontColor = "FFFFFF",
                                   .m_textAlignH = Text::HorizontalAlignment::LEFT,
                                   .m_textAlignV = Text::VerticalAlignment::BOTTOM,
                                   .m_shear = false,
                                   .m_underlayEnabled = true,
                                   .m_underlayWeight = 0.5f};
    // As high as its text and fixed to the panel's top edge, then raised by 5 so that the title
    // stands out over it.
    auto holder = base.Child("item_name", ContainerSize().IgnoreLayout(),
                             GraphicsSize().PivotAndAlignment(1).Offset(5).IgnoreLayout());
    return holder.Nest<ZVTextHeaderUIA>("ZV Text Header", title);
}

/// An outline with a fill in it. Answers the fill.
template <class Params>
ImageBuilder Silhouette(ElementBuilder panel, std::string_view name, float height, Color outlineColor, const Params& p,
                        const Ruler& fillHeight = ContainerSize()) {
    // Only the height ignores the layout, so the list still places the figure along the row. The
    // width follows the picture: at a `height` of 0.8, a panel with 200 to give makes a figure 160
    // high.
    auto outline = panel.Child(name, GraphicsSize().PivotAndAlignment(1), ContainerSize(height).IgnoreLayout());
    outline.Image(Use(p.m_iconOutline)).Color(outlineColor);
    return outline.Child("icon", ContainerSize(), fillHeight).Image(Use(p.m_iconFill));
}

// Equal minimum and maximum counts fix the grid at three columns, so the cells keep their size
// however few swatches it holds: 2 rows make 6 cells, 3 make 9.
ElementBuilder SwatchGrid(ElementBuilder panel, int rows) {
    const auto cells = Grid().CellAspectRatio(1).MinCellCount(3, rows).MaxCellCount(3, rows).VerticalAlignment(
        VerticalAlignment::MIDDLE);
    return panel.Child("grid", AspectRatio(), ContainerSize(), cells);
}

// Answers the frame, not the fill, so a colour set on the result changes the border. The padding
// of 3 is the border's width.
ImageBuilder FramedSwatch(ElementBuilder frame, std::string_view fillName, Setting<Color> color) {
    constexpr char SHAPE[] = "images/solids/small_rounded_rect";
    frame.Padding(3).Child(fillName).Image(SHAPE).Color(color);
    return frame.Image(SHAPE);
}

}  // namespace

REGISTER_LAYOUT(ZVContentCustomizeBodytypeUIA);

ZVContentCustomizeBodytypeUIA::ZVContentCustomizeBodytypeUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The reversed order swaps the two figures. The background and title are outside the layout
    // and stay put.
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().Alignment(Alignment::CENTER).Spacing(12))
                    .Layout(&List::SetReverseOrder, Use(p.m_flipIcons));
    TitledPanel(base, "--body--", "body_type").Element().As(ItemName);
    Silhouette(base, "icon", 0.9f, "818181", p);
    // Both figures use the same two pictures. This one is smaller, and the colour falls on its
    // fill, which is what Silhouette answers.
    Silhouette(base, "icon 2", 0.8f, "818181", p).Color("8EADBE");
    Initialized(base);
}

REGISTER_LAYOUT(ZVContentCustomizeSkinColorUIA);

ZVContentCustomizeSkinColorUIA::ZVContentCustomizeSkinColorUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().Alignment(Alignment::CENTER).Spacing(8));
    TitledPanel(base, "--skin--", "skin_color").As(ZVTextHeader);
    // Made before the silhouette, so the grid comes first in the row.
    SwatchGrid(base, 2).As(Grid);
    Silhouette(base, "icon", 0.8f, "686868", p).Color(Use(p.m_iconColor));
    Initialized(base);
}

REGISTER_LAYOUT(ZVContentCustomizeHairColorUIA);

ZVContentCustomizeHairColorUIA::ZVContentCustomizeHairColorUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().Alignment(Alignment::CENTER).Spacing(8));
    TitledPanel(base, "--hair--", "hair_color").As(ZVTextHeader);
    SwatchGrid(base, 3).Padding(2).As(Grid);
    // The fill keeps its picture's own height and hangs from the top of the outline, where the
    // default would stretch it over the whole figure.
    Silhouette(base, "icon", 0.8f, "B7AF97", p, GraphicsSize().PivotAndAlignment(1)).Color(Use(p.m_iconColor));
    Initialized(base);
}

REGISTER_LAYOUT(ZVContentCustomizeSwatchUIA);

ZVContentCustomizeSwatchUIA::ZVContentCustomizeSwatchUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent).Padding(2);
    FramedSwatch(base.Child("Small"), "Small  Fill", Use(p.m_swatchColor)).Color("2B3030");
    // The margin of -2 cancels the base's padding: in a swatch of 40 the small frame is 36 and
    // this one 40, so it covers the small one when selected.
    auto selected =
        base.Child("Selected", Anchored().Margins(-2).IgnoreLayout(), Anchored().Margins(-2).IgnoreLayout());
    // Both fills follow the same colour, so selecting a swatch changes its size and border but not
    // its colour.
    FramedSwatch(selected.Active(Use(p.m_selected)).Layer(1), "Selected  Fill", Use(p.m_swatchColor));
    Initialized(base);
}

}  // namespace Scrimlands
