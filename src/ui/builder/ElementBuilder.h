#pragma once

#include "ui/builder/Exposed.h"
#include "ui/builder/Setting.h"
#include "ui/elements/layout/Layout.h"

namespace Pravix {

class ButtonBuilder;
class GeometryBuilder;
class ImageBuilder;
class LayoutAssembly;
class ScrollerBuilder;
class TextBuilder;
class TransformBuilder;
template <class Part>
class PartBuilder;

/// One element of a layout under construction. A small value: every setter answers it again, so calls chain, and what
/// adds a part (`Image`, `Text`, `Button`, `Nest`) answers that part's builder, whose `Element()` leads back.
class ElementBuilder {
public:
    ElementBuilder(LayoutAssembly& owner, UIElement element) : m_owner(&owner), m_element(element) {}

    operator UIElement() const { return m_element; }
    UIElement Get() const { return m_element; }
    ParameterBindings& Bindings() const;
    ElementBuilder As(Exposed<UIElement>& exposed) const;

    // Children. Without rulers, a child fills its container.

    ElementBuilder Child(std::string_view name) const;
    ElementBuilder Child(std::string_view name, const Ruler& horizontal, const Ruler& vertical) const;
    ElementBuilder Child(std::string_view name, const Ruler& horizontal, const Ruler& vertical,
                         const Pravix::Layout& layout) const;

    /// Builds another layout as a child, gives its base element the name, and takes the actions that it leaves.
    template <class Nested>
    PartBuilder<Nested> Nest(std::string_view name) const {
        return Adopt(name, New<Nested>(m_element));
    }
    template <class Nested>
    PartBuilder<Nested> Nest(std::string_view name, typename Nested::Params params) const {
        return Adopt(name, New<Nested>(m_element, std::move(params)));
    }
    /// `Nest` for a layout that was built under this element with other arguments.
    template <class Nested>
    PartBuilder<Nested> Adopt(std::string_view name, const Ptr<Nested>& nested) const {
        AdoptAssembly(name, *nested);
        return {*this, *nested};
    }

    // The element's own state. "Hidden" is one of three things: `Active(false)` takes the subtree out of layout,
    // drawing and input; `Visible(false)` hides this element alone; a graphics' `Visible(false)` hides that graphics.

    ElementBuilder Active(Setting<bool> active) const;
    ElementBuilder Visible(Setting<bool> visible) const;
    ElementBuilder Interactable(Setting<bool> interactable) const;
    ElementBuilder ConsumePointer(Setting<bool> consume = true) const;
    ElementBuilder Layer(Setting<int> offset) const;
    ElementBuilder Priority(Setting<int> priority) const;
    /// The element's colour, which tints its subtree.
    ElementBuilder Tint(Setting<Color> color) const;
    ElementBuilder Viewport() const;
    ElementBuilder DebugDraw() const;

    // Rules that follow a parameter, as in `H(&FixedSize::SetSize, Use(p.m_width))`. Literals go into `Child`.

    template <class Rule, class Argument>
    ElementBuilder H(void (Rule::*setter)(Argument), SettingFor<Argument> value) const {
        return Drive(&UIElement::RulerH<Rule>, setter, value);
    }
    template <class Rule, class Argument>
    ElementBuilder V(void (Rule::*setter)(Argument), SettingFor<Argument> value) const {
        return Drive(&UIElement::RulerV<Rule>, setter, value);
    }
    template <class Rule, class Argument>
    ElementBuilder Layout(void (Rule::*setter)(Argument), SettingFor<Argument> value) const {
        return Drive(&UIElement::Layout<Rule>, setter, value);
    }
    ElementBuilder Padding(Setting<Bounds> padding) const;
    ElementBuilder Padding(float allSides) const;

    // Graphics

    ImageBuilder Image(Setting<std::string> frame) const;
    /// A text in the preset "default", with the black-to-white gradient that waits to be switched on.
    TextBuilder Text(Setting<std::string> defaultContent = "") const;
    /// The same, showing the translation of an id.
    TextBuilder TextId(Setting<std::string> localizationId) const;
    GeometryBuilder Geometry() const;

    // Modifiers. Each call adds one.

    TransformBuilder Transform() const;
    TransformBuilder Shear(float x, float y) const;

    // Controllers, which report to the layout.

    ButtonBuilder Button(Setting<std::string> clickActionKey) const;
    /// Scrolls vertically unless told otherwise.
    ScrollerBuilder Scroller() const;

    // Parts of the rarer kinds, set through `Set(&Kind::SetX, value)`.

    template <class Kind>
    PartBuilder<Kind> Graphics() const {
        return {*this, m_element.CreateGraphics<Kind>()};
    }
    template <class Kind>
    PartBuilder<Kind> Modifier() const {
        return {*this, m_element.CreateModifier<Kind>()};
    }
    template <class Kind>
    PartBuilder<Kind> Controller() const {
        Kind& controller = m_element.CreateController<Kind>();
        ReportToLayout(controller);
        return {*this, controller};
    }

private:
    template <class Rule, class Argument>
    ElementBuilder Drive(Rule& (UIElement::*rule)() const, void (Rule::*setter)(Argument),
                         const SettingFor<Argument>& value) const {
        Bindings().Apply(value, [=, element = m_element](const auto& now) { ((element.*rule)().*setter)(now); });
        return *this;
    }

    template <class T>
    ElementBuilder Drive(void (UIElement::*setter)(T) const, const Setting<T>& value) const;
    void AdoptAssembly(std::string_view name, UIAssembly& nested) const;
    void ReportToLayout(Pravix::Controller& controller) const;

    LayoutAssembly* m_owner;
    UIElement m_element;
};

/// What the builders of graphics, modifiers, controllers and nested layouts share.
template <class Self, class Part>
class PartBuilderBase {
public:
    PartBuilderBase(ElementBuilder element, Part& part) : m_element(element), m_part(&part) {}

    /// The element that the part was added to.
    ElementBuilder Element() const { return m_element; }
    Part& operator*() const { return *m_part; }
    Part* operator->() const { return m_part; }

    Self As(Exposed<Part>& exposed) const {
        exposed.m_part = m_part;
        return Me();
    }

    /// Any setter of one argument. For a nested layout: `Set(&TimerUIA::SetParameterText, Use(p.m_time))`.
    template <class Owner, class Argument>
    Self Set(void (Owner::*setter)(Argument), SettingFor<Argument> value) const {
        m_element.Bindings().Apply(value, [=, part = Ptr<Part>(m_part)](const auto& now) { ((*part).*setter)(now); });
        return Me();
    }

private:
    Self Me() const { return static_cast<const Self&>(*this); }

    ElementBuilder m_element;
    Part* m_part;
};

template <class Part>
class PartBuilder : public PartBuilderBase<PartBuilder<Part>, Part> {
public:
    using PartBuilderBase<PartBuilder, Part>::PartBuilderBase;
};

}  // namespace Pravix
