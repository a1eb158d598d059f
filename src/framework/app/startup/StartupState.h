#pragma once

#include "framework/app/startup/StartupStage.h"

namespace Tolvex {

/// The whole start-up, for the game to list under its root state. It needs `App::Startup().startupUI`.
class StartupState : public StartupStage<StartupState, LoadingStateCtrlState, 100> {
public:
    StartupState();

protected:
    void OnEnter() override;
    void OnExit() override;
};

/// Up to the login: the local account, the server's version record and the preload.
class FirstStartupState : public StartupStage<FirstStartupState, LoadingStateCtrlState, 100> {
public:
    FirstStartupState();
};

/// From the login on. The game inserts its own states here.
class SecondStartupState : public StartupStage<SecondStartupState, StateTree, 200> {
public:
    SecondStartupState();
};

/// The content: downloaded, and then opened.
class SecondLoadingState : public StartupStage<SecondLoadingState, LoadingStateCtrlState, 200> {
public:
    SecondLoadingState();

protected:
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace Tolvex
