/*
 * Builds the popup body for picking a card, from the top down: a header with an info plate, then a
 * centred row of cards. Each card is put together by the caller from a face, the details shown on
 * selection, and a foot.
 */
#include "game/layouts/common/SelectionCards.h"

namespace Scrimlands {

ElementBuilder SelectionHeader(ElementBuilder body, float rightPadding) {
    return body.Child("header_container", ContainerSize(), ContainerSize().MaxSize(250),
                      List().Padding(Lrtb(70, rightPadding, 60, 0)));
}

PartBuilder<ZVButtonBaseUIA> SelectionInfoPlate(ElementBuilder header) {
    auto box = header.Child("info_box", FixedSize(800), ContainerSize()).Padding(Lrtb(40, 0, 0, 0));
    return box.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_shearEnabled = true});
}

ElementBuilder SelectionCardRow(ElementBuilder body) {
    auto content = body.Child("content_container", ContainerSize(), Fill());
    return content.Child("card_container", ContainerSize(), ContainerSize().MaxSize(1000),
                         List().Alignment(Alignment::CENTER).Spacing(60));
}

ElementBuilder SelectionCardFace(ElementBuilder card, std::string_view name, Setting<float> height) {
    // The width follows from the height at 0.7: with a height setting of 0.5 in a row 1000 high,
    // the face is 500 high and 350 wide.
    return card.Child(name, AspectRatio(0.7f), ContainerSize()).V(&ContainerSize::SetRatio, height);
}

ElementBuilder SelectionDetails(ElementBuilder card, Setting<bool> selected) {
    auto strip = card.Child("selection_container", Anchored(), ContainerSize().MaxSize(30)).Active(selected);
    // Anchors from -0.1 to 1.1 make the details 1.2 times as wide as the strip. They are 150 high
    // and share its top edge, so below a strip of 30 they hang down a further 120. As a child of
    // the strip they come and go with it.
    return strip.Child("info_container", Anchored(-0.1f, 1.1f), FixedSize(150).PivotAndAlignment(1));
}

ElementBuilder SelectionCardFoot(ElementBuilder card) {
    return card.Child("bottom_filler", Anchored(), ContainerSize(0.28f)).Padding(Lrtb(0, 0, 10, 0));
}

}  // namespace Scrimlands
