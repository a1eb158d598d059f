#pragma once

namespace engine {

enum class LogLevel { INFO, WARNING, ERROR };

/// The process's log, safe on any thread. A line goes to every sink; with none, it is dropped.
void WriteLog(LogLevel level, std::string_view line);

inline void LogInfo(std::string_view line) {
    WriteLog(LogLevel::INFO, line);
}

inline void LogWarning(std::string_view line) {
    WriteLog(LogLevel::WARNING, line);
}

inline void LogError(std::string_view line) {
    WriteLog(LogLevel::ERROR, line);
}

/// Receives every line of the log for as long as it exists. Calls never overlap, and must not log.
class LogSink {
public:
    using Receiver = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Receiver receiver);
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink();

private:
    Receiver m_receiver;
};

}  // namespace engine
