#pragma once

#include <mutex>

#include "game/shell/analytics/sdk/Configuration.h"

namespace engine {
class WebRequest;
}

namespace Scrimlands::ZVSW {

class StackwellLogger;

/// Fetches the configuration on the main thread, and publishes it to any thread.
class ConfigurationHandler : public Object {
public:
    static constexpr char USER_AGENT_KEY[] = "User-Agent";

    explicit ConfigurationHandler(StackwellLogger& logger) : m_logger(logger) {}

    /// Tells `done` whether a configuration was published.
    void AsyncConfigFromURL(const std::string& url, std::function<void(bool)> done);

    /// A later document is merged into the earlier ones. One that fails changes nothing.
    bool ConfigFromJSON(std::string_view json);

    /// Null until one is published.
    std::shared_ptr<const Configuration> Published() const;

    /// Each logs an error and is empty while nothing is published.
    AppMeta GetAppMeta() const { return Sections().meta; }
    std::vector<Consumer> GetConsumers() const { return Sections().consumers; }
    SessionSettings GetSessionSettings() const { return Sections().session; }

private:
    bool Accept(const engine::WebRequest& request);
    void GenerateUserAgent(Configuration& configuration) const;
    Configuration Sections() const;

    StackwellLogger& m_logger;
    Ptr<engine::WebRequest> m_request;
    engine::Json m_document;
    mutable std::mutex m_lock;
    std::shared_ptr<const Configuration> m_published;
};

}  // namespace Scrimlands::ZVSW
