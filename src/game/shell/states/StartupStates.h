#pragma once

#include "framework/app/states/StateTree.h"
#include "game/shell/routes/UnsentRunResults.h"

namespace Scrimlands {

class StartupUIImpl;

/// After a failed token refresh: offers to sign in again, or to go on with another stored account.
class ZVTokenRefreshFailedReLoginState : public StateTree {
public:
    static constexpr int PRIORITY = 110;

    explicit ZVTokenRefreshFailedReLoginState(StartupUIImpl& startupUI);
    int Priority() const override { return PRIORITY; }

protected:
    void OnEnter() override;

private:
    void Login();
    void Later();
    void Finish() { SetDone(true); }

    Weak<StartupUIImpl> m_startupUIImpl;
};

/// Sends the results of runs that a game killed before their answers has kept, before the login reads what they
/// counted toward. A result that the backend refuses is let go of: the game could only be refused again.
class SendUnsentRunResultsState : public StateTree {
public:
    static constexpr int PRIORITY = 119;

    int Priority() const override { return PRIORITY; }

protected:
    void OnEnter() override;

private:
    void Send(const UnsentRunResults::Result& result);
    void Answered(const std::string& requestId);

    size_t m_unanswered = 0;
};

/// Asks the push service how the player answered the question about notifications, if they have.
class CheckConsentState : public StateTree {
public:
    static constexpr int PRIORITY = 152;

    int Priority() const override { return PRIORITY; }

protected:
    void OnEnter() override;

private:
    void Finish() { SetDone(true); }
};

/// Loads the consent dialog on a phone, and waits until the player has nothing left to answer.
class CmpState : public StateTree {
public:
    static constexpr int PRIORITY = 153;

    explicit CmpState(StartupUIImpl& startupUI);
    int Priority() const override { return PRIORITY; }

protected:
    void OnEnter() override;

private:
    void LoadCmp();
    void ShowError();
    void Finish() { SetDone(true); }

    Weak<StartupUIImpl> m_startupUIImpl;
};

/// Offers a new player on a phone the sign-in with the publisher's account, once.
class ZVLoginState : public StateTree {
public:
    static constexpr int PRIORITY = 154;

    explicit ZVLoginState(StartupUIImpl& startupUI);
    int Priority() const override { return PRIORITY; }

protected:
    void OnEnter() override;

private:
    void Login();
    void LoggedIn();
    void Later();

    Weak<StartupUIImpl> m_startupUIImpl;
};

/// Hands every outside service the player's consent, after which consent changes are handed on as they come.
class InitZVSdksWithConsentState : public StateTree {
public:
    static constexpr int PRIORITY = 155;

    int Priority() const override { return PRIORITY; }

    /// Set once the services have had their first answer. A restart clears it.
    static bool InitialInitDone();
    static void SetInitialInitDone(bool done);

protected:
    void OnEnter() override;
};

}  // namespace Scrimlands
