/*
 * Builds the sign-in button and the social network button. Both constructors give the button a
 * fixed action name and tie the texts, images and colours that may vary to parameters, so changing
 * a parameter alters the look and not the action.
 */
#include "game/layouts/settings/AccountButtons.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(SignInButtonUIA);
REGISTER_LAYOUT(SocialButtonUIA);

SignInButtonUIA::SignInButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize().MaxSize(480), ContainerSize().MaxSize(140), List().Spacing(4).Padding(8));
    FlatFill(base).Color(Use(p.m_buttonColor)).As(BaseElementGraphics);
    FlatBorder(base, 6).As(BaseElementGraphics1);
    base.Button("sign_in_zelvane").As(BaseElementController);

    // The offset shifts the tick by 58, almost its own width of 60.
    base.Child("Checkmark", FixedSize(60).Offset(58), ContainerSize())
        .Active(Use(p.m_signedIn))
        .Image("checkmark_green");
    HeadingText(base.Child("Text", Fill(), ContainerSize()), Use(p.m_buttonText))
        .AutoSize()
        .AutoSizeMax(48)
        .Center()
        .Middle()
        .Uppercase();
    base.Child("Logo", Fill(0.7f), ContainerSize()).Image(Use(p.m_image));
    Initialized(base);
}

SocialButtonUIA::SocialButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(), ContainerSize());
    base.Image(Use(p.m_socialIcon)).As(BaseElementGraphics);
    base.Button("button_action").As(BaseElementController);

    // The ring reaches 2 past the icon on each side and covers it, which is why the icon is drawn
    // again inside. On a button of 100 the ring measures 104, and its padding of 6 leaves 92.
    auto ring =
        base.Child("Element 1", Anchored().Margins(-2), Anchored().Margins(-2)).Padding(6).Active(Use(p.m_outline));
    ring.Image("circle").Color(Use(p.m_outlineColor));
    ring.Child("Element 2").Padding(4).Image(Use(p.m_socialIcon));
    Initialized(base);
}

}  // namespace Scrimlands
