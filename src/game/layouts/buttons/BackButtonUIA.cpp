/*
 * Builds a flat bordered plate with a centred caption, which raises the "back" action when
 * pressed.
 */
#include "game/layouts/buttons/BackButtonUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(BackButtonUIA);

BackButtonUIA::BackButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // At the full width of 200 the ratio of 0.5 gives a height of 100, the same as the limit of
    // the plate inside.
    auto base = Base(parent, ContainerSize().MaxSize(200).PivotAndAlignment(0), AspectRatio(0.5f).PivotAndAlignment(1))
                    .ConsumePointer();
    auto plate = base.Child("Container", ContainerSize(), ContainerSize().MaxSize(100)).Padding(10);
    FlatFill(plate);
    FlatBorder(plate, 10).Clipping();
    plate.Button("back");
    HeadingText(plate.Child("Text"), Use(p.m_buttonText))
        .TextId("back")
        .Color("000000")
        .AutoSize()
        .Center()
        .Middle()
        .Uppercase();
    Initialized(base);
}

}  // namespace Scrimlands
