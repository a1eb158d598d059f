#pragma once

#include <mutex>
#include <random>

#include "engine/time/Time.h"
#include "game/shell/analytics/sdk/Configuration.h"

namespace Scrimlands::ZVSW {

class StackwellLogger;

/// The id that ties events together. It outlasts the process in a file, and is renewed after a pause or when it is
/// old. Safe on any thread.
class Session {
public:
    static constexpr char SAVED_FILENAME[] = "zvsw.sessionid";
    static constexpr int DEFAULT_INACTIVITY_TIMEOUT = 1'800'000;
    static constexpr int DEFAULT_LIFETIME_DURATION = 12'600'000;

    Session(StackwellLogger& logger, const engine::Time& time, const std::filesystem::path& folder);

    /// Loads the stored session, or starts one. A negative setting gives way to its default.
    void Initialize(SessionSettings settings = {DEFAULT_LIFETIME_DURATION, DEFAULT_INACTIVITY_TIMEOUT});
    bool IsInitialized() const;

    /// Counts as activity.
    std::string GetSessionID();

    /// A negative setting keeps the old one.
    void ChangeTimeSettings(SessionSettings settings);

private:
    bool CheckInitialized() const;
    bool LoadSessionID();
    void SaveSessionID() const;
    bool ShouldGenerateNewSessionID() const;
    void GenerateNewSessionID();
    int64_t Now() const { return engine::ToUnixMilliseconds(m_time.UtcNow()); }

    StackwellLogger& m_logger;
    const engine::Time& m_time;
    const std::filesystem::path m_savedPath;

    mutable std::mutex m_lock;
    bool m_isInitialized = false;
    SessionSettings m_settings;
    std::string m_sessionId;
    int64_t m_sessionIdStartTime = 0;
    int64_t m_lastRecordedTime = 0;
    std::mt19937 m_random{std::random_device()()};
};

}  // namespace Scrimlands::ZVSW
