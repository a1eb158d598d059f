/*
 * Runs the client side of the Stackwell analytics service. Initialize fetches the configuration,
 * and once it arrives Start builds the session, the payload factory and the dispatcher in that
 * order. Track and Screen then hand properties to the dispatcher, which gives them to one
 * ConsumerDispatcher per configured consumer. The existence of the dispatcher is what counts as
 * being initialized, so events before it are dropped. Update fetches again but applies only the
 * session's time settings.
 */
#include "game/shell/analytics/sdk/AnalyticsAPI.h"

#include "engine/Engine.h"
#include "engine/host/Application.h"
#include "engine/log/Log.h"
#include "game/shell/analytics/sdk/ConfigurationHandler.h"
#include "game/shell/analytics/sdk/ConsumerDispatcher.h"

namespace Scrimlands::ZVSW {
namespace {

constexpr char LOG_NOT_INITIALIZED[] = "Stackwell not initialized. Call Initialize().";

Ptr<AnalyticsAPI> g_instance;

engine::Time& Clock() {
    return engine::Engine::Current().Time();
}

}  // namespace

TrackEventDispatcher::TrackEventDispatcher(const ConfigurationHandler& configuration, const PayloadFactory& factory,
                                           StackwellLogger& logger) {
    for (Consumer& consumer : configuration.GetConsumers()) {
        // Each consumer gets its own dispatcher, which takes over the consumer's description. The
        // factory, the logger and the clock are shared between them.
        m_consumerDispatchers.push_back(
            std::make_unique<ConsumerDispatcher>(std::move(consumer), factory, logger, Clock()));
    }
    logger.LogInfo("TrackEventDispatcher initialized. App Name: " + configuration.GetAppMeta().appName);
}

TrackEventDispatcher::~TrackEventDispatcher() = default;

void TrackEventDispatcher::TrackEvent(Properties properties) {
    // The message id is generated once, before the loop, so all consumers receive the same event
    // under the same id.
    const PayloadData data{std::move(properties), PayloadFactory::GenerateMessageID()};
    for (const auto& dispatcher : m_consumerDispatchers) dispatcher->SendOrEnqueue(data);
}

AnalyticsAPI& AnalyticsAPI::GetInstance() {
    if (!g_instance) {
        g_instance = New<AnalyticsAPI>();
        // Attached together with the creation, so each instance has one quit handler. After
        // Shutdown has cleared the pointer, another call here would create a new, uninitialized
        // client.
        engine::Engine::Current().Application().OnQuit.Add(g_instance, &AnalyticsAPI::Shutdown);
    }
    return *g_instance;
}

// The logger is declared first because the session and the configuration handler are both
// constructed with it.
AnalyticsAPI::AnalyticsAPI()
    : m_logger(Clock()),
      m_session(m_logger, Clock(), engine::Engine::Current().Application().PersistentDataPath()),
      m_configHandler(New<ConfigurationHandler>(m_logger)) {}

AnalyticsAPI::~AnalyticsAPI() = default;

void AnalyticsAPI::Shutdown() {
    // The dispatcher goes first, since its threads use the other members. The global pointer goes
    // last: clearing it may release this object, so no member may be touched afterwards.
    m_eventDispatcher = nullptr;
    m_configHandler = nullptr;
    g_instance = nullptr;
}

void AnalyticsAPI::Initialize(const std::string& configUrl, std::string appVersion, std::string appBuildNumber,
                              LogLevel debugLevel, int maxLogHistory, std::string devicePlatform) {
    if (IsInitialized()) return m_logger.LogWarning("Stackwell already initialized. Did you meant Update()?");
    // The logger is set up before the address is checked, so that the error below already follows
    // the requested level and history.
    m_logger.Initialize(debugLevel, maxLogHistory);
    if (configUrl.empty()) return m_logger.LogError("No URL provided. Cannot initialize.");

    m_logger.LogInfo("Initialization started. Configuration URL: " + configUrl);
    m_configUrl = configUrl;
    m_configHandler->AsyncConfigFromURL(
        configUrl, Bind(this, [=, this](bool fetched) {
            if (fetched) return Start(appVersion, appBuildNumber, devicePlatform);
            m_logger.LogError("Error while initializing the Stackwell. Configuration failed. SDK not initialized.");
        }));
}

void AnalyticsAPI::Start(const std::string& appVersion, const std::string& appBuildNumber,
                         const std::string& devicePlatform) {
    m_logger.LogInfo("Configuration set correctly. App Name: " + m_configHandler->GetAppMeta().appName);
    m_session.Initialize(m_configHandler->GetSessionSettings());
    m_payloadFactory.emplace(*m_configHandler, m_session, appVersion, appBuildNumber, devicePlatform);
    // Must stay the last step: it makes IsInitialized true, and it needs the factory made above,
    // which in turn needs the session.
    m_eventDispatcher = std::make_unique<TrackEventDispatcher>(*m_configHandler, *m_payloadFactory, m_logger);
}

void AnalyticsAPI::Update(const std::string& newUrl) {
    if (!CheckInitialized()) return;
    if (newUrl.empty()) return m_logger.LogError("No URL provided. Cannot update with the new url.");
    // Stored before the other overload tests for a running update, so an address given during a
    // fetch is kept for the next Update.
    m_configUrl = newUrl;
    Update();
}

void AnalyticsAPI::Update() {
    if (!CheckInitialized()) return;
    if (m_isUpdating) return m_logger.LogWarning("Configuration already updating. Ignoring instruction.");
    m_logger.LogInfo("Configuration update started.");
    // Set before the request, because the handler can call back before it returns, as it does for
    // an empty address. Setting it afterwards would undo the reset in FinishUpdate and block later
    // updates.
    m_isUpdating = true;
    m_configHandler->AsyncConfigFromURL(m_configUrl, Bind(this, &AnalyticsAPI::FinishUpdate));
}

void AnalyticsAPI::FinishUpdate(bool fetched) {
    // Cleared on failure too, otherwise one failed fetch would make Update refuse every later
    // call.
    m_isUpdating = false;
    if (!fetched) return m_logger.LogWarning("Failed to update the app configuration.");
    m_logger.LogInfo("Correctly updated the app configuration.");
    m_session.ChangeTimeSettings(m_configHandler->GetSessionSettings());
}

void AnalyticsAPI::Track(std::string eventName, Properties properties) {
    if (!CheckInitialized()) return;
    properties.Set("event_name", std::move(eventName));
    m_eventDispatcher->TrackEvent(std::move(properties));
}

void AnalyticsAPI::Screen(std::string pageId, Properties properties) {
    properties.Set("event_name", SCREEN_EVENT_NAME);
    properties.Set("page_id", std::move(pageId));
    Track(SCREEN_EVENT_NAME, std::move(properties));
}

bool AnalyticsAPI::CheckInitialized() const {
    // Reported through the engine's log and not through m_logger, so GetLogs doesn't show it.
    if (!IsInitialized()) engine::LogError("StackwellSDK not initialized. Try calling Initilize().");
    return IsInitialized();
}

void AnalyticsAPI::SetLogLevel(LogLevel debugLevel) {
    if (!IsInitialized()) return engine::LogError(LOG_NOT_INITIALIZED);
    m_logger.SetLogLevel(debugLevel);
}

std::vector<StackwellLog> AnalyticsAPI::GetLogs() const {
    // Being uninitialized is reported but doesn't stop the call, so the messages of a failed start
    // can still be read. SetLogLevel, by contrast, returns without effect.
    if (!IsInitialized()) engine::LogError(LOG_NOT_INITIALIZED);
    return m_logger.GetAllLogs();
}

std::vector<StackwellLog> AnalyticsAPI::GetLogsByType(LogType logType) {
    if (!IsInitialized()) m_logger.LogError(LOG_NOT_INITIALIZED);
    return m_logger.GetLogsByType(logType);
}

}  // namespace Scrimlands::ZVSW
