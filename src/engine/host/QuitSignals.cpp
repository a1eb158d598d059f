/*
 * Turns SIGINT and SIGTERM into a flag that the program polls, and puts the former handlers back
 * on destruction.
 */
#include "engine/host/QuitSignals.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> g_received = false;

}  // namespace

QuitSignals::QuitSignals() {
    // Reset before the handlers are installed, so that a signal arriving in between is not lost.
    g_received = false;
    struct sigaction action {};
    action.sa_handler = [](int) { g_received = true; };
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    sigaction(SIGINT, &action, &m_previousInterrupt);
    sigaction(SIGTERM, &action, &m_previousTerminate);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &m_previousInterrupt, nullptr);
    sigaction(SIGTERM, &m_previousTerminate, nullptr);
}

bool QuitSignals::Received() const {
    return g_received;
}

}  // namespace engine
