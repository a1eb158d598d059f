/*
 * Puts a screen's layout under its group's element and ties both to one pass through the state.
 */
#include "framework/app/ui/VisualState.h"

#include "framework/app/App.h"
#include "framework/app/ui/UIManager.h"
#include "ui/elements/layout/Rulers.h"

namespace Tolvex {

VisualStateBase::VisualStateBase(Tolvex::UIGroup uiGroup, UIFactory createUI)
    : m_uiGroup(uiGroup), m_baseElement(UIElement::Create(App::UI().GetGroupElement(uiGroup), Anchored(), Anchored())) {
    // Comes before `createUI`, so the layout's parts are never active while they are being built.
    m_baseElement.SetActivity(false);
    m_uia = createUI(m_baseElement);
}

VisualStateBase::~VisualStateBase() {
    // Only a screen that was never entered still has its elements.
    if (m_baseElement) m_baseElement.Destroy();
}

void VisualStateBase::OnEnter() {
    State::OnEnter();
    m_baseElement.SetActivity(true);
}

void VisualStateBase::OnExit() {
    State::OnExit();
    m_hasExited = true;
    // Emptying both members leaves the destructor nothing to destroy; `UIA()` and `RegisterAction`
    // need `m_uia`, so they must not be called after this.
    TryToDestroy(std::exchange(m_uia, nullptr));
    if (const UIElement base = std::exchange(m_baseElement, {})) base.Destroy();
}

}  // namespace Tolvex
