#pragma once

#include "ui/elements/tree/UIElement.h"

namespace Pravix {

/// A part of a layout that its users may reach: declared as a public member, filled by the builder's `As`, and
/// called like a getter, as in `button.BaseElementGraphics().SetColor(color)`.
template <class T>
class Exposed {
public:
    T& operator()() const { return *m_part; }

private:
    template <class Self, class Part>
    friend class PartBuilderBase;

    Ptr<T> m_part;
};

template <>
class Exposed<UIElement> {
public:
    UIElement operator()() const { return m_element; }

private:
    friend class ElementBuilder;

    UIElement m_element;
};

}  // namespace Pravix
