/*
 * Builds small decorations that several layouts share: corner icons, fades at the screen's edges,
 * a band behind names and the parts of a speech bubble. Each function adds children to the element
 * it is given, and most return the new child for further building.
 */
#include "game/layouts/common/Decorations.h"

namespace Scrimlands {

namespace {

constexpr char FADE_OPAQUE[] = "07368C";
// The same blue with an alpha of 0, so the gradient changes only in opacity and not in hue.
constexpr char FADE_CLEAR[] = "07368C00";

/// The height of a name's line.
constexpr float NAME_LINE = 50;

// The edge serves as both pivot and alignment: 1 holds the band to the top, 0 to the bottom. On a
// screen 1000 high it covers 382.
ElementBuilder Fade(ElementBuilder screen, std::string_view name, float edge, Color bottom, Color top) {
    auto band = screen.Child(name, ContainerSize(), ContainerSize(0.382f).PivotAndAlignment(edge));
    return band.Geometry().Gradient(bottom, top, Axle::VERTICAL).UseGradient().Element();
}

}  // namespace

ElementBuilder CornerIcon(ElementBuilder card, std::string_view name, std::string_view frame, const Ruler& horizontal,
                          const Ruler& vertical) {
    auto icon = card.Child(name, horizontal, vertical);
    icon.Image(frame);
    icon.Shear(-6, 0);
    return icon;
}

ElementBuilder ClaimedTick(ElementBuilder card) {
    // The offset pushes the tick past the card: of its 85 units, 30 stand out on the right.
    return CornerIcon(card, "icon_check", "images/status/check", FixedSize(85).PivotAndAlignment(1).Offset(30),
                      FixedSize(85).PivotAndAlignment(1));
}

ElementBuilder TopFade(ElementBuilder screen, std::string_view name) {
    return Fade(screen, name, 1, FADE_CLEAR, FADE_OPAQUE);
}

ElementBuilder BottomFade(ElementBuilder screen, std::string_view name) {
    return Fade(screen, name, 0, FADE_OPAQUE, FADE_CLEAR);
}

ElementBuilder NamePlate(ElementBuilder container, float reachLeft) {
    // A positive reach becomes a negative margin, so 20 starts the band 20 units further left.
    auto plate =
        container.Child("name_plate", Anchored().MarginMin(-reachLeft), FixedSize(NAME_LINE).PivotAndAlignment(0));
    return plate.Geometry().Gradient("14161CD9", "14161C00", Axle::HORIZONTAL).UseGradient().Element();
}

void BubbleTail(ElementBuilder bubble, float height) {
    constexpr char TRIANGLE[] = "images/solids/triangle_cut_right";
    // The right edge of the tail lies 6 units inside the bubble, so 44 of its 50 stand out and no
    // gap shows.
    auto tail = bubble
                    .Child("triangle", FixedSize(50).PivotAndAlignment(1, 0).Offset(6).IgnoreLayout(),
                           FixedSize(40).Alignment(height).IgnoreLayout())
                    .Padding(Lrtb(12, 0, 6, 6));
    tail.Image(TRIANGLE).Stretch().Color("000000");
    tail.Child("shadow", ContainerSize(0.7f).PivotAndAlignment(1).IgnoreLayout(),
               ContainerSize(0.7f).Offset(-16).IgnoreLayout())
        .Image(TRIANGLE)
        .Stretch()
        .Clipping()
        .Color("000000");
    // Added last to cover the black shapes; moved 4 to the right, it leaves a dark rim on the
    // left.
    tail.Child("white", ContainerSize().PivotAndAlignment(1).Offset(4), ContainerSize()).Image(TRIANGLE).Stretch();
}

void BubbleShadow(ElementBuilder bubble, float rightMargin) {
    // The strip overlaps the bubble by 3, so 9 of its 12 units show below.
    auto shadow = bubble.Child("speech_bubble_shadow", Anchored().Margins(12, rightMargin).IgnoreLayout(),
                               ContainerSize().MaxSize(12).PivotAndAlignment(1, 0).Offset(3).IgnoreLayout());
    shadow.Image(Solids::RECT).Stretch().Color("000000");
}

}  // namespace Scrimlands
