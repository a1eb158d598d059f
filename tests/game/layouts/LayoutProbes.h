#pragma once

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "support/ui/UITestContext.h"
#include "ui/core/assemblies/UIAssembly.h"
#include "ui/elements/layout/Rulers.h"
#include "ui/elements/layout/Scalers.h"
#include "ui/elements/text/Text.h"
#include "ui/elements/tree/UIElement.h"

// Ways for a test to reach into a built layout: an element by the names of the children on the way to it, a part of
// an element by its kind, and the keys that reach a layout.

namespace Testing {

/// The three shapes of screen that the game is tried at.
constexpr std::array<std::pair<int, int>, 3> SCREENS{{{1920, 1080}, {1280, 720}, {1024, 768}}};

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

/// A layer of the screen as the game's UI manager makes it: 1920 by 1080 fitted into the window, so that a layout in
/// it is sized as it is in the game at the test's window size.
inline Pravix::UIElement GameLayer(UITestContext& ui) {
    return Pravix::UIElement::Create(ui.Screen(), Pravix::Fill(), Pravix::Fill(),
                                     Pravix::VirtualResolution(1920, 1080).DetectOrientation(true));
}

/// Where the element lies on the screen.
inline Kandrel::Rect ScreenRect(Pravix::UIElement element) {
    return {element.ScreenPosition(), element.ScreenSize()};
}

/// Where the characters of the element's first text are drawn on the screen, with the pulls, pops and flights of
/// the modifiers on the way up; the text's box is kept upright.
inline Kandrel::Rect DrawnTextRect(Pravix::UIElement element) {
    const Kandrel::Bounds box = TextPart(element).GetBounds();
    const Kandrel::Float2 a = element.ToScreenPosition({box.left, box.bottom});
    const Kandrel::Float2 b = element.ToScreenPosition({box.right, box.top});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// Where the element is drawn on the screen, slanted or turned by the modifiers on the way up, boxed upright.
inline Kandrel::Rect DrawnRect(Pravix::UIElement element) {
    Kandrel::Float2 low = element.ToScreenPosition({0, 0}), high = low;
    for (const Kandrel::Float2 corner :
         {Kandrel::Float2(element.Width(), 0), Kandrel::Float2(0, element.Height()), element.Size()}) {
        const Kandrel::Float2 at = element.ToScreenPosition(corner);
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Whether two rectangles share more than an edge.
inline bool Overlap(Kandrel::Rect a, Kandrel::Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Whether of two texts' boxes one runs through the other's middle line, so that it reads as drawn on the other. The
/// boxes of texts that stand apart may still share some of the room above and below their letters.
inline bool SitOnEachOther(Kandrel::Rect a, Kandrel::Rect b) {
    const auto through = [](Kandrel::Rect text, Kandrel::Rect other) {
        const float middle = text.y + text.height / 2;
        return middle > other.y && middle < other.y + other.height;
    };
    return Overlap(a, b) && (through(a, b) || through(b, a));
}

/// Whether the inner rectangle lies within the outer one, give or take half a pixel.
inline bool Within(Kandrel::Rect inner, Kandrel::Rect outer) {
    constexpr float SLACK = 0.5f;
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
           inner.x + inner.width <= outer.x + outer.width + SLACK &&
           inner.y + inner.height <= outer.y + outer.height + SLACK;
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
