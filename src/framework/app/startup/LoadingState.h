#pragma once

#include "framework/app/states/StateTree.h"

namespace Tolvex {

/// Follows a progress upward by at most one step in each update.
class ProgressSmoother {
public:
    explicit ProgressSmoother(float maxProgressPerFrame = 0.0042f) : m_maxProgressPerFrame(maxProgressPerFrame) {}

    void Update(float targetProgress);
    float Progress() const { return m_progress; }
    bool IsComplete() const { return m_progress >= 1; }

private:
    float m_maxProgressPerFrame;
    float m_progress = 0;
};

/// A stage with a progress in 0..1 that only rises, and a weight among its siblings.
class LoadingState : public StateTree {
public:
    explicit LoadingState(float progressWeight) : m_progressWeight(progressWeight) {}

    float ProgressWeight() const { return m_progressWeight; }
    virtual float GetProgress() const { return m_progress; }
    void SetProgress(float value);
    /// Back to 0, and not done.
    void ResetProgress();

    void SetDone(bool done) override;

protected:
    void OnEnter() override;

private:
    float m_progressWeight;
    float m_progress = 0;
};

/// A stage whose progress is the weighted mean of its loading sub-states.
class LoadingStateCtrlState : public LoadingState {
public:
    using LoadingState::LoadingState;

    float GetProgress() const override;
    /// One state's share of a whole.
    static float GetStateProgress(const LoadingState& state, float totalWeight);

    /// Raised in each step with the smoothed progress. Its listeners go when the state is left.
    Event<float> OnProgressUpdated;

protected:
    void OnExecute() override;
    void OnExit() override;

private:
    ProgressSmoother m_progressSmoother;
};

}  // namespace Tolvex
