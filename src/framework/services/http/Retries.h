#pragma once

namespace Tolvex {

namespace RetryTimings {
/// Seconds before each retry.
inline constexpr std::array<float, 6> Standard{0, 0, 1, 3, 5, 10};
}  // namespace RetryTimings

/// Counts retries, and the wait before each. Once the timings are used up, the last one repeats.
class Retries {
public:
    explicit Retries(std::span<const float> timings = RetryTimings::Standard)
        : Retries(static_cast<int>(timings.size()), timings) {}
    Retries(int retries, float timing) : Retries(retries, std::span(&timing, 1)) {}
    Retries(int retries, std::span<const float> timings)
        : m_retriesLeft(retries), m_retryTimings(timings.begin(), timings.end()) {}

    /// Begins the wait before the next retry; false when none is left.
    bool StartRetry();
    /// Called once a frame. True in the frame in which the wait ends.
    bool UpdateTimer();

private:
    int m_retriesLeft;
    std::vector<float> m_retryTimings;
    size_t m_currentIndex = 0;
    std::optional<float> m_timer;
};

}  // namespace Tolvex
