/*
 * Builds a small sorting button: a grey bordered base holds a button plate, with a "SORT BY:"
 * title above a row made of the chosen order and an arrow. The constructor does all the building
 * and finishes with Initialized. The order's text and the arrow's angle are read through Use,
 * which ties them to the parameters that the setters change.
 */
#include "game/layouts/tricks/TrickSortingUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(TrickSortingUIA);

TrickSortingUIA::TrickSortingUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(0.3f).PivotAndAlignment(1).Offset(-3).IgnoreLayout(),
                     ContentSize().PivotAndAlignment(1).Offset(20).IgnoreLayout(), List(Axle::VERTICAL))
                    .Active(false);
    FlatFill(base).Color("C0C1C1").As(BaseElementGraphics);
    FlatBorder(base, 2).Clipping().As(BaseElementGraphics1);

    // At a ratio of 1.15 the button is wider than the base that contains it, so it sticks out past
    // the base's edge.
    auto button = base.Child("Button", ContainerSize(1.15f).PivotAndAlignment(1).Offset(3), FixedSize(60),
                             List(Axle::VERTICAL).Padding(4));
    FlatFill(button);
    FlatBorder(button, 4).Clipping();
    button.Button("trick_sorting");

    auto title = button.Child("Title", ContainerSize(), Fill(0.5f)).Padding(Lbrt(4, 0, 0, 0));
    FlatFill(title).Color("C0C1C1");
    title.Child("Text").Text("SORT BY:").Color("000000").AutoSize();

    auto choice = button.Child("Element 2", ContainerSize(), Fill(), List().Padding(Lbrt(4, 0, 0, 0)));
    choice.Child("Text", Fill(), ContainerSize())
        .Text(Use(p.m_selectedSorting))
        .Color("000000")
        .AutoSize()
        .Weight(0.2f)
        .Uppercase();
    auto arrow = choice.Child("Arrow", Fill(0.2f), ContainerSize());
    arrow.Image("next_spot_arrow").Color("646767");
    arrow.Transform().Rotation(Use(p.m_arrowRotation));
    Initialized(base);
}

}  // namespace Scrimlands
