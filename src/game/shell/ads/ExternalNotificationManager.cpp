/*
 * Settles whether the player allows push notifications, and registers the device's push tokens
 * with the backend. `UpdatePushNotificationStatus` subscribes on its first call and checks the
 * push dependencies on each one; `OnDependencies` then answers from the recorded consent or asks
 * for the permission. Tokens come separately, through an event, and are sent only after login and
 * when not yet known.
 */
#include "game/shell/ads/ExternalNotificationManager.h"

#include "engine/Engine.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/Push.h"
#include "engine/platform/SystemServices.h"
#include "framework/app/Log.h"
#include "framework/app/managers/ConsentManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/shell/routes/Routes.h"

namespace Scrimlands {

namespace {

constexpr std::string_view CHANNEL = "PUSH";
constexpr char POST_NOTIFICATIONS[] = "android.permission.POST_NOTIFICATIONS";

engine::IPush& Push() {
    return engine::Engine::Current().Outside().Push();
}

}  // namespace

void ExternalNotificationManager::UpdatePushNotificationStatus(Callback callback) {
    // The handlers are attached before registration is switched on, so that a token raised at once
    // is not missed. The flag prevents a second subscription until `OnDispose` clears it.
    if (!m_hasInitialized) {
        Push().OnToken.Add(this, &ExternalNotificationManager::OnTokenReceived);
        Push().OnMessage.Add(this, &ExternalNotificationManager::OnMessageReceived);
        Push().SetTokenRegistration(true);
        m_hasInitialized = true;
    }
    Push().CheckDependencies(
        Bind(this, [this, callback](engine::PushDependencies status) { OnDependencies(status, callback); }));
}

void ExternalNotificationManager::OnDependencies(engine::PushDependencies status, const Callback& callback) {
    if (status != engine::PushDependencies::AVAILABLE) {
        // Whoever waits for the answer is told that notifications are off, so that nothing waits for ever.
        Log::Error(CHANNEL, "Could not resolve all push dependencies: " + engine::EnumName(status));
        if (callback) callback(false);
        return;
    }
    // The permission is requested only while no answer is recorded. After a recorded refusal the
    // callback gets false without a new request.
    if (!HasNotificationPermissionBeenAnswered()) {
        RequestNotificationPermission(callback);
    } else if (callback) {
        callback(HasAllowedNotifications());
    }
}

void ExternalNotificationManager::RequestNotificationPermission(Callback callback) {
    // The lambda captures the callback but not `this`, so the answer can be recorded without this
    // manager. Recording comes first, so the callback can already read the new consent.
    engine::Engine::Current().Outside().Permissions().Request(POST_NOTIFICATIONS, [callback](bool granted) {
        App::ConsentManager().SetConsent(PUSH_NOTIFICATION_PERMISSION, granted);
        if (callback) callback(granted);
    });
}

// A refusal counts as answered too, which the bool from `HasAllowedNotifications` cannot show by
// itself.
bool ExternalNotificationManager::HasNotificationPermissionBeenAnswered() const {
    return App::ConsentManager().ConsentHasBeenRecorded(PUSH_NOTIFICATION_PERMISSION);
}

bool ExternalNotificationManager::HasAllowedNotifications() const {
    return App::ConsentManager().GetConsent(PUSH_NOTIFICATION_PERMISSION);
}

void ExternalNotificationManager::OnTokenReceived(const std::string& token) {
    Log::Info(CHANNEL, "Received a registration token");
    // Without the player's list of tokens, which the login brings, there is nothing to compare with.
    const auto* playerData = App::GetManager<PlayerDataManager>();
    if (!App::IsLoginDone() || !playerData) return;
    const std::vector<std::string>& known = playerData->PushNotificationTokens();
    const auto has = [&](const std::vector<std::string>& tokens) {
        return std::ranges::find(tokens, token) != tokens.end();
    };
    // The second list covers tokens registered since the player's data was filled: one that
    // arrives again after a successful request is found there and not sent twice.
    if (has(known) || has(m_registeredTokens)) return;
    // The token is remembered only on success, so after a failure the next event with the same
    // token sends it again.
    Routes::AddPushNotificationToken(
        token, Bind(this, [this, token](const EmptyResponse&) { m_registeredTokens.push_back(token); }),
        [](IHttpRequest&) {});
}

void ExternalNotificationManager::OnMessageReceived(const engine::PushMessage& message) {
    Log::Info(CHANNEL, "Received a new message from: " + message.from);
}

void ExternalNotificationManager::OnDispose() {
    if (!m_hasInitialized) return;
    Push().OnToken.Remove(this);
    Push().OnMessage.Remove(this);
    Push().SetTokenRegistration(false);
    m_hasInitialized = false;
}

}  // namespace Scrimlands
