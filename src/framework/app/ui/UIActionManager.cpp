/*
 * Keeps two separate sets of listeners, for actions with and without a payload, and calls them as
 * the core raises actions. Both sets store payload listeners, so one Add and one Call serve both.
 * The registration that Add returns tells StopListening the set, the key and the id of the entry.
 */
#include "framework/app/ui/UIActionManager.h"

#include "framework/app/Log.h"
#include "ui/core/runtime/PravixCore.h"

namespace Tolvex {

UIActionManager::UIActionManager(PravixCore& core) {
    core.SetActionListener(this);
}

UIActionManager::Registration UIActionManager::Listen(std::optional<std::string> key, Listener listener) {
    return Add(std::move(key), false,
               [listener = std::move(listener)](const std::string& raised, const std::any&) { listener(raised); });
}

UIActionManager::Registration UIActionManager::ListenWithPayload(std::optional<std::string> key,
                                                                 PayloadListener listener) {
    return Add(std::move(key), true, std::move(listener));
}

void UIActionManager::StopListening(const Registration& registration) {
    const auto& [id, key, withPayload] = registration;
    Listeners& listeners = withPayload ? m_payloadActions : m_actions;
    if (key && !listeners.byKey.contains(*key)) {
        Log::Warning(fmt::format("Trying to stop listening to action {}{}, but nothing is listening to the action.",
                                 *key, withPayload ? " with an object parameter" : ""));
        return;
    }
    // The list of a key stays when its last entry goes, so stopping twice erases nothing and logs
    // no warning.
    std::erase_if(key ? listeners.byKey[*key] : listeners.global,
                  [&](const Entry& entry) { return entry.id == registration.id; });
}

bool UIActionManager::CallAction(const std::string& key) {
    m_actions.Call(key, {});
    return true;
}

bool UIActionManager::CallAction(const std::string& key, const std::any& payload) {
    m_payloadActions.Call(key, payload);
    return true;
}

UIActionManager::Registration UIActionManager::Add(std::optional<std::string> key, bool withPayload,
                                                   PayloadListener listener) {
    Listeners& listeners = withPayload ? m_payloadActions : m_actions;
    (key ? listeners.byKey[*key] : listeners.global).push_back({++m_lastId, std::move(listener)});
    // Ids are counted across both sets from 1, so a default registration, with id 0, matches no
    // entry.
    return {m_lastId, std::move(key), withPayload};
}

/// Walks copies of the lists, because a listener may change them.
void UIActionManager::Listeners::Call(const std::string& key, const std::any& payload) const {
    for (const Entry& entry : std::vector(global.rbegin(), global.rend())) entry.listener(key, payload);
    // Looked up after the global listeners have run, so a key listener that one of them adds or
    // removes already counts in this call.
    const auto found = byKey.find(key);
    if (found == byKey.end()) return;
    for (const Entry& entry : std::vector(found->second)) entry.listener(key, payload);
}

}  // namespace Tolvex
