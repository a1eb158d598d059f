/*
 * Creates a layout's base element under a parent, wrapped in a builder that points back to the
 * layout, and runs the bindings of a changed parameter again.
 */
#include "ui/builder/LayoutAssembly.h"

namespace Pravix {

ElementBuilder LayoutAssembly::Base(UIElement parent) {
    return Base(parent, ContainerSize(), ContainerSize());
}

ElementBuilder LayoutAssembly::Base(UIElement parent, const Ruler& horizontal, const Ruler& vertical) {
    return Base(parent, horizontal, vertical, Layout());
}

ElementBuilder LayoutAssembly::Base(UIElement parent, const Ruler& horizontal, const Ruler& vertical,
                                    const Layout& layout) {
    return {*this, UIElement::Create(parent, horizontal, vertical, layout)};
}

void LayoutAssembly::Reapply(const void* parameter) const {
    // Tested first, because the bindings hold handles to elements of this layout and would call
    // setters on them.
    if (BaseElement().IsDestroyed()) throw InvalidOperationError("UI element has been already destroyed!");
    m_bindings.Reapply(parameter);
}

}  // namespace Pravix
