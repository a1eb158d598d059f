/*
 * Builds the popup once, in the constructor: an outer box, an inset panel, then the two texts and
 * the button. The texts come from the parameter members, and a press reaches the owner through the
 * action key.
 */
#include "framework/app/ui/templates/DefaultErrorPopupUIA.h"

namespace Tolvex {

namespace {

// Takes the parameter by reference, so that `Use` is given the member itself and not a copy that
// ends with this call.
TextBuilder AddText(ElementBuilder element, const std::string& parameter, float size) {
    return element.Text(Use(parameter)).Font("ChakraPetch-Bold SDF").Size(size).Center();
}

}  // namespace

REGISTER_LAYOUT(DefaultErrorPopupUIA);
DefaultErrorPopupUIA::DefaultErrorPopupUIA(UIElement parent, std::string errorHeader, std::string errorBody,
                                           std::string errorButton)
    : m_parameterErrorHeader(std::move(errorHeader)),
      m_parameterErrorBody(std::move(errorBody)),
      m_parameterErrorButton(std::move(errorButton)) {
    auto base = Base(parent).Priority(10);
    auto edges = base.Child("Background Edges", FixedSize(800), FixedSize(500));
    edges.Image("default").Stretch();
    // The margins leave a rim of 10 of the outer box visible around the panel.
    auto panel = edges.Child("Background", Anchored().Margins(10), Anchored().Margins(10));
    panel.Image("default").Stretch().Gradient("090909", "222222", Axle::VERTICAL).UseGradient();

    auto header = panel.Child("Header Text", ContainerSize(0.89f), FixedSize().PivotAndAlignment(1).Offset(-20));
    AddText(header, m_parameterErrorHeader, 64).Wrap().Color("F7EB38");
    auto body = panel.Child("Body Text", ContainerSize(0.81f), FixedSize(300).PivotAndAlignment(1).Offset(-120));
    AddText(body, m_parameterErrorBody, 48).Wrap().Color("C9C9C9");

    auto button = panel.Child("Button", FixedSize(280), FixedSize(90).PivotAndAlignment(0).Offset(40));
    button.Image("default").Stretch().Color("E31B68");
    // An owner must bind its action to exactly this key.
    button.Button("ButtonPressed");
    AddText(button.Child("Text"), m_parameterErrorButton, 48).Middle();
    // Comes last, when the whole tree is in place.
    Initialized(base);
}

}  // namespace Tolvex
