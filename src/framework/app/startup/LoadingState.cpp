/*
 * Keeps the progress of loading stages and combines it into one smoothed value for listeners. In
 * each step the parent stage averages its children, feeds the result to the smoother and raises
 * what comes out.
 */
#include "framework/app/startup/LoadingState.h"

namespace Tolvex {

// From 0 with a step of 0.0042, a target of 0.5 takes 120 updates. A lower target changes nothing.
void ProgressSmoother::Update(float targetProgress) {
    if (targetProgress > m_progress) m_progress = std::min({m_progress + m_maxProgressPerFrame, targetProgress, 1.0f});
}

void LoadingState::SetProgress(float value) {
    if (value > m_progress) m_progress = std::min(value, 1.0f);
}

void LoadingState::ResetProgress() {
    m_progress = 0;
    ClearDone();
}

void LoadingState::SetDone(bool done) {
    StateTree::SetDone(done);
    if (done) m_progress = 1;
}

void LoadingState::OnEnter() {
    StateTree::OnEnter();
    ResetProgress();
}

// Weights 1 and 0.25 at progress 0.5 and 1 give 0.75 / 1.25 = 0.6. Other kinds of sub-state are
// skipped, and a total weight of 0 counts as complete.
float LoadingStateCtrlState::GetProgress() const {
    float totalWeight = 0;
    float weightedProgress = 0;
    for (const Ptr<StateTree>& state : SubStates()) {
        if (const auto loading = state.As<LoadingState>()) {
            totalWeight += loading->ProgressWeight();
            weightedProgress += loading->ProgressWeight() * loading->GetProgress();
        }
    }
    return totalWeight == 0 ? 1 : std::clamp(weightedProgress / totalWeight, 0.0f, 1.0f);
}

float LoadingStateCtrlState::GetStateProgress(const LoadingState& state, float totalWeight) {
    return state.ProgressWeight() / totalWeight * state.GetProgress();
}

void LoadingStateCtrlState::OnExecute() {
    LoadingState::OnExecute();
    // Nothing is raised once the stage is done, so listeners cannot rely on a final 1.
    if (IsDone()) return;
    m_progressSmoother.Update(GetProgress());
    OnProgressUpdated.Raise(m_progressSmoother.Progress());
}

void LoadingStateCtrlState::OnExit() {
    OnProgressUpdated.Clear();
    LoadingState::OnExit();
}

}  // namespace Tolvex
