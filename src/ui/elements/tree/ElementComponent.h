#pragma once

#include "ui/core/runtime/IDestroyable.h"
#include "ui/elements/tree/UIElement.h"

namespace Pravix {

class Graphics;
class PravixCore;

/// Something that belongs to a UI core.
class IComponent {
public:
    virtual ~IComponent() = default;

    virtual PravixCore* Core() const = 0;
};

/// Base of everything that is attached to an element, which owns it: graphics, controllers, modifiers, animations.
class ElementComponent : public Object, public IDestroyable, public IComponent {
public:
    ElementComponent();

    int ComponentId() const { return m_componentId; }
    /// None before the component is attached and after it is destroyed.
    UIElement Element() const;
    PravixCore* Core() const override;

    bool IsDestroyed() const override { return !m_uiRect; }
    /// Takes the component off its element. A second call does nothing.
    void Destroy() override;

protected:
    /// Runs when the component has been attached.
    virtual void OnInitialize() = 0;
    /// Runs once, while the component still knows its element.
    virtual void OnDestroy() = 0;

    UIRect* m_uiRect = nullptr;

private:
    friend class UIRect;

    void Initialize(UIRect& uiRect);

    int m_componentId;
    bool m_isBeingDestroyed = false;
};

/// A component whose place among the others of its kind on the element matters. Graphics are drawn in that order.
template <class T>
class ElementComponentLink : public ElementComponent {
public:
    T* Previous() const;
    T* Next() const;
    /// -1 when the component is not attached.
    int Index() const;
    void MoveTo(int index);
    void MoveFirst() { MoveTo(0); }
    void MoveLast() { MoveTo(std::numeric_limits<int>::max()); }

protected:
    void OnDestroy() override;
};

extern template class ElementComponentLink<Graphics>;

}  // namespace Pravix
