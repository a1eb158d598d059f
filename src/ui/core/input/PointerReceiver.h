#pragma once

#include "ui/core/input/PointerListener.h"
#include "ui/core/runtime/IDestroyable.h"
#include "ui/core/values/PassList.h"

namespace Pravix {

/// The listeners of one element, and where each pointer is relative to it.
class PointerReceiver final : public Object, public IDestroyable {
public:
    explicit PointerReceiver(UIElement element);

    bool Consumes() const;
    bool IsListeningMouse() const;
    bool IsListeningTouches() const;

    std::span<const Ptr<PointerListener>> Listeners() const { return m_listeners.Items(); }
    int ListenerCount() const { return static_cast<int>(m_listeners.Size()); }
    void AddListener(Ptr<PointerListener> listener);
    void RemoveListener(const Ptr<PointerListener>& listener) { m_listeners.Remove(listener); }
    void RemoveListeners() { m_listeners.Clear(); }

    /// Tells the listeners that the element is about to stop taking input.
    void Disable();

    bool IsDestroyed() const override { return m_destroyed; }
    void Destroy() override;

    /// Its place among this frame's receivers, counted from the front.
    int Index() const { return m_index; }
    PointerPhase MousePhase() const { return m_mousePhase; }
    PointerPhase TouchPhase(ID<Touch> id) const { return m_touchPhases.at(static_cast<size_t>(id.code)); }

private:
    friend class InputSystem;

    bool Contains(Float2 screenPoint) const;
    void UpdateMouse(MouseData& mouse);
    void UpdateTouches(std::span<Touch> touches);
    void Claim(PointerConsume& consume) const;
    void Handle(InputSystem& input, bool touches, bool mouse);

    UIElement m_element;
    PassList<Ptr<PointerListener>> m_listeners;
    std::array<PointerPhase, MAX_TOUCH_COUNT> m_touchPhases;
    PointerPhase m_mousePhase = PointerPhase::OUTSIDE;
    int m_index = 0;
    bool m_destroyed = false;
};

}  // namespace Pravix
