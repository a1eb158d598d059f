/*
 * Counts the fingers on an element and reports only when the count leaves zero or returns to it.
 * The way the last finger goes decides between release and exit.
 */
#include "ui/elements/controllers/PointerSensor.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/input/MouseListeners.h"
#include "ui/core/input/TouchListeners.h"

namespace Pravix {

void PointerSensor::OnInitialize() {
    m_touchListener = &Element().CreatePointerListener<TouchHoverListener>(Bind(this, &PointerSensor::OnTouchEnter),
                                                                           Bind(this, &PointerSensor::OnTouchRelease),
                                                                           Bind(this, &PointerSensor::OnTouchExit));
    // The mouse does nothing here, but with a listener the element takes it from what lies behind.
    m_mouseListener = &Element().CreatePointerListener<DragListener>([](Float2) {});
}

void PointerSensor::OnTouchEnter() {
    // With two fingers, the first raises enter and the second is silent. If one is then lifted and
    // the other slides off, only exit is raised.
    if (++m_activated == 1) Trigger(m_enterActionKey, OnEnter);
}

void PointerSensor::OnTouchRelease() {
    // The check above zero keeps a stray report from making the count negative, which would
    // swallow the next enter.
    if (m_activated > 0 && --m_activated == 0) Trigger(m_releaseActionKey, OnRelease);
}

void PointerSensor::OnTouchExit() {
    if (m_activated > 0 && --m_activated == 0) Trigger(m_exitActionKey, OnExit);
}

void PointerSensor::Trigger(const std::string& key, const Event<>& event) {
    SendAction(key);
    event.Raise();
}

void PointerSensor::OnEnable() {
    D::Todo();
}

void PointerSensor::OnDisable() {
    D::Todo();
    OnCancel();
}

void PointerSensor::OnCancel() {
    m_touchListener->Cancel();
    m_mouseListener->Cancel();
}

void PointerSensor::OnDestroy() {
    // The events are emptied first, so a report during the removal of the listeners reaches no
    // subscriber.
    OnEnter.Clear();
    OnRelease.Clear();
    OnExit.Clear();
    Element().RemovePointerListener(m_touchListener);
    Element().RemovePointerListener(m_mouseListener);
    Controller::OnDestroy();
}

}  // namespace Pravix
