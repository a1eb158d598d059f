/*
 * Turns changes of state into calls of the derived hooks, and routes action keys to their
 * receiver.
 */
#include "ui/elements/controllers/Controller.h"

#include "ui/core/assemblies/UIAssembly.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

void Controller::SetEnabled(bool enabled) {
    // The flag is stored even for a destroyed controller, but a hook runs only on a real change of
    // a live one.
    if (std::exchange(m_isEnabled, enabled) == enabled || IsDestroyed()) return;
    if (enabled) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Controller::Cancel() {
    if (!IsDestroyed()) OnCancel();
}

void Controller::SetActionListener(IActionListener* listener) {
    m_actionListener = listener;
}

void Controller::OnDestroy() {
    if (m_uiRect) m_uiRect->RemoveController(*this);
}

void Controller::SendAction(std::string key, std::any data) const {
    if (key.empty() || IsDestroyed()) return;
    IActionListener* receiver = m_uiRect->Assembly();
    if (!receiver) receiver = Core();
    if (!receiver) return;
    // Without data the receiver gets the overload that takes the key alone.
    if (data.has_value()) {
        receiver->CallAction(key, data);
    } else {
        receiver->CallAction(key);
    }
}

}  // namespace Pravix
