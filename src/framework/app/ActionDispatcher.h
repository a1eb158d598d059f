#pragma once

namespace Tolvex {

/// Work put off until the start of the next application step.
class ActionDispatcher : public Object {
public:
    /// Refused, with an error in the log, from inside a dispatched action.
    void AddAction(Action action);
    /// Runs the actions in order. One that throws is reported and does not stop the others.
    void Dispatch();

private:
    std::vector<Action> m_actions;
    bool m_dispatching = false;
};

}  // namespace Tolvex
