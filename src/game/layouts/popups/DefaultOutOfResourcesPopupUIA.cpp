#include "game/layouts/popups/DefaultOutOfResourcesPopupUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

namespace {

TextBuilder PopupText(ElementBuilder element, Setting<std::string> content) {
    return WithoutSizeLimits(element.Text(content)).Font(FontPaths::INPUT).Size(48).Center();
}

void Choice(ElementBuilder panel, const std::string& name, float alignment, Setting<std::string> label) {
    auto button = panel.Child(name, FixedSize(280).Alignment(alignment), FixedSize(90).PivotAndAlignment(0).Offset(40));
    button.Image("default").Stretch().Color("E31B68");
    button.Button(name + "Pressed");
    PopupText(button.Child("Text"), label).Middle();
}

}  // namespace

REGISTER_LAYOUT(DefaultOutOfResourcesPopupUIA, "xf1qtOd8FUuDU9C");

DefaultOutOfResourcesPopupUIA::DefaultOutOfResourcesPopupUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent).Priority(10);
    auto panel = base.Child("Background Edges", FixedSize(800), FixedSize(500));
    panel.Image("default").Stretch();
    auto background = panel.Child("Background", Anchored().Margins(10), Anchored().Margins(10));
    background.Image("default").Stretch().Gradient("090909", "222222", Axle::VERTICAL).UseGradient();

    auto header = panel.Child("Header Text", ContainerSize(0.89f), FixedSize().PivotAndAlignment(1).Offset(-20));
    PopupText(header, Use(p.m_header)).Color("F7EB38").Size(64).Wrap();
    auto body = panel.Child("Body Text", ContainerSize(0.81f), FixedSize(300).PivotAndAlignment(1).Offset(-120));
    PopupText(body, Use(p.m_body)).Color("C9C9C9").Wrap();
    Choice(panel, "Button1", 0.25f, Use(p.m_button1Text));
    Choice(panel, "Button2", 0.75f, Use(p.m_button2Text));
    Initialized(base);
}

}  // namespace Scrimlands
