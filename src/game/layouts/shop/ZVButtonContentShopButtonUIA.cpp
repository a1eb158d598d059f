/*
 * Builds the face of a shop button: a grey rectangle, a picture inset by 6, and a bold header.
 */
#include "game/layouts/shop/ZVButtonContentShopButtonUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVButtonContentShopButtonUIA);

ZVButtonContentShopButtonUIA::ZVButtonContentShopButtonUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Child("bg_image").Image(Solids::RECT).Stretch().Color("D8D9DA");
    auto picture = base.Child("image_container").Padding(Lrtb(6, 6, 0, 0));
    picture.Child("image", ContainerSize(), GraphicsSize().PivotAndAlignment(0)).Image("images/shop_button_image");
    // The header goes through TextId, so m_headerText has to hold a text id such as "shop", not
    // the words to display.
    base.Child("header_text")
        .TextId(Use(p.m_headerText))
        .Font(FontPaths::BOLD)
        .AutoSize()
        .AutoSizeMax(40)
        .Underlay()
        .UnderlayWeight(0.3f);
    Initialized(base);
}

}  // namespace Scrimlands
