#pragma once

#include <csignal>

namespace engine {

/// While it exists, SIGINT and SIGTERM ask for a clean exit. A second one of a kind ends the process at once.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    bool Received() const;

private:
    struct sigaction m_previousInterrupt {};
    struct sigaction m_previousTerminate {};
};

}  // namespace engine
