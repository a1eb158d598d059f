#pragma once

#include "framework/app/states/State.h"

namespace Tolvex {
class DefaultLoginStateUIA;
class LoadingStateCtrlState;
}  // namespace Tolvex

namespace Scrimlands {

/// An older login screen with a bar that fills by itself. Nothing in the game enters it.
class LoginState : public State {
public:
    float Progress() const { return m_progress; }
    bool IsFadingOut() const { return m_fadeOut; }

protected:
    void OnEnter() override;
    void OnExecute() override;
    void OnExit() override;

private:
    Ptr<Tolvex::DefaultLoginStateUIA> m_layout;
    float m_progress = 0;
    bool m_fadeOut = false;
};

/// An older view of the start-up's progress, as a bar with a percentage. Nothing in the game makes it.
class LoginUI : public Object {
public:
    LoginUI(Tolvex::LoadingStateCtrlState& startup, UIElement parent);
    ~LoginUI() override;

    void Destroy();
    bool IsDestroyed() const override { return !m_layout; }
    void ShowProgress(float progress);

private:
    Ptr<Tolvex::DefaultLoginStateUIA> m_layout;
    Weak<Tolvex::LoadingStateCtrlState> m_startup;
};

}  // namespace Scrimlands
