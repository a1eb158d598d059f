#pragma once

#include <mutex>

#include "engine/log/Log.h"

namespace Testing {

/// Records the log for as long as it exists.
class LogCapture {
public:
    /// How many lines contain `text`, at one level or at any.
    int Count(std::string_view text, std::optional<engine::LogLevel> level = {}) const {
        const std::lock_guard lock(m_mutex);
        return std::ranges::count_if(m_lines, [&](const Line& line) {
            return level.value_or(line.level) == line.level && line.text.find(text) != std::string::npos;
        });
    }

    bool Contains(std::string_view text, std::optional<engine::LogLevel> level = {}) const {
        return Count(text, level) > 0;
    }

    /// The lines of `minimum` level and above, one a line.
    std::string Text(engine::LogLevel minimum = engine::LogLevel::INFO) const {
        const std::lock_guard lock(m_mutex);
        std::string text;
        for (const Line& line : m_lines) {
            if (line.level >= minimum) text += line.text + '\n';
        }
        return text;
    }

    void Clear() {
        const std::lock_guard lock(m_mutex);
        m_lines.clear();
    }

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
    engine::LogSink m_sink{[this](engine::LogLevel level, std::string_view text) {
        const std::lock_guard lock(m_mutex);
        m_lines.push_back({level, std::string(text)});
    }};
};

}  // namespace Testing
