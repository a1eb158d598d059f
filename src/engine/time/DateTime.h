#pragma once

namespace engine {

using TimeSpan = std::chrono::milliseconds;

/// A moment in UTC. The default is the Unix epoch.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// The first moment of the year 1, earlier than anything that happens.
inline constexpr DateTime MIN_DATE_TIME{TimeSpan(-62'135'596'800'000)};

constexpr DateTime FromUnixMilliseconds(int64_t milliseconds) {
    return DateTime(TimeSpan(milliseconds));
}

constexpr int64_t ToUnixMilliseconds(DateTime time) {
    return time.time_since_epoch().count();
}

constexpr double TotalSeconds(TimeSpan span) {
    return span.count() / 1000.0;
}

constexpr TimeSpan FromSeconds(double seconds) {
    return TimeSpan(static_cast<int64_t>(seconds * 1000 + (seconds < 0 ? -0.5 : 0.5)));
}

/// As in "2026-03-01T12:30:00Z", with milliseconds when there are any.
std::string ToIso8601(DateTime time);

/// Reads a date with an optional time, fraction and offset. Without an offset the time is UTC.
std::optional<DateTime> ParseIso8601(std::string_view text);

}  // namespace engine
