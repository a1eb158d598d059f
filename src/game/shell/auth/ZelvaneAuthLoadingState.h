#pragma once

#include "framework/app/startup/LoadingState.h"

namespace Tolvex {
class IHttpRequest;
}

namespace Scrimlands {

/// The start-up step that refreshes the stored account tokens when they are about to expire.
class ZelvaneAuthLoadingState : public LoadingState {
public:
    static constexpr int PRIORITY = 100;

    explicit ZelvaneAuthLoadingState(float progressWeight) : LoadingState(progressWeight) {}

    int Priority() const override { return PRIORITY; }

protected:
    void OnEnter() override;
    void OnExecute() override;
    void OnExit() override;

private:
    void Finish() { SetDone(true); }

    Ptr<IHttpRequest> m_request;
};

}  // namespace Scrimlands
