/*
 * Keeps a process-wide list of sinks, each entered by its constructor and removed by its
 * destructor, under one mutex.
 */
#include "engine/log/Log.h"

#include <mutex>

namespace engine {
namespace {

struct Receivers {
    std::mutex mutex;
    std::vector<const LogSink::Receiver*> list;
};

// Built at first use, so a sink that is itself a global can register at any time.
Receivers& AllReceivers() {
    static Receivers receivers;
    return receivers;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    auto& receivers = AllReceivers();
    // Held during the calls: a receiver that logged would lock the same mutex again, and a sink's
    // destructor waits for a running call.
    const std::lock_guard lock(receivers.mutex);
    for (const auto* receiver : receivers.list) (*receiver)(level, line);
}

LogSink::LogSink(Receiver receiver) : m_receiver(std::move(receiver)) {
    auto& receivers = AllReceivers();
    const std::lock_guard lock(receivers.mutex);
    receivers.list.push_back(&m_receiver);
}

LogSink::~LogSink() {
    auto& receivers = AllReceivers();
    const std::lock_guard lock(receivers.mutex);
    std::erase(receivers.list, &m_receiver);
}

}  // namespace engine
