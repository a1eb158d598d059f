#pragma once

#include <gtest/gtest.h>

#include "support/ui/UITestContext.h"
#include "ui/core/assemblies/UIAssembly.h"
#include "ui/elements/layout/Rulers.h"
#include "ui/elements/text/Text.h"
#include "ui/elements/tree/UIElement.h"

// Ways for a test to reach into a built layout: an element by the names of the children on the way to it, a part of
// an element by its kind, and the keys that reach a layout.

namespace Testing {

/// Follows the first child of each name; a missing one fails the test and leads to the null element.
inline Pravix::UIElement Descend(Pravix::UIElement element, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        Pravix::UIElement found;
        for (Pravix::UIElement child : element.Children()) {
            if (!found && child.Name() == name) found = child;
        }
        if (!found) ADD_FAILURE() << "no child named " << name;
        element = found;
    }
    return element;
}

/// A graphics part of the element; one of another kind throws.
template <class T>
T& Part(Pravix::UIElement element, int index = 0) {
    return dynamic_cast<T&>(*element.GetGraphicAt(index));
}

/// The first text part of the element; an element without one throws.
inline Pravix::Text& TextPart(Pravix::UIElement element) {
    for (Pravix::Graphics* graphics : element.Graphics())
        if (auto* text = dynamic_cast<Pravix::Text*>(graphics)) return *text;
    throw std::logic_error("no text on " + element.Name());
}

inline const std::string& TextOf(Pravix::UIElement element) {
    return TextPart(element).GetDefaultContent();
}

/// A fixed-size element on the test's screen to build a layout into.
inline Pravix::UIElement Holder(UITestContext& ui, float width, float height,
                                const Pravix::Layout& layout = Pravix::Layout()) {
    return Pravix::UIElement::Create(ui.Screen(), Pravix::FixedSize(width), Pravix::FixedSize(height), layout);
}

/// The keys that reach the layout, each followed by a space, in the order in which they arrive.
inline std::shared_ptr<std::string> Listen(Pravix::UIAssembly& layout, std::initializer_list<std::string> keys) {
    auto heard = std::make_shared<std::string>();
    for (const std::string& key : keys) {
        layout.SetAction(key, [=] { *heard += key + " "; });
    }
    return heard;
}

}  // namespace Testing
