#pragma once

#include "game/shell/analytics/sdk/PayloadFactory.h"
#include "game/shell/analytics/sdk/Session.h"
#include "game/shell/analytics/sdk/StackwellLogger.h"

namespace Scrimlands::ZVSW {

class ConsumerDispatcher;

/// Fans each event out to the senders of the configured consumers.
class TrackEventDispatcher {
public:
    TrackEventDispatcher(const ConfigurationHandler& configuration, const PayloadFactory& factory,
                         StackwellLogger& logger);
    ~TrackEventDispatcher();

    void TrackEvent(Properties properties);

private:
    std::vector<std::unique_ptr<ConsumerDispatcher>> m_consumerDispatchers;
};

/// The client of the publisher's analytics service. Used on the main thread, where its calls only enqueue.
class AnalyticsAPI : public Object {
public:
    static constexpr char SCREEN_EVENT_NAME[] = "page_view";

    /// It outlasts a restart of the application, and ends with the engine.
    static AnalyticsAPI& GetInstance();

    AnalyticsAPI();
    ~AnalyticsAPI() override;

    /// Fetches the configuration. Events are dropped until `IsInitialized`.
    void Initialize(const std::string& configUrl, std::string appVersion, std::string appBuildNumber,
                    LogLevel debugLevel, int maxLogHistory, std::string devicePlatform);
    bool IsInitialized() const { return m_eventDispatcher != nullptr; }
    bool IsSessionInitialized() const { return m_session.IsInitialized(); }

    /// Fetches the configuration again, for its session rules. The senders keep their consumers.
    void Update();
    void Update(const std::string& newUrl);
    bool IsUpdating() const { return m_isUpdating; }

    void Track(std::string eventName, Properties properties = {});
    void Screen(std::string pageId, Properties properties = {});

    void SetLogLevel(LogLevel debugLevel);
    std::vector<StackwellLog> GetLogs() const;
    std::vector<StackwellLog> GetLogsByType(LogType logType);
    void ClearLogs() { m_logger.ClearLogs(); }

private:
    void Start(const std::string& appVersion, const std::string& appBuildNumber, const std::string& devicePlatform);
    void FinishUpdate(bool fetched);
    bool CheckInitialized() const;
    void Shutdown();

    StackwellLogger m_logger;
    Session m_session;
    Ptr<ConfigurationHandler> m_configHandler;
    std::string m_configUrl;
    bool m_isUpdating = false;
    std::optional<PayloadFactory> m_payloadFactory;
    std::unique_ptr<TrackEventDispatcher> m_eventDispatcher;  // last: its threads use the rest
};

}  // namespace Scrimlands::ZVSW
