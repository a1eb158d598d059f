/*
 * Relays a parameter's value to its listeners through a boxed reference that the first listener
 * brings into being; without one, publishing and removing do nothing.
 */
#include "ui/core/config/Parameter.h"

namespace Pravix {

void Parameter::AddListener(Listener listener, bool setValue) {
    if (!m_reference) m_reference = New<Ref<Boxed>>(GetValue());
    m_reference->AddListener(listener);
    if (setValue) listener.Invoke(GetValue());
}

void Parameter::RemoveListener(const WeakMethod& method) {
    if (m_reference) m_reference->RemoveListener(method);
}

void Parameter::RemoveAllListeners() {
    if (m_reference) m_reference->RemoveAllListeners();
}

void Parameter::Destroy() {
    RemoveAllListeners();
    // The listeners are gone before the reference, and the subclass's hook runs last.
    m_reference.Reset();
    OnDestroy();
}

void Parameter::Publish() {
    if (m_reference) m_reference->Set(GetValue());
}

}  // namespace Pravix
