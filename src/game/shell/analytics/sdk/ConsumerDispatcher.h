#pragma once

#include <condition_variable>
#include <thread>

#include "engine/web/Http.h"
#include "game/shell/analytics/sdk/PayloadFactory.h"

namespace Scrimlands::ZVSW {

/// Sends events to one consumer from a thread of its own, one at a time and in order, retrying with growing waits.
/// Destroying it gives up what is still queued, without waiting for the network.
class ConsumerDispatcher {
public:
    static constexpr int DEFAULT_MAX_RETRIES = 5;
    static constexpr int INVALID_PAYLOAD_CODE = 422;
    static constexpr char CONTENT_TYPE_KEY[] = "Content-Type";

    ConsumerDispatcher(Consumer consumer, const PayloadFactory& factory, StackwellLogger& logger,
                       const engine::Time& time);
    ~ConsumerDispatcher();

    void SendOrEnqueue(PayloadData data);

private:
    /// The sending of one event.
    struct TrackableEvent {
        std::string name;
        Payload payload;
        int retryCount = 0;
    };

    void KeepSending(std::stop_token stop);
    void SendPayloadToConsumer(const PayloadData& data, std::stop_token stop);
    /// One attempt. True when the event needs no other.
    bool SendEvent(TrackableEvent& event);
    engine::HttpCall CallFor(const TrackableEvent& event) const;
    /// Waits by the engine's clock.
    void Wait(double seconds, std::stop_token stop);

    const Consumer m_consumer;
    const int m_maxRetries;
    const PayloadFactory& m_factory;
    StackwellLogger& m_logger;
    const engine::Time& m_time;
    engine::HttpClient m_httpClient;

    std::mutex m_lock;
    std::condition_variable_any m_wake;
    std::deque<PayloadData> m_queue;
    std::jthread m_task;
};

}  // namespace Scrimlands::ZVSW
