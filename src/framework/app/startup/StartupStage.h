#pragma once

#include "foundation/util/TypeName.h"
#include "framework/app/Log.h"
#include "framework/app/startup/IStartupUI.h"
#include "framework/app/startup/LoadingState.h"

namespace Tolvex {

struct FileResponseData;

/// What the start-up states share. The application owns it.
struct StartupContext {
    StartupContext();
    ~StartupContext();

    /// Set by the game as it initialises.
    Ptr<IStartupUI> startupUI;
    // From the version check.
    std::vector<FileResponseData> files;
    std::string minimumClientVersion;
};

/// The start-up screen of the running application.
IStartupUI& StartupUI();

/// Base of the framework's start-up states: gives `Self` its place among its siblings, and logs its course.
template <class Self, class Base, int PRIORITY>
class StartupStage : public Base {
public:
    int Priority() const override { return PRIORITY; }

protected:
    StartupStage() { Trace("Created"); }
    explicit StartupStage(float progressWeight) : Base(progressWeight) { Trace("Created"); }

    void OnEnter() override {
        Trace("OnEnter");
        Base::OnEnter();
    }

    void OnExit() override {
        Trace("OnExit");
        Base::OnExit();
    }

    void Finish() {
        Trace("IsDone");
        this->SetDone(true);
    }

    void FinishIf(bool done) {
        Trace(done ? "IsDone: True" : "IsDone: False");
        this->SetDone(done);
    }

private:
    static void Trace(std::string_view event) {
        Log::Info("Tolvex", fmt::format("{} {}", ShortTypeName(typeid(Self)), event));
    }
};

}  // namespace Tolvex
