/*
 * Each event waits in a queue until the one worker thread takes it, builds its payload and posts
 * it until it is accepted, refused for good or out of retries. The payload is built when the event
 * leaves the queue, so its session id and creation time date from then. `m_lock` guards the queue
 * and is free during a send. The stop token runs through the whole path, so that every wait and
 * retry can end early.
 */
#include "game/shell/analytics/sdk/ConsumerDispatcher.h"

#include "game/shell/analytics/sdk/StackwellLogger.h"

namespace Scrimlands::ZVSW {
namespace {

constexpr float REQUEST_TIMEOUT_SECONDS = 100;
constexpr std::chrono::milliseconds CLOCK_POLL_INTERVAL{50};

}  // namespace

// The retry count is read from `m_consumer`, since the parameter has been moved from by then.
// `m_task` is declared last, so the thread starts when all that it uses exists.
ConsumerDispatcher::ConsumerDispatcher(Consumer consumer, const PayloadFactory& factory, StackwellLogger& logger,
                                       const engine::Time& time)
    : m_consumer(std::move(consumer)),
      m_maxRetries(m_consumer.options.retry ? m_consumer.options.retry->attempts : DEFAULT_MAX_RETRIES),
      m_factory(factory),
      m_logger(logger),
      m_time(time),
      m_task(std::bind_front(&ConsumerDispatcher::KeepSending, this)) {}

// The stop is requested before the abort, so that the worker finds it when the aborted send
// returns, and does not retry. The join comes with the destruction of `m_task`, before that of the
// queue and the lock.
ConsumerDispatcher::~ConsumerDispatcher() {
    m_task.request_stop();
    m_httpClient.Abort();
}

void ConsumerDispatcher::SendOrEnqueue(PayloadData data) {
    const std::lock_guard lock(m_lock);
    m_queue.push_back(std::move(data));
    m_wake.notify_one();
}

void ConsumerDispatcher::KeepSending(std::stop_token stop) {
    std::unique_lock lock(m_lock);
    // The wait also returns true on a stop if events are still queued, hence the second test.
    while (m_wake.wait(lock, stop, [this] { return !m_queue.empty(); }) && !stop.stop_requested()) {
        const PayloadData data = std::move(m_queue.front());
        m_queue.pop_front();
        // `Wait` locks the same mutex, which is not recursive, so sending with the lock held would
        // hang. It would also block `SendOrEnqueue` for the length of a request.
        lock.unlock();
        SendPayloadToConsumer(data, stop);
        lock.lock();
    }
}

void ConsumerDispatcher::SendPayloadToConsumer(const PayloadData& data, std::stop_token stop) {
    // Built once, so that all attempts share the message id and the creation time.
    TrackableEvent event{data.messageId, m_factory.CreatePayload(data)};
    m_logger.LogDebug(fmt::format("[TrackEvent][{}] Sending to consumer={}", event.name, m_consumer.id));
    event.payload.ApplyConsumerValues(m_consumer, m_logger);

    while (!stop.stop_requested() && !SendEvent(event)) {
        // The wait uses the count before it grows. With 5 retries, the posts are followed by waits
        // of 1, 2, 4, 8 and 16 seconds, and the sixth call of `SendEvent` gives up without
        // posting.
        const double wait = std::exp2(event.retryCount++);
        m_logger.LogWarning(
            fmt::format("[SendEvent][{}] failed to send the event. Will wait for {}s to retry. Retry #{}.", event.name,
                        wait, event.retryCount));
        Wait(wait, stop);
    }
    m_logger.LogDebug(fmt::format("[TrackEvent][{}] end", event.name));
}

bool ConsumerDispatcher::SendEvent(TrackableEvent& event) {
    const std::string prefix = fmt::format("[SendEvent][{}] ", event.name);
    // Giving up returns true as well, which ends the loop and lets the next event go.
    if (event.retryCount >= m_maxRetries) {
        m_logger.LogError(
            fmt::format("{}max number of retries reached. retries = {} of {}", prefix, event.retryCount, m_maxRetries));
        m_logger.LogDebug(prefix + "Payload that failed to be sent: " + event.payload.ToJson());
        return true;
    }

    event.payload.sentAt = m_factory.GenerateCurrentTimestamp();
    const engine::HttpAnswer answer = m_httpClient.Send(CallFor(event));
    if (answer.status / 100 == 2) {
        m_logger.LogDebug(fmt::format("{}success. Response={}", prefix, answer.Text()));
        return true;
    }
    // The same body would be refused again, so the event is dropped at once.
    if (answer.status == INVALID_PAYLOAD_CODE) {
        m_logger.LogError(fmt::format("{}validation failed. Response={}", prefix, answer.Text()));
        return true;
    }
    if (answer.status == 0) {
        m_logger.LogError(prefix + "Caught exception while trying to send the event.   Ex= " + answer.error);
    } else {
        m_logger.LogDebug(fmt::format("{}failed to send the event.  statusCode = {}", prefix, answer.status));
    }
    return false;
}

engine::HttpCall ConsumerDispatcher::CallFor(const TrackableEvent& event) const {
    engine::HttpHeaders headers(m_consumer.options.headers.begin(), m_consumer.options.headers.end());
    // The default goes into this call's copy of the headers, so the warning comes back with each
    // attempt.
    if (!engine::FindHeader(headers, CONTENT_TYPE_KEY)) {
        m_logger.LogWarning(
            fmt::format("[SendEvent][{}] Consumer does not have content type. using default json", event.name));
        headers.emplace_back(CONTENT_TYPE_KEY, "application/json");
    }
    return {"POST", m_consumer.options.url, std::move(headers), ToBytes(event.payload.ToJson()),
            REQUEST_TIMEOUT_SECONDS};
}

void ConsumerDispatcher::Wait(double seconds, std::stop_token stop) {
    const double until = m_time.RealtimeSinceStartup() + seconds;
    const auto isOver = [&] { return m_time.RealtimeSinceStartup() >= until; };
    std::unique_lock lock(m_lock);
    // A condition variable can't follow the engine's clock, so the clock is read again at each
    // interval. An event queued meanwhile may wake this wait, but is not missed: `KeepSending`
    // looks at the queue before it sleeps.
    while (!stop.stop_requested() && !m_wake.wait_for(lock, stop, CLOCK_POLL_INTERVAL, isOver)) {
    }
}

}  // namespace Scrimlands::ZVSW
