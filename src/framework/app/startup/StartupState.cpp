/*
 * Builds the start-up as a tree of states in the constructors, and switches the start-up screen as
 * the stages come and go. Insertion only lists a state: its turn follows from its priority, sorted
 * when its parent is entered. The screen is fetched through the application's start-up context on
 * each use and dereferenced unchecked, so it must be set before a state here shows or hides it.
 */
#include "framework/app/startup/StartupState.h"

#include "framework/app/App.h"
#include "framework/app/startup/AccountStates.h"
#include "framework/app/startup/ContentStates.h"
#include "framework/services/downloads/FileResponseData.h"

namespace Tolvex {

StartupContext::StartupContext() = default;
StartupContext::~StartupContext() = default;

IStartupUI& StartupUI() {
    return *App::Startup().startupUI;
}

StartupState::StartupState() : StartupStage(1) {
    InsertSubState(New<FirstStartupState>());
    InsertSubState(New<SecondStartupState>());
}

void StartupState::OnEnter() {
    App::Instance().OnStart();
    // Fetched only after `OnStart`, so that a screen which the game puts in place there is the one
    // shown.
    IStartupUI& ui = StartupUI();
    ui.ShowUI();
    ui.EnableGameLogoSplash();
    ui.DisableLoadingBar();
    ui.DisableContentLoadingElement();
    ui.DisableLoadingBarContainer();
    StartupStage::OnEnter();
}

void StartupState::OnExit() {
    StartupStage::OnExit();
    Finish();
    App::Instance().OnCompleteStart();
    StartupUI().HideUI();
}

FirstStartupState::FirstStartupState() : StartupStage(1) {
    InsertSubState(New<LoadLocalAccountState>());
    InsertSubState(New<RefreshThirdPartyLoginState>());
    InsertSubState(New<FetchVersionState>());
    InsertSubState(New<PreloadState>());
    InsertSubState(New<VersionCheckState>());
}

SecondStartupState::SecondStartupState() {
    InsertSubState(New<LoginState>());
    InsertSubState(New<ToSRequiredAfterLoginState>());
    InsertSubState(New<SecondLoadingState>());
}

SecondLoadingState::SecondLoadingState() : StartupStage(1) {
    InsertSubState(New<DownloadState>());
    InsertSubState(New<AddressableInitAndLoadState>());
}

void SecondLoadingState::OnEnter() {
    IStartupUI& ui = StartupUI();
    ui.EnableLoadingBarContainer();
    ui.EnableLoadingBar();
    ui.EnableGameLogoSplash();
    // Comes last, so that whatever the base enters finds the loading bar already enabled.
    StartupStage::OnEnter();
}

void SecondLoadingState::OnExit() {
    StartupStage::OnExit();
    StartupUI().HideUI();
}

}  // namespace Tolvex
