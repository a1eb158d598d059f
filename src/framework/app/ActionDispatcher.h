#pragma once

namespace Tolvex {

/// Work put off until the start of the next application step.
class ActionDispatcher : public Object {
public:
    /// Refused, with an error in the log, from inside a dispatched action.
    void AddAction(Action action);
    /// Whether the queued actions are running now, when `AddAction` refuses.
    bool IsDispatching() const { return m_dispatching; }
    /// Runs the actions in order. One that throws is reported and does not stop the others.
    void Dispatch();

private:
    std::vector<Action> m_actions;
    bool m_dispatching = false;
};

}  // namespace Tolvex
