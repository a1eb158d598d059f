/*
 * Draws the plates and contents of small tags, answering the image or text builder so that the
 * caller can go on styling it.
 */
#include "game/layouts/common/Tags.h"

namespace Scrimlands {

ImageBuilder NewTag(ElementBuilder tag, std::string_view frame) {
    return tag.Image(frame).Stretch().Color("19D5A7");
}

// The star is as wide as its picture and the word fills what is left of the list.
TextBuilder NewTagContent(ElementBuilder tag, const Ruler& starHeight, const Ruler& textHeight) {
    tag.Child("Star", GraphicsSize(), starHeight).Image("flow_star_icon");
    auto text = tag.Child("NEW Text", Fill(), textHeight).Text("NEW").TextId("new").Font(FontPaths::BOLD);
    return text.AutoSize().Center().Middle().Uppercase();
}

ImageBuilder TimerTag(ElementBuilder card, std::string_view name, const Ruler& horizontal) {
    auto tag =
        card.Child(name, horizontal, FixedSize(38).PivotAndAlignment(1).Offset(2)).Padding(Lrtb(8, 8, 2, 2)).Layer(1);
    return tag.Image(Solids::ROUNDED_RECT).Stretch(8).Color("000000");
}

}  // namespace Scrimlands
