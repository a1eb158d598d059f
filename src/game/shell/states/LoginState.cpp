/*
 * Two views draw the same kind of loading bar through one helper, which sets both the fill and the
 * percentage text. The state advances its own progress in each execution, while the overlay view
 * shows what the start-up reports through its progress event.
 */
#include "game/shell/states/LoginState.h"

#include "framework/app/startup/LoadingState.h"
#include "framework/app/ui/UIManager.h"

namespace Scrimlands {

namespace {

void ShowOn(Tolvex::DefaultLoginStateUIA& layout, float progress) {
    layout.SetParameterFillAmount(progress);
    // The cast cuts the fraction off, so 0.999 shows as 99% and 100% appears only at full
    // progress.
    layout.SetParameterProcentage(fmt::format("{}%", static_cast<int>(progress * 100)));
}

}  // namespace

void LoginState::OnEnter() {
    State::OnEnter();
    m_layout = New<Tolvex::DefaultLoginStateUIA>(App::UI().MainElement());
}

void LoginState::OnExecute() {
    State::OnExecute();
    m_progress = std::clamp(m_progress + PROGRESS_PER_STEP, 0.0f, 1.0f);
    if (m_layout) ShowOn(*m_layout, m_progress);
    if (m_progress >= 1) m_fadeOut = true;
}

void LoginState::OnExit() {
    if (m_layout) m_layout->Destroy();
    m_layout = nullptr;
    State::OnExit();
}

LoginUI::LoginUI(Tolvex::LoadingStateCtrlState& startup) : BaseUI(App::UI().OverlayElement()), m_startup(&startup) {
    startup.OnProgressUpdated.Add(this, &LoginUI::ShowProgress);
}

void LoginUI::ShowProgress(float progress) {
    if (UIA()) ShowOn(*UIA(), progress);
}

void LoginUI::OnDestroy() {
    // Ends the subscription made in the constructor. The start-up is held weakly and may be gone
    // first, hence the test.
    if (m_startup) m_startup->OnProgressUpdated.Remove(this);
}

}  // namespace Scrimlands
