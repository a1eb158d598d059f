/*
 * Builds an input-swallowing popup frame with two faded edges, a sideways scrolling strip and a
 * static area, and exposes the last two for content to be added.
 */
#include "game/layouts/popups/ZVPopupBaseUIA.h"

#include "game/layouts/common/Decorations.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVPopupBaseUIA, "hvHQA_xdPE2isZb");

ZVPopupBaseUIA::ZVPopupBaseUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent).Layer(10).ConsumePointer();
    TopFade(base, "gradient_top").Layer(UseAsInt(p.m_gradientTopLayerOffset));
    BottomFade(base, "gradient_bottom").Layer(UseAsInt(p.m_gradientBottomLayerOffset));

    auto area = base.Child("scroll_area").Viewport();
    area.Scroller().Horizontal().AlignH(HorizontalAlignment::LEFT);
    // Grows with its content but is at least 1920 wide; the side padding leaves 1920 - 200 - 200 =
    // 1520 before it has to grow.
    auto strip = area.Child("scroll_content_container", ContentSize().MinSize(1920), ContainerSize(),
                            List().Alignment(Alignment::CENTER).Spacing(100));
    strip.Padding(Lbrt(200, 100, 200, 200)).As(ScrollContentContainer);

    base.Child("static_content_container").As(StaticContentContainer);
    Initialized(base);
}

}  // namespace Scrimlands
