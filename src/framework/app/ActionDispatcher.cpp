/*
 * Queues actions and runs them as one batch, with a flag that closes the queue meanwhile.
 */
#include "framework/app/ActionDispatcher.h"

#include "framework/app/Log.h"

namespace Tolvex {

void ActionDispatcher::AddAction(Action action) {
    if (m_dispatching) {
        Log::Error("Failed to add action to dispatcher. Cannot add action from dispatched actions.");
        return;
    }
    m_actions.push_back(std::move(action));
}

void ActionDispatcher::Dispatch() {
    m_dispatching = true;
    // The queue is emptied before the first action runs, so each action is run once.
    for (const Action& action : std::exchange(m_actions, {})) RunGuarded("a dispatched action", action);
    m_dispatching = false;
}

}  // namespace Tolvex
