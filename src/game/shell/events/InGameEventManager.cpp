/*
 * Passes a named event to its listeners through one map: registering makes a name's entry, while
 * broadcasting only looks it up, so a name that was not registered is dropped and gains no entry.
 */
#include "game/shell/events/InGameEventManager.h"

#include "framework/app/Log.h"

namespace Scrimlands {

void InGameEventManager::BroadcastEvent(PossibleEvent event) {
    BroadcastEvent(engine::EnumName(event));
}

void InGameEventManager::BroadcastEvent(const std::string& eventName) {
    if (Handlers* handlers = Find(eventName); handlers && handlers->HasListeners()) handlers->Raise(eventName);
}

InGameEventManager::Handlers& InGameEventManager::Entry(const std::string& eventName) {
    Log::Info("[InGameEventManager] Registering event for: " + eventName);
    // operator[] makes an empty entry for a new name and returns the existing one otherwise, so
    // several listeners share one entry.
    return m_eventHandlers[eventName];
}

InGameEventManager::Handlers* InGameEventManager::Find(const std::string& eventName) {
    const auto found = m_eventHandlers.find(eventName);
    return found == m_eventHandlers.end() ? nullptr : &found->second;
}

void InGameEventManager::OnDispose() {
    for (auto& [name, handlers] : m_eventHandlers) handlers.Clear();
}

}  // namespace Scrimlands
