#pragma once

#include "framework/app/Manager.h"

namespace engine {
enum class PushDependencies;
struct PushMessage;
}  // namespace engine

namespace Scrimlands {

/// Asks whether notifications may be shown, remembers the answer, and registers push tokens with the backend.
class ExternalNotificationManager : public Manager {
public:
    using Callback = std::function<void(bool allowed)>;

    static constexpr char PUSH_NOTIFICATION_PERMISSION[] = "permission.PUSH_NOTIFICATION";

    /// Starts the push service, and asks the player unless they have answered before. When the service cannot run
    /// on this device, the callback gets false and the question stays open.
    void UpdatePushNotificationStatus(Callback callback);
    void RequestNotificationPermission(Callback callback);

    bool HasNotificationPermissionBeenAnswered() const;
    bool HasAllowedNotifications() const;

protected:
    void OnDispose() override;

private:
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const engine::PushMessage& message);
    void OnDependencies(engine::PushDependencies status, const Callback& callback);

    bool m_hasInitialized = false;
    /// The tokens registered with the backend since the login, beside those that the login listed.
    std::vector<std::string> m_registeredTokens;
};

}  // namespace Scrimlands
