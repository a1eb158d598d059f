#pragma once

#include "ui/core/runtime/Updatable.h"

namespace Tolvex {

class State;

/// Holds and owns at most one current state. A state may leave, or be replaced, from inside any of its own steps.
class StateMachine : public Object {
public:
    /// The owner is the state whose sub-states run here; the top-level machines have none.
    explicit StateMachine(State* ownerState = nullptr);

    State* OwnerState() const { return m_ownerState.Get(); }
    State* CurrentState() const { return m_currentState.Get(); }

    /// Exits the current state, or else unfocuses the owner; then enters and focuses the new one.
    void ChangeState(Ptr<State> newState);
    void ExitCurrentState();
    /// Exits the current state, and gives the focus back to the owner.
    void ReturnOwnerState();
    /// Executes the current state.
    void Update();
    void Destroy() { ExitCurrentState(); }

    /// The name of its class.
    std::string ToString() const;

private:
    Weak<State> m_ownerState;
    Ptr<State> m_currentState;
};

/// One stage of the application's flow, with at most one sub-state. Once left, it dies unless someone still holds it,
/// and then it may be entered again. An override of a step calls the base's.
class State : public Object {
public:
    /// A state with an id is reported to the analytics when it is entered.
    virtual std::optional<std::string> GetStateIDForAnalytics() const { return std::nullopt; }
    /// What a `StateTree` waits for.
    virtual bool IsDone() const { return false; }
    virtual void SetDone(bool /*done*/) {}

    bool IsEntered() const { return m_isEntered; }
    /// The machine in which it is current; null while it is not entered.
    Tolvex::StateMachine* StateMachine() const { return m_stateMachine.Get(); }
    State* ParentState() const { return m_parentState.Get(); }
    State* SubState() const { return m_subStateMachine->CurrentState(); }
    /// The deepest current sub-state, or this state.
    State& ActiveState();
    /// The topmost ancestor, or this state.
    State& RootState();

    void ChangeSubState(Ptr<State> state) { m_subStateMachine->ChangeState(std::move(state)); }
    void ExitSubState() { m_subStateMachine->ReturnOwnerState(); }
    /// Leaves this state, and gives the focus back to its parent.
    void Exit();

    /// Runs a step after a wait, unless the state is left first: `After(0.5f, Bind(this, &PlayState::StartPhysics))`.
    /// Keep the task only to end it sooner.
    Ptr<Task> After(float seconds, Task::Work step, TimeMode timeMode = TimeMode::REALTIME);

    /// The name of its class.
    std::string ToString() const;

protected:
    State();

    virtual void OnEnter() {}
    /// After `OnEnter`, and whenever a sub-state has returned to it.
    virtual void OnFocus() {}
    /// When a sub-state is entered where there was none.
    virtual void OnUnfocus() {}
    /// Once in each simulation step. Executes the sub-state.
    virtual void OnExecute();
    /// Exits the sub-state.
    virtual void OnExit();

private:
    friend class Tolvex::StateMachine;

    void Enter(Tolvex::StateMachine& machine, State* parent);
    void Leave();

    Ptr<Tolvex::StateMachine> m_subStateMachine;
    Weak<Tolvex::StateMachine> m_stateMachine;
    Weak<State> m_parentState;
    std::vector<Weak<Task>> m_timedSteps;
    bool m_isEntered = false;
};

}  // namespace Tolvex
