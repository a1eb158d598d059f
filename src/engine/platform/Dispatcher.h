#pragma once

#include <mutex>

namespace engine {

/// Runs work on the main thread in a later update, in the order of its posting.
class Dispatcher {
public:
    /// Safe on any thread, as long as `work` holds no `Ptr`, `Weak` or bound callback there.
    void Post(Action work, float delaySeconds = 0);

    /// Once a frame, with its unscaled length. What is posted meanwhile waits for the next.
    void Update(float seconds);

private:
    struct Entry {
        Action work;
        float secondsLeft;
    };

    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

}  // namespace engine
