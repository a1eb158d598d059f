/*
 * Listens to the framework's analytics events and passes changes of screen on to the Stackwell
 * client. InitWithConsent records the player's choice and, on consent, starts the client and
 * attaches the listener once. Each event is then filtered by consent, name and payload before
 * SendScreenEvent builds the page fields.
 */
#include "game/shell/analytics/ZVAnalyticsStackwellManager.h"

#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/shell/analytics/sdk/AnalyticsAPI.h"

namespace Scrimlands {
namespace {

constexpr int LOG_HISTORY = 15;

}  // namespace

ZVAnalyticsStackwellManager::ZVAnalyticsStackwellManager(std::string configUrl)
    : m_configUrl(std::move(configUrl)), m_platform(ZVSW::PayloadFactory::DefineDevicePlatform()) {}

bool ZVAnalyticsStackwellManager::InitWithConsent(bool consent) {
    // Withdrawing consent leaves the client and the listener in place; the flag alone stops the
    // forwarding, and a later consent resumes it.
    m_hasConsent = consent;
    return consent && EnsureInitialization();
}

bool ZVAnalyticsStackwellManager::EnsureInitialization() {
    // One return serves two cases: true when already started, which keeps the listener from being
    // added twice, and false when there is no address.
    if (m_isInitialized || m_configUrl.empty()) return m_isInitialized;
    ZVSW::AnalyticsAPI::GetInstance().Initialize(m_configUrl, "", "unspecified", ZVSW::LogLevel::NONE, LOG_HISTORY,
                                                 m_platform);
    App::AnalyticsManager().EventCreated.Add(this, &ZVAnalyticsStackwellManager::OnAnalyticsEventCreated);
    // True means that the client was asked to start. Its configuration arrives later, and screens
    // sent before that are dropped by the client.
    return m_isInitialized = true;
}

void ZVAnalyticsStackwellManager::OnAnalyticsEventCreated(const AnalyticsEvent& event) {
    if (!m_hasConsent || !Init() || event.eventName != AnalyticsEvents::STATE_CHANGE) return;
    const auto state = event.payload.find("state_id");
    if (state != event.payload.end() && state->second.IsString() && !state->second.AsString().empty()) {
        SendScreenEvent(state->second.AsString());
    }
}

void ZVAnalyticsStackwellManager::SendScreenEvent(const std::string& screenName) const {
    const std::string pageId = ToLower(screenName);
    // With platform P, the screen "MainMenu" gives the id "mainmenu" and the name
    // "P|mainmenu|Mainmenu". The name must not be empty, as substr(1) would throw; the listener
    // checks this.
    const std::string pageName =
        fmt::format("{}|{}|{}{}", m_platform, pageId, ToUpper(pageId.substr(0, 1)), pageId.substr(1));
    const std::string locale = App::LocalizationManager().GetCurrentLocale();
    // "pt-BR" gives "pt"; a locale without a hyphen is used whole.
    const std::string language = locale.empty() ? "en" : locale.substr(0, locale.find('-'));
    ZVSW::AnalyticsAPI::GetInstance().Screen(
        pageId, {{"page_name", pageName}, {"page_view_id", pageName}, {"zv_language", language}});
}

}  // namespace Scrimlands
