#pragma once

#include "engine/serialization/EnumNames.h"
#include "framework/app/Manager.h"

namespace Scrimlands {

/// The named moments of the game that outside services follow.
enum class PossibleEvent {
    ZV_ACCOUNT_REGISTERED,
    DEVICE_ACCOUNT_REGISTERED,
    FTUE_COMPLETED,
    APP_RATE_FLOW_STARTED,
    JAM_HOSTED,
    PARTICIPATED_IN_JAM,
    AD_CLICKED,
    AD_VIEWED,
};
ENUM_NAMES(PossibleEvent, ZV_ACCOUNT_REGISTERED, DEVICE_ACCOUNT_REGISTERED, FTUE_COMPLETED, APP_RATE_FLOW_STARTED,
           JAM_HOSTED, PARTICIPATED_IN_JAM, AD_CLICKED, AD_VIEWED)

/// A small hub of named events: game code broadcasts them by name, and the listeners registered under that name hear
/// it, given the name. Listeners are bound weakly, like those of any `Event`.
///
///     Game::InGameEvents().RegisterHandler(PossibleEvent::JAM_HOSTED, this, &FacebookSDKManager::JamHosted);
class InGameEventManager : public Manager {
public:
    using Handlers = Event<const std::string&>;

    template <class Owner, class Method>
    void RegisterHandler(PossibleEvent event, Owner* owner, Method method) {
        RegisterHandler(std::string(engine::EnumName(event)), owner, method);
    }
    template <class Owner, class Method>
    void RegisterHandler(const std::string& eventName, Owner* owner, Method method) {
        Entry(eventName).Add(owner, method);
    }

    template <class Owner, class Method>
    void UnregisterHandler(PossibleEvent event, Owner* owner, Method method) {
        UnregisterHandler(std::string(engine::EnumName(event)), owner, method);
    }
    template <class Owner, class Method>
    void UnregisterHandler(const std::string& eventName, Owner* owner, Method method) {
        if (Handlers* handlers = Find(eventName)) handlers->Remove(owner, method);
    }

    void BroadcastEvent(PossibleEvent event);
    void BroadcastEvent(const std::string& eventName);

    /// Whether a name has been registered; it stays known when its listeners go.
    bool IsKnown(const std::string& eventName) const { return m_eventHandlers.contains(eventName); }

protected:
    /// Silences every name; the names stay known.
    void OnDispose() override;

private:
    /// Logs the registration, and makes the entry of a new name.
    Handlers& Entry(const std::string& eventName);
    Handlers* Find(const std::string& eventName);

    std::map<std::string, Handlers, std::less<>> m_eventHandlers;
};

}  // namespace Scrimlands
