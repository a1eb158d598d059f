#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Scrimlands::Hardening {

/// Stands between the game and its backend on a free loopback port, and spoils a share of the answers. Each request
/// is passed on in full before its answer is spoilt, so that the backend has done what it asked.
///
/// Which answers are spoilt, and how, follows from the seed, the method and path of a request, and how often the same
/// request has come before: it does not depend on the order in which requests that run side by side arrive.
class FaultyRelay {
public:
    enum class Fault {
        NONE,
        /// The connection is closed without an answer.
        DROP,
        /// The answer comes late.
        DELAY,
        /// Half of the answer comes, then the connection is closed.
        CUT,
        /// The answer becomes a 503.
        UNAVAILABLE,
        /// Bytes of the answer's body are changed.
        SCRAMBLE,
    };

    struct Options {
        /// "http://127.0.0.1:PORT" of the backend.
        std::string target;
        uint32_t seed = 1;
        /// The share of answers that are spoilt.
        double rate = 0.1;
        /// The faults that are drawn from, each as likely as the others.
        std::vector<Fault> faults{Fault::DROP, Fault::DELAY, Fault::CUT, Fault::UNAVAILABLE};
        std::chrono::milliseconds delay{1500};
        /// When set, only the answers to requests of this path are spoilt.
        std::string path;
    };

    explicit FaultyRelay(Options options);
    FaultyRelay(const FaultyRelay&) = delete;
    /// Ends every connection, and waits for their threads.
    ~FaultyRelay();

    /// "http://127.0.0.1:PORT".
    const std::string& Url() const { return m_url; }

    /// Whether to spoil answers at all, from now on.
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    /// How many answers each fault has spoilt so far, and how many have been passed on in all.
    std::map<Fault, int> Counts() const;
    int Answers() const;

    static std::string_view Name(Fault fault);

private:
    struct Connection;

    void Accept();
    void Serve(int client);
    Fault Choose(std::string_view method, std::string_view path);

    Options m_options;
    std::string m_url;
    int m_listener = -1;
    int m_targetPort = 0;
    std::atomic<bool> m_stopping = false;
    std::atomic<bool> m_enabled = true;

    mutable std::mutex m_mutex;
    std::map<std::string, int> m_seen;
    std::map<Fault, int> m_counts;
    int m_answers = 0;
    std::vector<int> m_open;
    /// The connections' threads that have not ended.
    int m_serving = 0;
    std::condition_variable m_ended;
    std::jthread m_acceptor;
};

}  // namespace Scrimlands::Hardening
