#pragma once

#include "framework/app/startup/StartupStage.h"

// The start-up states that establish who plays and on what terms, and the check of the session after a pause.

namespace Tolvex {

class IHttpRequest;
class ILoginResponse;
struct ReloginCheckResponse;

class LoadLocalAccountState : public StartupStage<LoadLocalAccountState, LoadingState, 0> {
public:
    LoadLocalAccountState() : StartupStage(0.25f) {}

protected:
    void OnEnter() override;

private:
    void OnAccountsLoaded();
};

/// Only shows its text, for one step: a game refreshes its own logins in states of its own.
class RefreshThirdPartyLoginState : public StartupStage<RefreshThirdPartyLoginState, LoadingState, 100> {
public:
    RefreshThirdPartyLoginState() : StartupStage(0.25f) {}

protected:
    void OnEnter() override;
    void OnExecute() override { Finish(); }
};

/// Logs in, and offers a retry for as long as that fails.
class LoginState : public StartupStage<LoginState, LoadingState, 120> {
public:
    LoginState() : StartupStage(1) {}

    std::optional<std::string> GetStateIDForAnalytics() const override { return "LoginState"; }

protected:
    void OnEnter() override;
    void OnExecute() override;
    void OnExit() override;

private:
    void Send();
    void OnSuccess(const ILoginResponse& response);
    void OnFailure();

    Ptr<IHttpRequest> m_request;
};

/// Waits for the terms of service to be accepted before the login. A game that wants it inserts it.
class ToSState : public StartupStage<ToSState, StateTree, 150> {
protected:
    void OnEnter() override;
    void OnExit() override;
};

/// Waits for the terms of service to be accepted, when the start-up screen finds that they must be.
class ToSRequiredAfterLoginState : public StartupStage<ToSRequiredAfterLoginState, StateTree, 151> {
protected:
    void OnEnter() override;
    void OnExit() override;
};

/// Marks the place for starting outside services, in a game that has none.
class InitSDKsWithConsentState : public StateTree {
protected:
    void OnEnter() override { SetDone(true); }
};

/// Asks the backend whether the session still holds, and restarts the application when it does not.
class ReloginState : public State {
public:
    std::optional<std::string> GetStateIDForAnalytics() const override { return "ReloginState"; }

protected:
    void OnEnter() override;

private:
    void OnAnswer(const ReloginCheckResponse& response);
};

}  // namespace Tolvex
