/*
 * Builds the two catalogue menus and the buttons in their headers. The common layout lives in
 * function templates that rely on equal member names, so classes without a common menu base can
 * share it. A menu's constructor makes its base, gets the button row from CatalogHeader and nests
 * its buttons there, then calls CatalogBody for the scrolling list. The helpers fill the menu's
 * exposed members on the way, which is why Initialized comes last.
 */
#include "game/layouts/menu/CatalogMenus.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/tricks/TrickSortingUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(TrickCatalogSortButtonUIA);
REGISTER_LAYOUT(NewTrickCatalogSortButtonUIA);
REGISTER_LAYOUT(TricksMenuUIA);
REGISTER_LAYOUT(TrackPieceMenuUIA);

namespace {

// Works for a class whose parameters have m_buttonColor, m_buttonText and m_buttonAction and which
// exposes the three BaseElement members; renaming one in either button class stops this from
// compiling.
template <class SortButton>
void SortButtonFace(SortButton& button, ElementBuilder base) {
    // A reference, so that Use is given the button's own fields; with a copy it would be given
    // fields that die when this function returns.
    const auto& p = button.Parameters();
    base.Geometry().Color(Use(p.m_buttonColor)).As(button.BaseElementGraphics);
    base.Text(Use(p.m_buttonText)).Color("000000").Center().Middle().As(button.BaseElementGraphics1);
    base.Button(Use(p.m_buttonAction)).As(button.BaseElementController);
}

/// A catalogue's header with its close button. Answers the row for its sort buttons.
template <class Menu>
ElementBuilder CatalogHeader(Menu& menu, ElementBuilder base) {
    auto header =
        base.Child("Header", ContainerSize(), ContainerSize().MaxSize(80).PivotAndAlignment(1), List(Axle::VERTICAL))
            .ConsumePointer();
    FlatFill(header).Color("686868");
    FlatBorder(header, Lbrt(0, 4, 0, 0)).Clipping();

    // IgnoreLayout keeps the button out of the header's vertical list. It is aligned to the right
    // edge and then moved by 50, its own width, so it hangs just outside the header.
    auto close = header.Child("Close", FixedSize(50).PivotAndAlignment(1).Offset(50).IgnoreLayout(),
                              FixedSize(40).PivotAndAlignment(1));
    FlatFill(close);
    FlatBorder(close, 4).Clipping();
    close.Button("close");
    close.Child("X").Text("X").Color("000000").Center().Middle();

    // The row and the indicator split the header's height: at the full 80, 72 goes to the buttons
    // and 8 to the indicator below them.
    auto buttons = header.Child("ButtonContainer", ContainerSize(), ContainerSize(0.9f), List().Spacing(5));
    auto indicator =
        header.Child("SelectionIndicator", ContainerSize(), ContainerSize(0.1f)).As(menu.SelectionIndicator);
    indicator.Geometry().Color(Use(menu.Parameters().m_sortSelectionColor)).As(menu.SelectionIndicatorGraphics);
    return buttons;
}

/// The panel under the header, with the scrolling list in it.
template <class Menu>
ElementBuilder CatalogBody(Menu& menu, ElementBuilder base, std::string_view name) {
    // The margin of 80 matches the header's MaxSize(80). Change both together, or the panel runs
    // under the header or leaves a gap.
    auto body = base.Child(name, ContainerSize().PivotAndAlignment(0), Anchored().MarginMax(80), List(Axle::VERTICAL))
                    .ConsumePointer();
    FlatFill(body).Gradient("000000", "00000066", Axle::HORIZONTAL).UseGradient();
    auto scroller = body.Child("Scroller").Padding(Lbrt(0, 40, 0, 0)).Viewport().As(menu.Scroller);
    scroller.Scroller().AlignH(HorizontalAlignment::LEFT).AlignV(VerticalAlignment::TOP).As(menu.ScrollerController);
    // The height follows the content, so the list outgrows the viewport as rows are added and can
    // scroll. The bottom padding of 240 leaves room after the last row.
    scroller
        .Child("List", ContainerSize(), ContentSize(),
               List(Axle::VERTICAL, Alignment::MAX).Spacing(20).Padding(Lbrt(20, 240, 20, 0)))
        .As(menu.List);
    // The panel is returned, not the list, so what a caller nests here follows the scroller in the
    // panel and does not scroll with the rows.
    return body;
}

}  // namespace

TrickCatalogSortButtonUIA::TrickCatalogSortButtonUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, Fill(), Fill());
    SortButtonFace(*this, base);
    Initialized(base);
}

NewTrickCatalogSortButtonUIA::NewTrickCatalogSortButtonUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, Fill(), Fill());
    SortButtonFace(*this, base);
    Initialized(base);
}

TricksMenuUIA::TricksMenuUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    using SortButton = TrickCatalogSortButtonUIA;
    auto base = Base(parent);
    auto buttons = CatalogHeader(*this, base);
    // Just the caption is given, so the key stays at its default "action"; an owner that must tell
    // the buttons apart sets keys through the exposed members.
    buttons.Nest<SortButton>("TrickCatalogSortButton", {.m_buttonText = "Best Fit"}).As(TrickCatalogSortButton);
    buttons.Nest<SortButton>("TrickCatalogSortButton 1", {.m_buttonText = "Fresh"}).As(TrickCatalogSortButton1);
    buttons.Nest<SortButton>("TrickCatalogSortButton 2", {.m_buttonText = "Wild"}).As(TrickCatalogSortButton2);
    buttons.Nest<SortButton>("TrickCatalogSortButton 3", {.m_buttonText = "Flow"}).As(TrickCatalogSortButton3);
    CatalogBody(*this, base, "Trick Container").Nest<TrickSortingUIA>("Trick Sorting");
    Initialized(base);
}

TrackPieceMenuUIA::TrackPieceMenuUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    using ThemeButton = NewTrickCatalogSortButtonUIA;
    auto base = Base(parent);
    auto buttons = CatalogHeader(*this, base);
    buttons.Nest<ThemeButton>("TrackPieceThemeButton", {.m_buttonText = "Training Grounds"}).As(TrackPieceThemeButton);
    buttons.Nest<ThemeButton>("TrackPieceThemeButton 1", {.m_buttonText = "California"}).As(TrackPieceThemeButton1);
    CatalogBody(*this, base, "Track Piece Container");
    Initialized(base);
}

}  // namespace Scrimlands
