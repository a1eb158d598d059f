#pragma once

#include "ui/core/assemblies/IActionListener.h"

namespace Pravix {
class PravixCore;
}

namespace Tolvex {

/// Receives the actions that no layout has handled, and passes them to its listeners: first to those of all keys, the
/// newest first, and then to those of the action's key, the oldest first.
class UIActionManager : public Object, public IActionListener {
public:
    using Listener = std::function<void(const std::string& key)>;
    using PayloadListener = std::function<void(const std::string& key, const std::any& payload)>;

    /// What `StopListening` takes.
    struct Registration {
        int id = 0;
        /// None for a listener of all keys.
        std::optional<std::string> key;
        bool withPayload = false;
    };

    explicit UIActionManager(PravixCore& core);

    // Without a key, the listener hears every action. Those with a payload and those without are heard separately.
    Registration Listen(std::optional<std::string> key, Listener listener);
    Registration ListenWithPayload(std::optional<std::string> key, PayloadListener listener);
    void StopListening(const Registration& registration);

    bool CallAction(const std::string& key) override;
    bool CallAction(const std::string& key, const std::any& payload) override;

private:
    struct Entry {
        int id;
        PayloadListener listener;
    };

    struct Listeners {
        std::vector<Entry> global;
        std::map<std::string, std::vector<Entry>> byKey;

        void Call(const std::string& key, const std::any& payload) const;
    };

    Registration Add(std::optional<std::string> key, bool withPayload, PayloadListener listener);

    Listeners m_actions;
    Listeners m_payloadActions;
    int m_lastId = 0;
};

}  // namespace Tolvex
