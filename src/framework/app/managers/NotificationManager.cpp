#include "framework/app/managers/NotificationManager.h"

#include "foundation/text/Strings.h"

namespace Tolvex {

namespace {

[[noreturn]] void ThrowUnknownContext(std::string_view context) {
    throw std::invalid_argument(fmt::format("Context does not exist: {}", context));
}

}  // namespace

void Notification::SetCount(int count) {
    m_count = count;
    Changed();
}

int Notification::GetNotificationCount(NotificationType mask) const {
    int count = (static_cast<int>(mask) & static_cast<int>(m_type)) > 0 ? m_count : 0;
    for (const auto& [context, child] : m_children) count += child->GetNotificationCount(mask);
    return count;
}

void Notification::Changed() {
    OnChange.Raise();
    if (m_parent) m_parent->Changed();
}

Notification* Notification::FindChild(std::string_view context) const {
    const auto found = m_children.find(context);
    return found == m_children.end() ? nullptr : found->second.Get();
}

Notification& NotificationManager::DefineNotification(std::string_view contextPath, NotificationType type) {
    const std::vector<std::string> steps = Split(contextPath, '.');
    Notification* parent = &*m_root;
    for (const std::string& step : std::span(steps).first(steps.size() - 1)) {
        parent = parent->FindChild(step);
        if (!parent) ThrowUnknownContext(step);
    }
    const std::string& context = steps.back();
    if (parent->FindChild(context)) throw std::invalid_argument(fmt::format("Context exists already: {}", contextPath));
    return *(parent->m_children[context] = New<Notification>(parent, context, type));
}

Notification* NotificationManager::FindNotification(std::string_view contextPath) const {
    Notification* node = m_root.Get();
    for (const std::string& step : Split(contextPath, '.')) {
        if (node) node = node->FindChild(step);
    }
    return node;
}

void NotificationManager::SetNotificationCount(std::string_view contextPath, int count) {
    Notification* node = FindNotification(contextPath);
    if (!node) ThrowUnknownContext(contextPath);
    node->SetCount(count);
}

}  // namespace Tolvex
