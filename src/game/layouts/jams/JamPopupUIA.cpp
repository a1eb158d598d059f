/*
 * Builds the popup's frame once, in the constructor, and leaves Container as an empty list for
 * other code to fill.
 */
#include "game/layouts/jams/JamPopupUIA.h"

#include "game/layouts/buttons/BackButtonUIA.h"
#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(JamPopupUIA);

JamPopupUIA::JamPopupUIA(UIElement parent, Params params) : MenuSketchAssembly(std::move(params)) {
    auto base = Base(parent).Padding(20);
    HiddenWireframe(base, BaseElementGraphics);
    base.Child("Top Bar", ContainerSize(), ContainerSize().MaxSize(100).PivotAndAlignment(1))
        .Nest<BackButtonUIA>("Back Button");
    // The margin of 120 is larger than the top bar's limit of 100, which leaves a gap of at least
    // 20.
    auto content = base.Child("Content", ContainerSize(), Anchored().MarginMax(120)).Padding(Lbrt(0, 20, 0, 20));
    content.Child("Container", ContainerSize(0.4f).MaxSize(1880), ContainerSize().MaxSize(880), List().Spacing(12))
        .As(Container);
    Initialized(base);
}

}  // namespace Scrimlands
