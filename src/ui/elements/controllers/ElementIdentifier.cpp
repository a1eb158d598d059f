/*
 * Keeps an element listed in the UI system under its name. The base class decides when to
 * register, and the two derived classes choose which register is used.
 */
#include "ui/elements/controllers/ElementIdentifier.h"

#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/UISystem.h"

namespace Pravix {

void RegisterController::Rename(std::string name) {
    if (name == m_name) return;
    // The old entry must go before the name changes, because RemoveFrom looks it up by Name().
    Unregister();
    m_name = std::move(name);
    Register();
}

void RegisterController::Register() {
    // A set m_registeredIn means already listed, so repeated calls add no second entry.
    if (!Enabled() || !Core() || m_registeredIn || m_name.empty()) return;
    m_registeredIn = &Core()->UI();
    AddTo(*m_registeredIn);
}

void RegisterController::Unregister() {
    if (!IsNullOrDestroyed(m_registeredIn)) RemoveFrom(*m_registeredIn);
    m_registeredIn.Reset();
}

void RegisterController::OnDestroy() {
    Unregister();
    Controller::OnDestroy();
}

void ElementIdentifier::AddTo(UISystem& system) {
    system.RegisterElementIdentifier(Name(), Element());
}

void ElementIdentifier::RemoveFrom(UISystem& system) {
    system.UnregisterElementIdentifier(Name(), Element());
}

void ElementTag::AddTo(UISystem& system) {
    system.RegisterElementTag(Name(), Element());
}

void ElementTag::RemoveFrom(UISystem& system) {
    system.UnregisterElementTag(Name(), Element());
}

}  // namespace Pravix
