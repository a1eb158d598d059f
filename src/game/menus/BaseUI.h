#pragma once

#include "ui/elements/tree/UIElement.h"

namespace Scrimlands {

/// The base of a hand-written controller that owns one layout `T` under a parent element. It lives as long as the
/// layout: destroying the layout, or any element above it, runs `OnDestroy` once and leaves `UIA()` null.
template <class T>
class BaseUI : public Object {
public:
    explicit BaseUI(UIElement _parent) : m_uia(New<T>()) {
        const UIElement base = m_uia->BaseElement();
        if (_parent) base.AttachParent(_parent);
        base.AddDestroyListener(this, &BaseUI::destroy);
        base.Own(Ptr<Object>(this));  // so that a controller made and let go lives with its layout
    }

    /// The owned layout; null once it is destroyed.
    T* UIA() const { return m_uia.Get(); }
    bool IsDestroyed() const override { return !m_uia; }

    /// Destroys the owned layout, which runs `OnDestroy`. A second call does nothing.
    void Destroy() {
        if (m_uia && !m_uia->IsDestroyed()) m_uia->Destroy();
    }

protected:
    /// Runs once, when the layout is destroyed: release timers and subscriptions here.
    virtual void OnDestroy() {}

private:
    void destroy() {
        if (!m_uia) return;
        const Ptr<Object> keepAlive(this);
        OnDestroy();
        m_uia.Reset();
    }

    Ptr<T> m_uia;
};

}  // namespace Scrimlands
