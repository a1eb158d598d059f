#pragma once

#include "framework/app/Manager.h"
#include "ui/core/runtime/ICounterSource.h"

namespace Tolvex {

/// Flags.
enum class NotificationType { All = -1, Container = 1, Possibility = 2, Reward = 4, New = 8 };

constexpr NotificationType operator|(NotificationType a, NotificationType b) {
    return static_cast<NotificationType>(static_cast<int>(a) | static_cast<int>(b));
}

/// One badge counter in the tree.
class Notification : public Object, public ICounter {
public:
    Notification(Notification* parent, std::string context, NotificationType type)
        : m_parent(parent), m_context(std::move(context)), m_type(type) {}

    /// Its own name: the last step of its path.
    const std::string& Context() const { return m_context; }
    NotificationType Type() const { return m_type; }
    int Count() const { return m_count; }
    void SetCount(int count);

    /// The badge's number: the sum of the counts, here and below, whose types the mask lets through.
    int GetNotificationCount(NotificationType mask) const;

    /// Raises `OnChange` here, and then on each ancestor.
    void Changed();
    Event<> OnChange;

    int Total() const override { return GetNotificationCount(NotificationType::All); }
    Event<>& TotalChanged() override { return OnChange; }

private:
    friend class NotificationManager;

    Notification* FindChild(std::string_view context) const;

    Weak<Notification> m_parent;
    std::map<std::string, Ptr<Notification>, std::less<>> m_children;
    std::string m_context;
    NotificationType m_type;
    int m_count = 0;
};

/// The tree of badge counters, addressed by paths such as "bmx.jams.missions".
class NotificationManager : public Manager, public ICounterSource {
public:
    /// Throws `std::invalid_argument` when the parent does not exist, or the path does already.
    Notification& DefineNotification(std::string_view contextPath, NotificationType type);
    /// Null for an unknown path.
    Notification* FindNotification(std::string_view contextPath) const;
    ICounter* FindCounter(std::string_view path) const override { return FindNotification(path); }

    /// Both throw `std::invalid_argument` for an unknown path.
    void SetNotificationCount(std::string_view contextPath, int count);
    void ClearNotificationCount(std::string_view contextPath) { SetNotificationCount(contextPath, 0); }

protected:
    void OnDispose() override { m_root.Reset(); }

private:
    Ptr<Notification> m_root = New<Notification>(nullptr, "root", NotificationType::Container);
};

}  // namespace Tolvex
