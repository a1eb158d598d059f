/*
 * Queues work from several threads under a mutex and runs it once its delay has elapsed.
 */
#include "engine/platform/Dispatcher.h"

namespace engine {

void Dispatcher::Post(Action work, float delaySeconds) {
    const std::lock_guard lock(m_mutex);
    m_entries.push_back({std::move(work), delaySeconds});
}

void Dispatcher::Update(float seconds) {
    std::vector<Action> due;
    {
        const std::lock_guard lock(m_mutex);
        for (Entry& entry : std::exchange(m_entries, {})) {
            entry.secondsLeft -= seconds;
            if (entry.secondsLeft > 0) {
                m_entries.push_back(std::move(entry));
            } else if (entry.work) {
                due.push_back(std::move(entry.work));
            }
        }
    }
    // Run after the lock is released, since work that calls `Post` would otherwise lock the same
    // non-recursive mutex again.
    for (const Action& work : due) RunGuarded("an outside service's callback", work);
}

}  // namespace engine
