#pragma once

#include "framework/app/Manager.h"
#include "framework/app/states/StateTree.h"

namespace Tolvex {

/// Holds everything else still for as long as it is current.
class ErrorState : public State {};

/// Runs the application's states. An error state suspends the re-login, and a re-login suspends the main flow.
class StateManager : public Manager {
public:
    /// Seconds in an error state after which a resume restarts the application.
    static constexpr float ERROR_RESTART_TIME_THRESHOLD = 10;

    explicit StateManager(Ptr<StateTree> rootState) : m_rootState(std::move(rootState)) {}

    void Start();
    void Update();

    void EnterErrorState();
    void EnterReloginState();

    StateTree& RootState() const { return *m_rootState; }
    /// The deepest state that runs; null when none does.
    State* ActiveState() const;
    /// True when the main flow's own state is the start-up.
    bool IsInLoginState() const;
    bool IsInErrorState() const { return m_errorStateMachine && m_errorStateMachine->CurrentState(); }
    bool IsInReloginState() const { return m_reloginStateMachine && m_reloginStateMachine->CurrentState(); }
    bool RestartFromError() const;

protected:
    /// Drops the states without exiting them.
    void OnDispose() override;

private:
    /// The machines in their order of precedence.
    std::array<StateMachine*, 3> Machines() const;

    Ptr<StateMachine> m_errorStateMachine = New<StateMachine>();
    Ptr<StateMachine> m_reloginStateMachine = New<StateMachine>();
    Ptr<StateMachine> m_mainStateMachine = New<StateMachine>();
    double m_errorStateStartTime = 0;
    Ptr<StateTree> m_rootState;
};

}  // namespace Tolvex
