/*
 * Lets one shared counter cancel listeners lazily: a listener whose own count differs from it
 * cancels at its next handling instead of handling.
 */
#include "ui/core/input/PointerListener.h"

#include "foundation/util/Counter.h"

namespace Pravix {

void PointerListener::Init(UIElement element) {
    m_element = element;
    m_id = Counter<PointerListener>::Next();
    // Starts level with the counter, so an earlier CancelAll does not cancel a new listener.
    m_cancelCount = s_cancelCounter;
}

void PointerListener::Handle(InputSystem& input, const PointerReceiver& receiver) {
    m_cancelCount == s_cancelCounter ? OnHandle(input, receiver) : Cancel();
}

void PointerListener::Cancel() {
    m_cancelCount = s_cancelCounter;
    OnCancel();
}

bool PointerListener::IsConsumed(const PointerConsume& consume, int index) const {
    return consume.IsTaken() && consume.element != m_element && consume.index < index;
}

}  // namespace Pravix
