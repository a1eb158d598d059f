/*
 * Ties a component to its element through one pointer to the node, which is set on attaching and
 * cleared at the end of Destroy, and lets linked components find their neighbours by searching the
 * node's list.
 */
#include "ui/elements/tree/ElementComponent.h"

#include "ui/elements/graphics/Graphics.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {
int g_lastComponentId = 0;
}

ElementComponent::ElementComponent() : m_componentId(++g_lastComponentId) {}

UIElement ElementComponent::Element() const {
    return m_uiRect ? m_uiRect->Element() : UIElement();
}

PravixCore* ElementComponent::Core() const {
    return m_uiRect ? m_uiRect->Core() : nullptr;
}

void ElementComponent::Initialize(UIRect& uiRect) {
    m_uiRect = &uiRect;
    // Cleared so that a component attached again after Destroy can be destroyed again.
    m_isBeingDestroyed = false;
    OnInitialize();
}

void ElementComponent::Destroy() {
    // The flag is raised before OnDestroy runs, so a nested Destroy, called while the node removes
    // the component, returns at once.
    if (!m_uiRect || std::exchange(m_isBeingDestroyed, true)) return;
    OnDestroy();
    m_uiRect = nullptr;
}

template <class T>
T* ElementComponentLink<T>::Previous() const {
    return Index() < 0 ? nullptr : Element().GetGraphicAt(Index() - 1);
}

template <class T>
T* ElementComponentLink<T>::Next() const {
    // Without the check, -1 + 1 would ask for the graphic at 0 on behalf of an unattached
    // component.
    return Index() < 0 ? nullptr : Element().GetGraphicAt(Index() + 1);
}

template <class T>
int ElementComponentLink<T>::Index() const {
    if (!m_uiRect) return -1;
    const auto& chain = m_uiRect->Graphics();
    const auto found = std::ranges::find(chain, static_cast<const T*>(this), &Ptr<T>::Get);
    return found == chain.end() ? -1 : static_cast<int>(found - chain.begin());
}

template <class T>
void ElementComponentLink<T>::MoveTo(int index) {
    if (m_uiRect) m_uiRect->MoveGraphics(static_cast<T&>(*this), index);
}

template <class T>
void ElementComponentLink<T>::OnDestroy() {
    if (m_uiRect) m_uiRect->RemoveGraphics(static_cast<T&>(*this));
}

// The member templates are defined in this file, so each linked type needs its own instantiation
// here.
template class ElementComponentLink<Graphics>;

}  // namespace Pravix
