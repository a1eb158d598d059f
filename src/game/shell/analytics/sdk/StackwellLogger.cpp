/*
 * All messages go through `AddLog`, which filters them by level, keeps them in a bounded history
 * and echoes them to the engine's log. Messages that come before `Initialize` are lost, and
 * complaints about that go straight to the engine's log.
 */
#include "game/shell/analytics/sdk/StackwellLogger.h"

#include "engine/log/Log.h"
#include "engine/serialization/EnumNames.h"

namespace Scrimlands::ZVSW {

ENUM_NAMES(LogType, NONE, INFO, WARNING, ERROR, DEBUG)

void StackwellLogger::Initialize(LogLevel level, int maxSavedLogs) {
    const std::lock_guard lock(m_lock);
    m_logLevel = level;
    // A negative limit would turn into a huge one as a `size_t`.
    m_maxLogHistory = std::max(maxSavedLogs, 0);
    m_logHistory.clear();
    m_isInitialized = true;
}

void StackwellLogger::SetLogLevel(LogLevel level) {
    const std::lock_guard lock(m_lock);
    m_logLevel = level;
}

void StackwellLogger::AddLog(LogType type, std::string message) {
    {
        const std::lock_guard lock(m_lock);
        // Tested first, so that unwanted debug messages don't raise the complaint below.
        if (type == LogType::DEBUG && m_logLevel != LogLevel::DEBUG) return;
        if (!m_isInitialized) {
            engine::LogError("Can't add new log. Stackwell Logger not initialized. Call Initialize()");
        }
        if (!m_isInitialized || m_logLevel == LogLevel::NONE) return;
        m_logHistory.push_back({type, message, m_time.UtcNow()});
        // Removing one is enough, as the limit changes only when the history is emptied. With a
        // limit of 0 an entry leaves at once, but is still echoed.
        if (m_logHistory.size() > m_maxLogHistory) m_logHistory.pop_front();
    }
    // Done after the lock is released, so a slow write holds up no other thread. Lines of several
    // threads may thus differ in order from the history.
    LogToConsole(type, message);
}

void StackwellLogger::LogToConsole(LogType type, std::string_view message) {
    // Debug messages share the engine's info level, and only the tag in the text tells them apart.
    const engine::LogLevel level = type == LogType::ERROR     ? engine::LogLevel::ERROR
                                   : type == LogType::WARNING ? engine::LogLevel::WARNING
                                                              : engine::LogLevel::INFO;
    engine::WriteLog(level, fmt::format("[{}] {}", engine::EnumName(type), message));
}

std::vector<StackwellLog> StackwellLogger::GetAllLogs() const {
    const std::lock_guard lock(m_lock);
    if (!m_isInitialized) engine::LogError("StackwellLogger is not initialized. Call Initialize()");
    return {m_logHistory.begin(), m_logHistory.end()};
}

std::vector<StackwellLog> StackwellLogger::GetLogsByType(LogType type) const {
    // `GetAllLogs` takes the lock itself, so taking it here as well would hang.
    std::vector<StackwellLog> logs = GetAllLogs();
    std::erase_if(logs, [type](const StackwellLog& log) { return log.logType != type; });
    return logs;
}

void StackwellLogger::ClearLogs() {
    const std::lock_guard lock(m_lock);
    m_logHistory.clear();
}

}  // namespace Scrimlands::ZVSW
