/*
 * Moves the element by adding to the offset of a transform modifier, so that its centre meets the
 * driver's value. A press reverses the flow: Move shifts the element by the finger's travel, and
 * the update loop hands the resulting centre to the driver until Release. The loop runs only while
 * the controller is enabled.
 */
#include "ui/elements/controllers/SyncPosition.h"

#include "ui/core/animation/Driver.h"
#include "ui/core/input/TouchListeners.h"
#include "ui/core/runtime/Updatable.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

void SyncPosition::SetListeners(Action start, std::function<void(Float2)> move, Action stop) {
    m_start = std::move(start);
    m_move = std::move(move);
    m_stop = std::move(stop);
}

void SyncPosition::OnInitialize() {
    m_modifier = &Element().CreateModifier<TransformModifier>();
    m_dragListener = &Element().CreatePointerListener<TouchDragListener>(
        Bind(this, &SyncPosition::Press), Bind(this, &SyncPosition::Move), Bind(this, &SyncPosition::Release));
    m_updateLoop = New<UpdateLoop>("", Bind(this, &SyncPosition::UpdatePosition), UpdateSlot::BEFORE_UI_DRAW_5, false);
}

void SyncPosition::Press() {
    m_released = false;
    // The local copy keeps the callback alive if it calls SetListeners and replaces itself.
    if (const auto start = m_start) start();
}

void SyncPosition::Move(Float2 screenDelta) {
    Shift(screenDelta);
    if (const auto move = m_move) move(Element().ScreenCenter());
}

void SyncPosition::Release() {
    m_released = true;
    if (const auto stop = m_stop) stop();
}

void SyncPosition::UpdatePosition() {
    if (IsNullOrDestroyed(m_driver) || m_driver->IsOrphaned()) return;
    if (!m_released) return m_driver->Set(Element().ScreenCenter());
    // The offset is cumulative, so just the difference is added: a centre at (100, 50) and a
    // target of (130, 50) give a shift of (30, 0).
    const Float2 target = m_driver->Get();
    // An inactive element is not laid out, so it would be shifted again in every frame.
    if (!IsDestroyed() && m_uiRect->CanUpdate()) Shift(target - Element().ScreenCenter());
}

void SyncPosition::Shift(Float2 screenDelta) {
    if (m_modifier) m_modifier->MoveOffset(Element().ToLayoutScale(screenDelta));
}

void SyncPosition::OnEnable() {
    m_updateLoop->SetEnabled(true);
}

void SyncPosition::OnDisable() {
    m_updateLoop->SetEnabled(false);
}

void SyncPosition::OnCancel() {
    m_dragListener->Cancel();
}

void SyncPosition::OnDestroy() {
    m_updateLoop->Destroy();
    Element().RemovePointerListener(m_dragListener);
    Controller::OnDestroy();
}

}  // namespace Pravix
