#include "game/layouts/common/Decorations.h"

namespace Scrimlands {

namespace {

constexpr char FADE_OPAQUE[] = "07368C";
constexpr char FADE_CLEAR[] = "07368C00";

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
    return CornerIcon(card, "icon_check", "images/status/check", FixedSize(85).PivotAndAlignment(1).Offset(30),
                      FixedSize(85).PivotAndAlignment(1));
}

ElementBuilder TopFade(ElementBuilder screen, std::string_view name) {
    return Fade(screen, name, 1, FADE_CLEAR, FADE_OPAQUE);
}

ElementBuilder BottomFade(ElementBuilder screen, std::string_view name) {
    return Fade(screen, name, 0, FADE_OPAQUE, FADE_CLEAR);
}

}  // namespace Scrimlands
