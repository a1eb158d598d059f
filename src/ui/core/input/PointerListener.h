#pragma once

#include "ui/core/input/Touch.h"

namespace Pravix {

class InputSystem;
class PointerReceiver;

/// Turns the pointers over one element into a gesture. The element owns it. A callback that is not given is skipped.
class PointerListener : public Object {
public:
    /// Has every listener give up its gesture, in place of its next handling.
    static void CancelAll() { ++s_cancelCounter; }

    int Id() const { return m_id; }
    UIElement Element() const { return m_element; }

    virtual bool ListeningMouse() const = 0;
    virtual bool ListeningTouch() const = 0;

    /// Gives up the gesture in progress.
    void Cancel();

protected:
    virtual void OnHandle(InputSystem& input, const PointerReceiver& receiver) = 0;
    virtual void OnCancel() = 0;
    /// The element is about to stop taking input.
    virtual void OnDisable() {}

    /// Whether an element in front of the receiver at `index` has taken the pointer.
    bool IsConsumed(const PointerConsume& consume, int index) const;

private:
    friend class PointerReceiver;

    void Init(UIElement element);
    void Handle(InputSystem& input, const PointerReceiver& receiver);

    static inline uint32_t s_cancelCounter = 0;

    int m_id = 0;
    UIElement m_element;
    uint32_t m_cancelCount = 0;
};

}  // namespace Pravix
