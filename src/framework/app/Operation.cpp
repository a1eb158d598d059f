/*
 * Lists an operation with the application while it runs, and sets its flags before raising an
 * event.
 */
#include "framework/app/Operation.h"

#include "framework/app/App.h"

namespace Tolvex {

void Operation::Start() {
    if (m_started) throw InvalidOperationError("Operation already started.");
    m_started = true;
    if (App* app = App::TryInstance()) app->m_runningOperations.emplace_back(this);
    OnStart();
}

void Operation::Complete(bool failed) {
    // Erasing it below may drop the last other reference, before the events are raised.
    const Ptr<Operation> keptForListeners = this;
    if (App* app = App::TryInstance()) std::erase(app->m_runningOperations, this);
    m_completed = true;
    m_hasFailed = failed;
    RaiseCompleted();
    (failed ? OnFailure : OnSuccess).Raise();
}

}  // namespace Tolvex
