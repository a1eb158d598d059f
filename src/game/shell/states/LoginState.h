#pragma once

#include "framework/app/states/State.h"
#include "framework/app/ui/templates/DefaultLoginStateUIA.h"
#include "game/menus/BaseUI.h"

namespace Tolvex {
class LoadingStateCtrlState;
}  // namespace Tolvex

namespace Scrimlands {

/// An older login screen with a bar that fills by itself. Nothing in the game enters it.
class LoginState : public State {
public:
    /// The bar gains this much in each execution.
    static constexpr float PROGRESS_PER_STEP = 0.01f;

    float Progress() const { return m_progress; }
    bool IsFadingOut() const { return m_fadeOut; }
    Tolvex::DefaultLoginStateUIA* Layout() const { return m_layout.Get(); }

protected:
    void OnEnter() override;
    void OnExecute() override;
    void OnExit() override;

private:
    Ptr<Tolvex::DefaultLoginStateUIA> m_layout;
    float m_progress = 0;
    bool m_fadeOut = false;
};

/// An older view of the start-up's progress, as a bar with a percentage, on the overlay. Nothing in the game makes it.
class LoginUI : public BaseUI<Tolvex::DefaultLoginStateUIA> {
public:
    explicit LoginUI(Tolvex::LoadingStateCtrlState& startup);

    void ShowProgress(float progress);

protected:
    void OnDestroy() override;

private:
    Weak<Tolvex::LoadingStateCtrlState> m_startup;
};

}  // namespace Scrimlands
