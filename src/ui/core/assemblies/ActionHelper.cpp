/*
 * Stores handlers in two maps, one by key and one by key and data type, so a key can have a plain
 * handler and several typed ones side by side.
 */
#include "ui/core/assemblies/ActionHelper.h"

#include "foundation/util/TypeName.h"
#include "ui/core/diagnostics/D.h"

namespace Pravix {

void ActionHelper::SetAction(const std::string& key, Action action) {
    // The second value is false when the key was already there. The new handler has taken its
    // place by then, and the warning only reports it.
    if (!m_actions.insert_or_assign(key, std::move(action)).second) D::W("Replacing action: " + key);
}

void ActionHelper::SetAction(const std::string& key, std::type_index type, DataAction action) {
    if (!m_dataActions.insert_or_assign({key, type}, std::move(action)).second) {
        D::W(fmt::format("Replacing action: {}/{}", key, TypeName(type)));
    }
}

Action ActionHelper::GetAction(const std::string& key) const {
    const auto found = m_actions.find(key);
    return found == m_actions.end() ? nullptr : found->second;
}

ActionHelper::DataAction ActionHelper::GetAction(const std::string& key, std::type_index type) const {
    const auto found = m_dataActions.find({key, type});
    return found == m_dataActions.end() ? nullptr : found->second;
}

void ActionHelper::RemoveAction(const std::string& key) {
    m_actions.erase(key);
    // The type is part of the map's key, so the handlers for every type are found by a scan.
    std::erase_if(m_dataActions, [&](const auto& entry) { return entry.first.first == key; });
}

void ActionHelper::RemoveActions() {
    m_actions.clear();
    m_dataActions.clear();
}

}  // namespace Pravix
