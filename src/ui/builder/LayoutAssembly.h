#pragma once

#include "ui/builder/PartBuilders.h"
#include "ui/core/assemblies/LayoutRegistry.h"
#include "ui/elements/layout/Grid.h"
#include "ui/elements/layout/List.h"
#include "ui/elements/layout/Rulers.h"

namespace Pravix {

/// Base of the layouts that are written with the builder. The constructor starts with `Base`, goes on with a
/// statement for each element, and ends with `Initialized`.
class LayoutAssembly : public UIAssembly {
protected:
    /// Creates the base element. Without rulers it fills its container.
    ElementBuilder Base(UIElement parent);
    ElementBuilder Base(UIElement parent, const Ruler& horizontal, const Ruler& vertical);
    ElementBuilder Base(UIElement parent, const Ruler& horizontal, const Ruler& vertical, const Layout& layout);

    /// Stores a parameter, and applies it again wherever the constructor used it.
    template <class T>
    void Set(T& parameter, const std::type_identity_t<T>& value) {
        parameter = value;
        Reapply(&parameter);
    }

private:
    friend class ElementBuilder;

    void Reapply(const void* parameter) const;

    ParameterBindings m_bindings;
};

/// A layout with a record of parameters, whose member initialisers are their defaults.
template <class Record>
class ParameterizedAssembly : public LayoutAssembly {
public:
    using Params = Record;

    const Params& Parameters() const { return m_parameters; }

protected:
    explicit ParameterizedAssembly(Params params) : m_parameters(std::move(params)) {}

    Params m_parameters;
};

}  // namespace Pravix
