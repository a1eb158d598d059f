/*
 * Declares the log and its entries: the four logging calls differ only in the type that they hand
 * to `AddLog`, and readers get copies of the history.
 */
#pragma once

#include <mutex>

#include "engine/time/Time.h"

namespace Scrimlands::ZVSW {

enum class LogType { NONE, INFO, WARNING, ERROR, DEBUG };
// INFO holds back only debug messages, so warnings and errors pass at both INFO and DEBUG. NONE
// drops everything, errors included.
enum class LogLevel { NONE, INFO, DEBUG };

struct StackwellLog {
    LogType logType = LogType::NONE;
    std::string logMessage;
    engine::DateTime timeStamp = engine::MIN_DATE_TIME;
};

/// The analytics library's own log: it keeps the latest entries, and echoes each to the engine's. Safe on any thread.
class StackwellLogger {
public:
    // Holds until `Initialize` sets another limit.
    static constexpr int DEFAULT_MAX_LOGS = 10;

    // Keeps a reference, so the clock must outlive the logger.
    explicit StackwellLogger(const engine::Time& time) : m_time(time) {}

    /// A second call starts afresh.
    void Initialize(LogLevel level, int maxSavedLogs);
    // Applies to later messages only. What is in the history stays.
    void SetLogLevel(LogLevel level);

    void LogInfo(std::string message) { AddLog(LogType::INFO, std::move(message)); }
    void LogWarning(std::string message) { AddLog(LogType::WARNING, std::move(message)); }
    void LogError(std::string message) { AddLog(LogType::ERROR, std::move(message)); }
    void LogDebug(std::string message) { AddLog(LogType::DEBUG, std::move(message)); }

    /// Oldest first.
    std::vector<StackwellLog> GetAllLogs() const;
    std::vector<StackwellLog> GetLogsByType(LogType type) const;
    void ClearLogs();

private:
    void AddLog(LogType type, std::string message);
    static void LogToConsole(LogType type, std::string_view message);

    const engine::Time& m_time;
    // Guards all the members below, and is mutable so that the const readers can lock it.
    mutable std::mutex m_lock;
    std::deque<StackwellLog> m_logHistory;
    size_t m_maxLogHistory = DEFAULT_MAX_LOGS;
    LogLevel m_logLevel = LogLevel::NONE;
    bool m_isInitialized = false;
};

}  // namespace Scrimlands::ZVSW
