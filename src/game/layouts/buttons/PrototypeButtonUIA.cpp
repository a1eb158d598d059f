/*
 * Builds a plain grey button that is as wide as its text needs and as high as its parameter says.
 * The root carries the size limits and the press, the content holds the gradient plate with the
 * text, and an outline for the selection lies around them.
 */
#include "game/layouts/buttons/PrototypeButtonUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(PrototypeButtonUIA);

PrototypeButtonUIA::PrototypeButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The width follows the content but not below m_minWidth: with a minimum of 200, content of
    // 120 still gives 200.
    auto base = Base(parent, ContentSize(), ContainerSize())
                    .Layer(3)
                    .ConsumePointer()
                    .H(&ClampSize::SetMinSize, Use(p.m_minWidth));
    // Equal minimum and maximum pin the height to m_height, whatever the container offers.
    base.V(&ClampSize::SetMinSize, Use(p.m_height)).V(&ClampSize::SetMaxSize, Use(p.m_height));
    base.Button(Use(p.m_actionKey)).As(BaseElementController);

    auto background = ButtonContent(base).As(ContentContainer).Child("background").Padding(Lbrt(12, 6, 12, 6));
    background.Image(Solids::RECT)
        .Stretch(4)
        .Color("D8D9DA")
        .Gradient("6868684D", "D8D9DA80", Axle::VERTICAL)
        .UseGradient();
    // The text takes its natural width, so a longer caption widens the button.
    WithoutSizeLimits(background.Child("Text", GraphicsSize(), ContainerSize()).Text(Use(p.m_text)))
        .Font(FontPaths::BOLD)
        .Size(46)
        .Center()
        .Middle()
        .Color("FFFFFF81");

    SelectionOutline(base).Color("FFFFFF68").Element().H(&Anchored::SetMargins, 1).V(&Anchored::SetMargins, 1);
    Initialized(base);
}

}  // namespace Scrimlands
