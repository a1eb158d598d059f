/*
 * Turns the chained calls of a layout's construction into elements, graphics, modifiers and
 * controllers. Values that may follow a parameter go through the owner's bindings, which keep
 * element and setter together so that the setter can run again later. Controllers and nested
 * layouts also get the owner as their action listener.
 */
#include "ui/builder/ElementBuilder.h"

#include "ui/builder/LayoutAssembly.h"

namespace Pravix {

ParameterBindings& ElementBuilder::Bindings() const {
    // The bindings belong to the layout, not to the builder, so all builders of one layout share
    // them and they outlast the chain of calls.
    return m_owner->m_bindings;
}

ElementBuilder ElementBuilder::As(Exposed<UIElement>& exposed) const {
    // Until this runs, the exposed member holds only a default element, so a layout must call it
    // for each element that it exposes.
    exposed.m_element = m_element;
    return *this;
}

ElementBuilder ElementBuilder::Child(std::string_view name) const {
    return Child(name, ContainerSize(), ContainerSize());
}

ElementBuilder ElementBuilder::Child(std::string_view name, const Ruler& horizontal, const Ruler& vertical) const {
    // The qualified name is needed: inside this class, plain Layout finds the member template.
    return Child(name, horizontal, vertical, Pravix::Layout());
}

ElementBuilder ElementBuilder::Child(std::string_view name, const Ruler& horizontal, const Ruler& vertical,
                                     const Pravix::Layout& layout) const {
    const UIElement child = UIElement::Create(m_element, horizontal, vertical, layout);
    // Longer names are cut without an error, so two names that differ only past the limit end up
    // the same. A shorter name passes whole.
    child.SetName(name.substr(0, UIElement::MAX_NAME_LENGTH));
    return {*m_owner, child};
}

void ElementBuilder::AdoptAssembly(std::string_view name, UIAssembly& nested) const {
    // Replaces the nested layout's listener with the owner. This happens after the nested layout
    // is constructed, so its constructor cannot count on the listener.
    nested.SetActionListener(m_owner);
    nested.BaseElement().SetName(name.substr(0, UIElement::MAX_NAME_LENGTH));
}

void ElementBuilder::ReportToLayout(Pravix::Controller& controller) const {
    controller.SetActionListener(m_owner);
}

// Defined here and not in the header, so only this file can use it. A setter that other files
// instantiate needs the three-argument form in the header.
template <class T>
ElementBuilder ElementBuilder::Drive(void (UIElement::*setter)(T) const, const Setting<T>& value) const {
    // The element is copied into the callback because the builder is usually a temporary that is
    // gone when the binding runs again.
    Bindings().Apply(value, [=, element = m_element](T now) { (element.*setter)(now); });
    return *this;
}

ElementBuilder ElementBuilder::Active(Setting<bool> active) const {
    return Drive(&UIElement::SetActivity, active);
}

ElementBuilder ElementBuilder::Visible(Setting<bool> visible) const {
    return Drive(&UIElement::SetVisibility, visible);
}

ElementBuilder ElementBuilder::Interactable(Setting<bool> interactable) const {
    return Drive(&UIElement::SetInteractability, interactable);
}

ElementBuilder ElementBuilder::ConsumePointer(Setting<bool> consume) const {
    return Drive(&UIElement::SetConsumePointer, consume);
}

ElementBuilder ElementBuilder::Layer(Setting<int> offset) const {
    return Drive(&UIElement::SetLayerOffset, offset);
}

ElementBuilder ElementBuilder::Priority(Setting<int> priority) const {
    return Drive(&UIElement::SetLayoutPriority, priority);
}

ElementBuilder ElementBuilder::Tint(Setting<Color> color) const {
    return Drive(&UIElement::SetColor, color);
}

ElementBuilder ElementBuilder::Viewport() const {
    // Takes no setting, so it is applied once during construction and does not follow a parameter.
    m_element.SetViewportMode(ViewportMode::ON);
    return *this;
}

ElementBuilder ElementBuilder::DebugDraw() const {
    m_element.SetDebugDraw(true);
    return *this;
}

ElementBuilder ElementBuilder::Padding(Setting<Bounds> padding) const {
    // The call goes to the member template, while the name before the colons is the type. The
    // written-out arguments state the rule and the exact signature of its setter.
    return Layout<Pravix::Layout, const Bounds&>(&Layout::SetAbsolutePadding, padding);
}

ElementBuilder ElementBuilder::Padding(float allSides) const {
    return Padding(Bounds(allSides));
}

ImageBuilder ElementBuilder::Image(Setting<std::string> frame) const {
    const ImageBuilder image(*this, m_element.CreateGraphics<Pravix::Image>());
    // The setting holds a string although the setter takes a view.
    return image.Set<Pravix::Image, std::string_view>(&Image::SetFrame, frame);
}

TextBuilder ElementBuilder::Text(Setting<std::string> defaultContent) const {
    const TextBuilder text(*this, m_element.CreateGraphics<Pravix::Text>());
    return text.Preset("default")
        .Gradient(LinearGradient::VerticalBlackWhite())
        .Set(&Text::SetDefaultContent, defaultContent);
}

TextBuilder ElementBuilder::TextId(Setting<std::string> localizationId) const {
    return Text().TextId(localizationId);
}

GeometryBuilder ElementBuilder::Geometry() const {
    return {*this, m_element.CreateGraphics<Pravix::Geometry>()};
}

TransformBuilder ElementBuilder::Transform() const {
    return {*this, m_element.CreateModifier<TransformModifier>()};
}

TransformBuilder ElementBuilder::Shear(float x, float y) const {
    // Answers the builder of the new modifier, so further transform calls in the chain act on that
    // same modifier.
    return Transform().Shear(x, y);
}

ButtonBuilder ElementBuilder::Button(Setting<std::string> clickActionKey) const {
    // Goes through Controller and not straight to CreateController, because that is where the
    // owner becomes the listener. Without it the click action would not be reported to the layout.
    // The builder in between is a temporary, but the button it refers to belongs to the element.
    return ButtonBuilder(*this, *Controller<Pravix::Button>()).Set(&Button::SetClickActionKey, clickActionKey);
}

ScrollerBuilder ElementBuilder::Scroller() const {
    return {*this, *Controller<Pravix::Scroller>()};
}

}  // namespace Pravix
