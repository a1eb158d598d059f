/*
 * Managers enlist themselves with the list constructed last, if it is still alive, and leave it
 * when disposed, which is how DisposeAll comes to an end.
 */
#include "framework/app/Manager.h"

#include "foundation/util/TypeName.h"

namespace Tolvex {

namespace {

Weak<ManagerList> g_currentList;

}  // namespace

Manager::Manager() : m_list(g_currentList) {
    if (m_list) m_list->RegisterManager(*this);
}

Manager::~Manager() {
    // Only one whose constructor has thrown is still listed.
    if (m_list) m_list->UnregisterManager(*this);
}

void Manager::Dispose() {
    if (m_isDisposed) throw InvalidOperationError("Manager already disposed. Type: " + ShortTypeName(typeid(*this)));
    RunGuarded("disposing a manager", [&] { OnDispose(); });
    if (m_list) m_list->UnregisterManager(*this);
    m_isDisposed = true;
}

ManagerList::ManagerList() {
    // A newer list takes over for later managers; earlier ones keep the list they joined.
    g_currentList = this;
}

void ManagerList::DisposeAll() {
    while (!m_managers.empty()) m_managers.back()->Dispose();
}

}  // namespace Tolvex
