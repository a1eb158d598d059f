/*
 * Keeps three independent state machines and lets the first one that has a current state take the
 * step, in the order error, re-login, main. The lower machines keep their states and simply get no
 * updates, so they carry on where they stopped once the higher one is empty.
 */
#include "framework/app/states/StateManager.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "framework/app/Log.h"
#include "framework/app/startup/AccountStates.h"
#include "framework/app/startup/StartupState.h"

namespace Tolvex {

namespace {

constexpr std::string_view CHANNEL = "STATES";

double Realtime() {
    return engine::Engine::Current().Time().RealtimeSinceStartup();
}

}  // namespace

void StateManager::Start() {
    Log::Info("Starting state manager");
    if (m_rootState) {
        m_mainStateMachine->ChangeState(m_rootState);
    } else {
        Log::Error("no RootState assigned to StateManager");
    }
}

void StateManager::Update() {
    for (StateMachine* machine : Machines()) {
        // The machines are null after `OnDispose`, and then nothing runs.
        if (!machine) return;
        machine->Update();
        // Asked after the update: a machine whose state has just left lets the next one run in the
        // same step.
        if (machine->CurrentState()) return;
    }
}

void StateManager::EnterErrorState() {
    if (IsInErrorState()) {
        Log::Warning(CHANNEL, "Trying to enter error state when error state is already active. Ignoring.");
        return;
    }
    m_errorStateStartTime = Realtime();
    m_errorStateMachine->ChangeState(New<ErrorState>());
}

void StateManager::EnterReloginState() {
    // The start-up contains a login state of its own, so a re-login is not laid over it.
    if (IsInErrorState() || IsInLoginState()) return;
    if (IsInReloginState()) {
        Log::Warning(CHANNEL, "Trying to enter relogin state when relogin state is already active. Ignoring.");
        return;
    }
    Log::Info(CHANNEL, "Handling relogin.");
    m_reloginStateMachine->ChangeState(New<ReloginState>());
}

State* StateManager::ActiveState() const {
    for (const StateMachine* machine : Machines()) {
        if (machine && machine->CurrentState()) return &machine->CurrentState()->ActiveState();
    }
    return nullptr;
}

bool StateManager::IsInLoginState() const {
    return m_mainStateMachine && dynamic_cast<StartupState*>(m_mainStateMachine->CurrentState());
}

bool StateManager::RestartFromError() const {
    // Counts from the latest error entry and does not ask whether the error is still current.
    // Entered at 100 s, it turns true at 110 s.
    return Realtime() - m_errorStateStartTime >= ERROR_RESTART_TIME_THRESHOLD;
}

void StateManager::OnDispose() {
    m_errorStateMachine.Reset();
    m_reloginStateMachine.Reset();
    m_mainStateMachine.Reset();
}

std::array<StateMachine*, 3> StateManager::Machines() const {
    return {m_errorStateMachine.Get(), m_reloginStateMachine.Get(), m_mainStateMachine.Get()};
}

}  // namespace Tolvex
