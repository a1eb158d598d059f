/*
 * Fetches the analytics configuration, checks it and publishes it as an immutable snapshot. An
 * answer passes from AsyncConfigFromURL through Accept to ConfigFromJSON, which merges it over the
 * last accepted document, reads the typed form and swaps it in under a lock. Readers go through
 * Published or Sections and see either the old configuration or the new one, not a mixture. Any
 * failure reports false and leaves the previous configuration in force.
 */
#include "game/shell/analytics/sdk/ConfigurationHandler.h"

#include "engine/Engine.h"
#include "engine/host/Application.h"
#include "engine/serialization/Archive.h"
#include "engine/web/WebRequest.h"
#include "game/shell/analytics/sdk/PayloadFactory.h"
#include "game/shell/analytics/sdk/StackwellLogger.h"

namespace Scrimlands::ZVSW {
namespace {

/// Objects merge member by member; anything else replaces what was there.
engine::Json Merged(engine::Json base, const engine::Json& update) {
    // A null in the update keeps the old value, so an update can't remove a member by setting it
    // to null.
    if (update.IsNull()) return base;
    // Arrays fall under this rule as well: a new "consumers" list replaces the old one whole.
    if (!base.IsObject() || !update.IsObject()) return update;
    // Merging {"b":{"d":3}} into {"a":1,"b":{"c":2}} gives {"a":1,"b":{"c":2,"d":3}}.
    for (const auto& [key, value] : update.AsObject()) base.Set(key, Merged(base[key], value));
    return base;
}

std::string GetOsInfo() {
    const Os os = Os::OfThisDevice();
    // The version is optional; without it the name stands alone, with no trailing space.
    return os.version ? os.name + " " + *os.version : os.name;
}

}  // namespace

void AppMeta::Serialize(engine::Archive& archive) {
    archive("appName", appName)("platform", platform)("env", env);
}

void Transformation::Serialize(engine::Archive& archive) {
    archive("op", op)("path", path)("value", value);
}

void RetryOptions::Serialize(engine::Archive& archive) {
    archive("attempts", attempts);
}

void Options::Serialize(engine::Archive& archive) {
    archive("url", url)("headers", headers)("method", method)("retry", retry);
}

void DefaultValues::Serialize(engine::Archive& archive) {
    archive("app", app)("properties", properties);
}

void Consumer::Serialize(engine::Archive& archive) {
    archive("id", id)("type", type)("transformations", transformations)("options", options);
    archive("defaultValues", defaultValues);
}

void SessionSettings::Serialize(engine::Archive& archive) {
    archive("explicitMaxTTL", explicitMaxTTL)("inactivityTimeout", inactivityTimeout);
}

// The user agent is left out on purpose of the fields read here; GenerateUserAgent fills it in
// after reading.
void Configuration::Serialize(engine::Archive& archive) {
    archive("meta", meta)("consumers", consumers)("session", session);
}

// For an empty address the callback runs before this returns; otherwise it runs when the request
// completes. Callers have to be ready for both.
void ConfigurationHandler::AsyncConfigFromURL(const std::string& url, std::function<void(bool)> done) {
    if (url.empty()) {
        m_logger.LogError("No URL provided");
        done(false);
        return;
    }
    m_logger.LogDebug("Requesting the configuration JSON to: " + url);
    m_request = engine::Engine::Current().Web().Get(url);
    m_logger.LogDebug("Waiting for the response.");
    m_request->OnCompleted.Add(this, [this, done](const engine::WebRequest& request) { done(Accept(request)); });
}

bool ConfigurationHandler::Accept(const engine::WebRequest& request) {
    const engine::HttpAnswer& answer = request.Answer();
    if (answer.result != engine::WebResult::SUCCESS) {
        m_logger.LogError("Error while getting the configuration:\nError: " + answer.error);
        return false;
    }
    // An answer is judged by its status, not by the word "Error" in it, which a sound configuration may hold.
    // The text itself stays out of the log: the consumers' headers may hold keys.
    m_logger.LogDebug("Response retrieved.");
    return ConfigFromJSON(answer.Text());
}

bool ConfigurationHandler::ConfigFromJSON(std::string_view json) {
    m_logger.LogDebug("Trying to parse the configuration json.");
    if (json.empty()) {
        m_logger.LogError("Configuration json is empty. Cannot set configurations");
        return false;
    }
    try {
        // Merged works on a copy, so m_document stays as it was if parsing or a later check fails.
        engine::Json document = Merged(m_document, engine::Json::Parse(json));
        // The merged document is tested, not the answer alone. An update holding just "session"
        // passes when an earlier document supplied "meta" and "consumers", while the first
        // document must hold all three.
        if (document["consumers"].IsNull() || document["meta"].IsNull() || document["session"].IsNull()) {
            m_logger.LogError("Error while parsing the configuration json.");
            return false;
        }
        auto configuration = engine::Read<Configuration>(document);
        m_logger.LogDebug("Parsed successfully.");
        GenerateUserAgent(configuration);
        // Replaced only after the typed read has succeeded, so a document that throws FormatError
        // can't become the base of later merges.
        m_document = std::move(document);
        // The lock covers just the swap of the pointer; parsing is already done, so readers on
        // other threads wait only briefly.
        const std::lock_guard lock(m_lock);
        m_published = std::make_shared<const Configuration>(std::move(configuration));
        return true;
    } catch (const FormatError& error) {
        m_logger.LogError(fmt::format("Error while parsing the configuration json {}", error.what()));
        return false;
    }
}

// An OS "Foo" at version "1.2" with engine version V gives "Foo 1.2 | Engine/V".
void ConfigurationHandler::GenerateUserAgent(Configuration& configuration) const {
    configuration.userAgent = GetOsInfo() + " | Engine/" + engine::Engine::Current().Application().EngineVersion();
    // Written into every consumer's headers, replacing any value that the document gave under the
    // same key. This has to happen before publishing, since the snapshot is const.
    for (Consumer& consumer : configuration.consumers)
        consumer.options.headers[USER_AGENT_KEY] = configuration.userAgent;
    m_logger.LogDebug(configuration.userAgent);
}

// Returns a shared pointer, so a caller keeps its snapshot alive even if a new one is published
// meanwhile.
std::shared_ptr<const Configuration> ConfigurationHandler::Published() const {
    const std::lock_guard lock(m_lock);
    return m_published;
}

// Returns a copy that the caller may change or move from. Before the first successful fetch it
// logs an error and returns an empty configuration, with no consumers and session times of 0.
Configuration ConfigurationHandler::Sections() const {
    if (const auto published = Published()) return *published;
    m_logger.LogError("Configurations not found. Try getting them using AsyncConfigFromURL(URL)");
    return {};
}

}  // namespace Scrimlands::ZVSW
