/*
 * Builds three button faces out of one image each, the last with a letter on top. The first two
 * take their picture from the parameters; the close face is drawn from constants.
 */
#include "game/layouts/buttons/IconButtonContents.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVButtonContentImageUIA, "q0xIPPoAHk-B1jt");

ZVButtonContentImageUIA::ZVButtonContentImageUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    // The picture is stretched with an inset of 8, and both picture and tint stay tied to the
    // parameters.
    base.Image(Use(p.m_image)).Stretch(8).Color(Use(p.m_imageColor)).As(BaseElementGraphics);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonContentSocialMediaUIA, "apZjoF3o_ESCB7i");

ZVButtonContentSocialMediaUIA::ZVButtonContentSocialMediaUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    // The icon keeps its own colours, since no tint is set.
    base.Image(Use(p.m_socialMediaImage)).As(BaseElementGraphics);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonContentXButtonUIA, "8ThWdK4EtkK-UTO");

ZVButtonContentXButtonUIA::ZVButtonContentXButtonUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // The body reads none of the parameters, so each close face starts with the same red plate and
    // black X.
    auto base = Base(parent);
    base.Image(Solids::RECT).Color("F72D45").As(BaseElementGraphics);
    base.Child("X").Text("X").Color("000000").Font(FontPaths::BOLD).Size(60).Center().Middle();
    Initialized(base);
}

}  // namespace Scrimlands
