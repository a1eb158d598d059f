#pragma once

#include "ui/core/assemblies/UIAssembly.h"

namespace Pravix {

/// A layout that was built at run time from a "uia" document.
class UIInstance final : public UIAssembly {
public:
    /// `siblings` are the document's further top-level elements, which end with the layout.
    UIInstance(std::string id, std::string name, UIElement baseElement, std::vector<UIElement> siblings = {})
        : m_id(std::move(id)), m_name(std::move(name)), m_siblings(std::move(siblings)) {
        Initialized(baseElement);
    }

    /// The guid and name of its document.
    const std::string& Id() const { return m_id; }
    const std::string& Name() const { return m_name; }

private:
    void OnDestroy() override {
        for (const UIElement sibling : m_siblings) {
            if (sibling) sibling.Destroy();
        }
    }

    std::string m_id;
    std::string m_name;
    std::vector<UIElement> m_siblings;
};

}  // namespace Pravix
