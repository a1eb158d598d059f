/*
 * Runs one current state per machine, and nests states by giving each a machine of its own for its
 * sub-state. A new state is stored before its `OnEnter` runs and taken out before its `OnExit`
 * runs, so either step may change the machine again. The machine holds its state strongly, while
 * the links back to machine, owner and parent are weak and form no cycle.
 */
#include "framework/app/states/State.h"

#include "foundation/util/TypeName.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/services/analytics/AnalyticsManager.h"

namespace Tolvex {

StateMachine::StateMachine(State* ownerState) : m_ownerState(ownerState) {}

void StateMachine::ChangeState(Ptr<State> newState) {
    if (m_ownerState && !m_currentState) m_ownerState->OnUnfocus();
    // An exit may itself enter a state here, which must not be dropped without its own exit.
    while (m_currentState) ExitCurrentState();

    if (newState->StateMachine()) {
        Log::Error("Failed to enter state. The state is already current state of a StateMachine: " + ToString());
        return;
    }
    if (const auto id = newState->GetStateIDForAnalytics()) {
        if (AnalyticsManager* analytics = App::TryAnalyticsManager()) analytics->CreateStateChangeEvent(*id);
    }
    m_currentState = newState;
    newState->Enter(*this, OwnerState());
    // Read again, since `OnEnter` may have left or replaced the state that was just stored.
    if (m_currentState) m_currentState->OnFocus();
}

void StateMachine::ExitCurrentState() {
    // The local pointer keeps the state alive until `Leave` returns, and the emptied slot turns a
    // nested exit into a no-op.
    if (const Ptr<State> leaving = std::exchange(m_currentState, nullptr)) leaving->Leave();
}

void StateMachine::ReturnOwnerState() {
    if (!m_currentState) return;
    // An owner that was not entered beforehand still gets the focus; only one that left during the
    // exit is passed over.
    const bool ownerWasEntered = m_ownerState && m_ownerState->IsEntered();
    ExitCurrentState();
    // The exit may have taken the owner with it, as a screen that leaves when its popup closes does: a state that has
    // gone takes no focus, which would put its own bars back over the screen below.
    if (!m_ownerState || (ownerWasEntered && !m_ownerState->IsEntered())) return;
    m_ownerState->OnFocus();
}

std::string StateMachine::ToString() const {
    return ShortTypeName(typeid(*this));
}

void StateMachine::Update() {
    // The copy holds the state through its own step, in which it may be replaced.
    if (const Ptr<State> executing = m_currentState) executing->OnExecute();
}

State::State() : m_subStateMachine(New<Tolvex::StateMachine>(this)) {}

State& State::ActiveState() {
    return SubState() ? SubState()->ActiveState() : *this;
}

State& State::RootState() {
    return m_parentState ? m_parentState->RootState() : *this;
}

void State::Exit() {
    Log::Error(ToString() + ": Exit called");
    if (m_stateMachine && m_stateMachine->CurrentState() == this) {
        m_stateMachine->ReturnOwnerState();
    } else {
        Log::Error("Failed to exit state. The state is not current state of any StateMachine: " + ToString());
    }
}

Ptr<Task> State::After(float seconds, Task::Work step, TimeMode timeMode) {
    // Clears out entries whose tasks are gone, so that repeated calls do not pile them up.
    std::erase(m_timedSteps, nullptr);
    const Ptr<Task> task = New<Task>(seconds, timeMode, std::move(step));
    m_timedSteps.emplace_back(task);
    return task;
}

std::string State::ToString() const {
    return ShortTypeName(typeid(*this));
}

void State::OnExecute() {
    m_subStateMachine->Update();
}

void State::OnExit() {
    // The sub-state exits while this state still has its parent and machine to offer it.
    m_subStateMachine->ExitCurrentState();
    m_parentState.Reset();
    m_stateMachine.Reset();
    m_isEntered = false;
}

void State::Enter(Tolvex::StateMachine& machine, State* parent) {
    m_stateMachine = &machine;
    m_parentState = parent;
    m_isEntered = true;
    OnEnter();
}

void State::Leave() {
    // Pending steps end before `OnExit`, so none of them runs on a state that was left.
    for (const Weak<Task>& step : std::exchange(m_timedSteps, {})) TryToDestroy(step);
    OnExit();
}

}  // namespace Tolvex
