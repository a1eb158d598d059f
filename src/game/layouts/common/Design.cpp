#include "game/layouts/common/Design.h"

namespace Scrimlands {

ElementBuilder ButtonContent(ElementBuilder plate) {
    return plate.Child("content_container").Padding(7).Layer(2);
}

ImageBuilder SelectionOutline(ElementBuilder plate) {
    auto outline = plate.Child("selection_outline", Anchored().Margins(-5), Anchored().Margins(-5)).Layer(-1);
    return outline.Image(Solids::ROUNDED_RECT).Stretch(BUTTON_SHADOW_SEAMS).OnlyEdges();
}

ImageBuilder DropShadow(ElementBuilder plate, Setting<std::string> frame) {
    auto shadow = plate.Child("shadow", ContainerSize().Offset(5), ContainerSize().Offset(-10)).Layer(-2);
    return shadow.Image(frame).Color("000000");
}

void ButtonFrame(ElementBuilder plate) {
    SelectionOutline(plate);
    // Seamless, the small rounded frame would stretch its corners across the whole button and show under it as a
    // curved line; with the outline's seams the shadow keeps square-cut sides and small round corners.
    DropShadow(plate, Solids::ROUNDED_RECT).Stretch(BUTTON_SHADOW_SEAMS);
}

}  // namespace Scrimlands
