/*
 * Keeps an event's listeners and calls them in order, while callbacks may add or remove listeners,
 * or end the event itself. Removal during a raise only marks an entry; the outermost raise erases
 * the marked ones as it finishes.
 */
#include "foundation/lifetime/Event.h"

namespace Kandrel {

/// Removing only empties a listener's owner. Entries leave the list when no raise is walking it.
struct EventBase::Listeners {
    std::vector<std::unique_ptr<Listener>> entries;
    int raising = 0;

    void Prune() {
        if (raising == 0) std::erase_if(entries, [](const auto& entry) { return !entry->owner.Get(); });
    }
};

void EventBase::AddListener(std::unique_ptr<Listener> listener) {
    if (!m_listeners) m_listeners = std::make_shared<Listeners>();
    // Dead listeners are cleared out only when the vector is full, so most additions cost no scan
    // and the list need not grow for entries that are gone.
    if (m_listeners->entries.size() == m_listeners->entries.capacity()) m_listeners->Prune();
    m_listeners->entries.push_back(std::move(listener));
}

void EventBase::RemoveListeners(const Object* owner, const MethodKey* method) {
    if (!m_listeners) return;
    for (auto& entry : m_listeners->entries) {
        if (entry->owner.Get() == owner && (!method || entry->method == *method)) entry->owner = {};
    }
    m_listeners->Prune();
}

void EventBase::Clear() {
    if (!m_listeners) return;
    for (auto& entry : m_listeners->entries) entry->owner = {};
    m_listeners->Prune();
}

bool EventBase::HasListeners() const {
    return m_listeners &&
           std::ranges::any_of(m_listeners->entries, [](const auto& entry) { return entry->owner.IsListening(); });
}

void EventBase::Visit(void (*call)(Listener&, void*), void* context) const {
    if (!m_listeners) return;

    struct Raising {
        std::shared_ptr<Listeners> listeners;
        // Runs even when a listener throws, so the count cannot stay raised and block pruning for
        // good.
        ~Raising() {
            --listeners->raising;
            listeners->Prune();
        }
    } raising{m_listeners};
    ++raising.listeners->raising;

    const auto& entries = raising.listeners->entries;
    // The count is fixed up front, which leaves out listeners added meanwhile. Access is by index
    // because such an addition may reallocate the vector.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        if (entries[i]->owner.Get()) call(*entries[i], context);
    }
}

}  // namespace Kandrel
