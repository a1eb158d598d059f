#include "game/layouts/tricks/TrickList.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(TrickList);

TrickList::TrickList(UIElement parent) {
    auto base = Base(parent, ContainerSize().PivotAndAlignment(0), ContainerSize()).Viewport().ConsumePointer();
    auto background = FlatFill(base.Child("Background", ContainerSize(), Anchored().MarginMax(40).IgnoreLayout()));
    background.Color("000077").Gradient("000000DD", "00000000", Axle::VERTICAL).UseGradient();
    auto scroller =
        base.Child("Scroller", ContainerSize(), ContentSize(), List(Axle::VERTICAL)).Viewport().As(Scroller);
    scroller.Scroller().AlignH(HorizontalAlignment::LEFT).AlignV(VerticalAlignment::TOP).As(ScrollerController);
    Initialized(base);
}

}  // namespace Scrimlands
