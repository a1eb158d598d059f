#include "ui/core/assemblies/UIAssembly.h"

#include "ui/core/assemblies/LayoutRegistry.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/diagnostics/RuntimeAnalyzer.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/UIRoot.h"

namespace Pravix {
namespace {

/// The children first, and only then their subtrees.
UIElement FindBelow(UIElement parent, const std::string& simplifiedName) {
    for (UIElement child : parent.Children()) {
        if (!child.IsBaseElement() && Simplify(child.Name()) == simplifiedName) return child;
    }
    for (UIElement child : parent.Children()) {
        if (child.IsBaseElement()) continue;
        if (UIElement found = FindBelow(child, simplifiedName)) return found;
    }
    return {};
}

}  // namespace

void UIAssembly::Initialized(UIElement baseElement) {
    m_baseElement = baseElement;
    baseElement.AddDestroyListener(this, &UIAssembly::TearDown);
    baseElement.AttachAssembly(*this);

    if (RuntimeAnalyzer::IsEnabled()) {
        const LayoutClass* layoutClass = LayoutRegistry::FindByType(typeid(*this));
        if (layoutClass) RuntimeAnalyzer::OnInstantiateAssembly(typeid(*this), layoutClass->assemblyId);
    }
    OnInitialized();
}

PravixCore* UIAssembly::Core() const {
    const UIRoot* root = m_baseElement ? m_baseElement.Root() : nullptr;
    return root ? &root->Core() : nullptr;
}

void UIAssembly::SetActionListener(IActionListener* listener) {
    if (!HasBeenDestroyed()) m_actionListener = listener;
}

void UIAssembly::SetAction(const std::string& key, Action action) {
    if (!HasBeenDestroyed()) m_actions.SetAction(key, std::move(action));
}

void UIAssembly::RemoveAction(const std::string& key) {
    if (!HasBeenDestroyed()) m_actions.RemoveAction(key);
}

bool UIAssembly::CallAction(const std::string& key) {
    if (HasBeenDestroyed()) return false;
    OnActionCall.Raise(key);
    if (const Action action = m_actions.GetAction(key)) {
        action();
        return true;
    }
    IActionListener* next = NextListener();
    return next && next->CallAction(key);
}

bool UIAssembly::CallAction(const std::string& key, const std::any& data) {
    if (HasBeenDestroyed()) return false;
    if (const ActionHelper::DataAction action = m_actions.GetAction(key, data.type())) {
        action(data);
        return true;
    }
    IActionListener* next = NextListener();
    return next && next->CallAction(key, data);
}

IActionListener* UIAssembly::NextListener() const {
    return m_actionListener ? m_actionListener.Get() : Core();
}

UIElement UIAssembly::FindElement(std::string_view name) const {
    return FindBelow(m_baseElement, Simplify(name));
}

void UIAssembly::Destroy() {
    if (m_isDestroyed) {
        D::L(
            "UI assembly is already destroyed! This might happen when the assembly is part of UI hierarchy that has "
            "been destroyed.");
        return;
    }
    TearDown();
    if (m_baseElement) m_baseElement.Destroy();
}

void UIAssembly::TearDown() {
    m_isDestroyed = true;
    m_actionListener = nullptr;
    m_actions.RemoveActions();
    OnDestroy();
}

bool UIAssembly::HasBeenDestroyed() const {
    if (m_isDestroyed) D::E("UI assembly has been destroyed!");
    return m_isDestroyed;
}

}  // namespace Pravix
