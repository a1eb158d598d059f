#include "ui/core/runtime/Updatable.h"

#include "foundation/text/String32.h"
#include "foundation/util/Counter.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/runtime/PravixCore.h"

namespace Pravix {

Updatable::Updatable(std::string name, Pravix::UpdateSlot slot, int order, bool skipCreationFrame)
    : m_core(&PravixCore::Require()),
      m_id(Counter<Updatable>::Next()),
      m_name(String32(name).ToString()),
      m_updateSlot(slot),
      m_order(order) {
    if (skipCreationFrame) m_lastUpdate = m_core->Cycle();
    m_core->AddUpdatable(*this);
}

void Updatable::Update() {
    if (m_destroyed) return;
    if (IsOrphaned()) return Destroy();
    if (!m_enabled || m_lastUpdate == m_core->Cycle()) return;
    m_lastUpdate = m_core->Cycle();
    OnUpdate();
}

void Updatable::Destroy() {
    if (std::exchange(m_destroyed, true) || !m_core) return;
    OnDestroy();
    m_core->RemoveUpdatable(*this);
}

UpdateLoop::UpdateLoop(std::string name, Step action, Pravix::UpdateSlot slot, int order, bool skipThisFrame)
    : Updatable(std::move(name), slot, order, skipThisFrame), m_action(std::move(action)) {
    Core().IncrementUpdateLoopCount();
}

void UpdateLoop::OnUpdate() {
    if (m_action) m_action();
}

void UpdateLoop::OnDestroy() {
    Core().DecrementUpdateLoopCount();
}

Task::Task(std::string name, float waitTime, Pravix::TimeMode timeMode, Work action, Pravix::UpdateSlot slot, int order)
    : Updatable(std::move(name), slot, order, true), m_action(std::move(action)), m_timeMode(timeMode) {
    Core().IncrementTaskCount();
    SetTime(waitTime);
}

void Task::AddTime(float addWaitTime) {
    if (CanPostpone()) m_executeTime += addWaitTime;
}

void Task::SetTime(float waitTime) {
    if (CanPostpone()) m_executeTime = Now() + waitTime;
}

void Task::Complete() {
    if (IsDestroyed()) return;
    if (m_action) m_action();
    Destroy();
}

void Task::OnUpdate() {
    CountDown();
    if (m_executeTime > Now()) return;
    // Guarded here, so that a task that fails still ends and does not fail again in every frame.
    if (m_action) RunGuarded("UI task", m_action);
    if (m_executeTime <= Now()) Destroy();
}

void Task::OnDestroy() {
    Core().DecrementTaskCount();
}

bool Task::CanPostpone() const {
    if (IsDestroyed()) D::E("Task has been destroyd!");
    return !IsDestroyed();
}

void Task::CountDown() {
    if (m_timeMode == TimeMode::DELTA_TIME) {
        m_executeTime -= Core().DeltaTime();
    } else if (m_timeMode == TimeMode::DELTA_TIME_UNSCALED) {
        m_executeTime -= Core().DeltaTimeUnscaled();
    } else if (m_timeMode != TimeMode::REALTIME) {
        D::E("Task has unknown time mode", static_cast<int>(m_timeMode));
    }
}

double Task::Now() const {
    return m_timeMode == TimeMode::REALTIME ? Core().CurrentTime() : 0;
}

}  // namespace Pravix
